#pragma once

#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/screens/courses/CourseCardListRules.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/DialogMode.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "platform/Children.h"

#include <vector>

class QLineEdit;

namespace golf {

class StandardButton;
class StandardGeneralIconButton;
class StandardGeneralIconButtonSimple;
class StandardIcon;

// The "Score Cards" tab of the course dialogs: one row per card of the
// course with its database or local icon, name, holes, par, yards and SSS,
// and buttons to view, amend, delete and mark the default card; "Add Card"
// below. It works on its own copy of the list; the owning dialog reads the
// list and the default choice when it commits.
class StandardCourseCards : public StandardPanel
{
    Q_OBJECT
public:
    StandardCourseCards(DialogMode mode, const GolfCourseCardList &cards, QWidget *frame, GolfFilePtr file,
        QWidget *dialog, GolfCoursePtr course);

    void setDefault(int index);
    void resetCards();
    // Whether row i shows the default mark: what the owning dialog copies
    // into the card's default flag when it commits.
    bool isDefaultRow(int index) const;
    // Writes every row's default mark into its card.
    void applyDefaults();

    const GolfCourseCardListPtr &getCards() const { return cards; }
    int rowCount() const { return cards->size(); }

public slots:
    void add_actionPerformed();
    void amend_actionPerformed(int index);
    void delete_actionPerformed(int index);
    void view_actionPerformed(int index);

private:
    friend struct platform::Children<StandardCourseCards>;

    // One card's row: its icon, texts and buttons.
    struct Row
    {
        QWidget *card;
        StandardIcon *dbIcon;
        QLineEdit *cardName;
        QLineEdit *holes;
        QLineEdit *par;
        QLineEdit *yards;
        QLineEdit *si;
        StandardGeneralIconButton *defaultButton;
        StandardGeneralIconButtonSimple *amend;
        StandardGeneralIconButtonSimple *delete_;
        StandardGeneralIconButtonSimple *view;
    };

    void jbInit();
    Row &rowAt(int index);

    DialogMode mode;
    GolfCourseCardListPtr cards;
    GolfCoursePtr course;
    QWidget *frame;
    QWidget *dialog;
    GolfFilePtr currentFile;
    CourseCardListRules rules;
    QWidget *titles = nullptr;
    std::vector<Row> rows;
    StandardButton *addCard = nullptr;
};

} // namespace golf
