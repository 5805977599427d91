#pragma once

#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/screens/courses/CourseCardListRules.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/DialogMode.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/Children.h"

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
    const Row &row(int index) const { return rows.at(std::size_t(index)); }

public slots:
    void add_actionPerformed();
    void amend_actionPerformed(int index);
    void delete_actionPerformed(int index);
    void view_actionPerformed(int index);

private:
    friend struct Children<StandardCourseCards>;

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
