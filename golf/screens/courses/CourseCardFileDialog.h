#pragma once

#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/screens/courses/CourseCardFileDialogTraits.h"
#include "golf/ui/dialogs/DialogMode.h"
#include "golf/ui/dialogs/RecordDialog.h"
#include "platform/Children.h"

namespace golf {

class StandardButton;
class StandardCourseCard;
class StandardCourseCardListBoxPanel;
class StandardCourseListBoxPanel;

// What the amend and delete dialogs of a file's course card share: the card
// panel in their mode over a copy of the card, and, when opened without a
// card, the "Course Name" and "Course Card Name" choices over the courses
// that have cards (see RecordDialog). Only the action button writes into
// the file. The final subclass ends its constructor with startCard.
class CourseCardFileDialog : public RecordDialog<CourseCardFileDialogTraits>
{
    Q_OBJECT
public:
    const GolfCourseCardPtr &getCard() const { return getRecord(); }
    bool showsListBox() const { return getShowListBox(); }

public slots:
    void CourseName_actionPerformed(const QString &command);
    void CardName_actionPerformed(const QString &command);

protected:
    CourseCardFileDialog(QWidget *frame, const QString &title, const QString &helpID, DialogMode mode, int x,
        int y, GolfFilePtr file, const GolfCourseCardPtr &card, int cardBoxX);
    // The button row below the panel.
    void addButton(const QString &action);
    // Shows the first card and places the dialog; the last step of the
    // final class's constructor.
    template <class Self> void startCard(Self &self)
    {
        start(self);
        setFixedSize(size());
    }

    GolfCourseCard *display(const GolfCourseCardPtr &stored) override;

    StandardCourseCard *CardDetails;
    StandardCourseListBoxPanel *CourseSelectionPanel = nullptr;

private:
    friend struct platform::Children<CourseCardFileDialog>;

    StandardCourseCardListBoxPanel *getCourseCardSelectionPanel() const { return getChooser(); }
};

} // namespace golf
