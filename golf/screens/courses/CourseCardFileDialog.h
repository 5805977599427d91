#pragma once

#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/ui/dialogs/DialogMode.h"
#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

class StandardButton;
class StandardCourseCard;
class StandardCourseCardListBoxPanel;
class StandardCourseListBoxPanel;

// What the amend and delete dialogs of a file's course card share: the card
// panel in their mode, and, when opened without a card, the "Course Name"
// and "Course Card Name" choices over the courses that have cards. The card
// they work on is the file's own object.
class CourseCardFileDialog : public StandardDialog
{
    Q_OBJECT
public:
    const GolfCourseCardPtr &getCard() const { return CourseCard; }
    StandardCourseCard *getCardDetails() const { return CardDetails; }
    StandardCourseListBoxPanel *getCourseSelectionPanel() const { return CourseSelectionPanel; }
    StandardCourseCardListBoxPanel *getCourseCardSelectionPanel() const { return CourseCardSelectionPanel; }
    bool showsListBox() const { return showListBox; }
    StandardButton *getCancelButton() const { return Cancel; }

public slots:
    void CourseName_actionPerformed(const QString &command);
    void CardName_actionPerformed(const QString &command);
    void Cancel_actionPerformed();

protected:
    CourseCardFileDialog(QWidget *frame, const QString &title, const QString &helpID, DialogMode mode,
        GolfCourseListPtr courseList, GolfCourseCardListPtr courseCardList, const GolfCourseCardPtr &card,
        int cardBoxX);
    // The button row below the panel; then the decorations and the placing.
    void finish(StandardButton *action, int x, int y);

    StandardCourseCard *CardDetails;
    GolfCourseListPtr CourseList;
    GolfCourseCardListPtr CourseCardList;
    GolfCourseListPtr ValidCourseList;
    StandardCourseListBoxPanel *CourseSelectionPanel = nullptr;
    StandardCourseCardListBoxPanel *CourseCardSelectionPanel = nullptr;
    GolfCourseCardPtr CourseCard;
    bool showListBox;
    StandardButton *Cancel = nullptr;
};

} // namespace golf
