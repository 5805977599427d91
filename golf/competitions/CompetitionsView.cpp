/*
 * Gathers both kinds of competition into one list, which the table displays and the inherited
 * dialog prints. Selecting a row enables the button, and the button opens a modal view suited to
 * that row's kind. The row number is the only link between table and list, so both must keep the
 * same order.
 */
#include "golf/competitions/CompetitionsView.h"

#include "golf/competitions/CompetitionView.h"
#include "golf/competitions/CompetitionsViewTable.h"
#include "golf/competitions/CompetitionsViewTableRules.h"
#include "golf/competitions/matchplay/MatchPlayCompetitionView.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"

namespace golf {

namespace {

// A null file gives an empty list, not a null pointer, so the list can be dereferenced without a
// check.
std::shared_ptr<GolfAllCompetitionsList> allCompetitions(const GolfFilePtr &file)
{
    auto list = std::make_shared<GolfAllCompetitionsList>();
    if (file) {
        list->addAll(file->getCompetitionList()->items());
        list->addAll(file->getMatchPlayCompetitionList()->items());
    }
    return list;
}

constexpr int VIEWBUTTONWIDTH = 130;

} // namespace

// The base is built before the members, so the file is still intact there and is moved from only
// afterwards. The table reads currentFile and competitionsList, so those two fields must stay
// declared before jPanel1.
CompetitionsView::CompetitionsView(
    QWidget *frame, const QString &title, Modality modal, int x, int y, GolfFilePtr file)
    : StandardDialog(
        frame, title, modal, file, PrintObject(allCompetitions(file)), QStringLiteral("CompetitionView"))
    , currentFile(std::move(file))
    // The table and the Print button show the same list.
    , competitionsList(getPrintObject().as<GolfAllCompetitionsList>())
    , jPanel1(new CompetitionsViewTable(currentFile, competitionsList, this))
    , viewPlayer(new StandardButton(QStringLiteral("View Competition"), this))
    , StoreFrame(frame)
{
    jPanel1->move(0, 0);
    // Centres the button under the table: for a table 700 wide, x is (700 - 130) / 2 = 285.
    viewPlayer->setBounds((jPanel1->width() - VIEWBUTTONWIDTH) / 2, jPanel1->height() + 10, VIEWBUTTONWIDTH,
        StandardButton::HEIGHT);
    // No row is selected at first; lineSelected enables the button once one is.
    viewPlayer->setEnabled(false);
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);

    connect(jPanel1, &CompetitionsViewTable::selectionChanged, this, &CompetitionsView::lineSelected);
    connect(viewPlayer, &QAbstractButton::clicked, this, &CompetitionsView::jButton1_actionPerformed);
}

void CompetitionsView::lineSelected()
{
    viewPlayer->setEnabled(jPanel1->getSelectedRow() >= 0);
}

void CompetitionsView::jButton1_actionPerformed()
{
    const int row = jPanel1->getSelectedRow();
    // viewFor also answers None for a null entry, so each std::get below runs only on the kind
    // already confirmed and with a competition present.
    switch (CompetitionsViewTableRules::viewFor(*competitionsList, row)) {
    case CompetitionsViewTableRules::View::None:
        return;
    case CompetitionsViewTableRules::View::StrokePlay: {
        // CompetitionView adds 40 to both coordinates, so from a dialog at (100, 80) it opens at
        // (140, 120). exec blocks until it is closed, which lets the view live on the stack.
        CompetitionView view(StoreFrame, QStringLiteral("Competition View"), Modality::Modal, x(), y(),
            currentFile, std::get<GolfCompetitionPtr>(competitionsList->get(row)));
        view.exec();
        return;
    }
    case CompetitionsViewTableRules::View::MatchPlay: {
        MatchPlayCompetitionView view(StoreFrame, QStringLiteral("Competition View"), Modality::Modal, x(),
            y(), currentFile, std::get<GolfMatchPlayCompetitionPtr>(competitionsList->get(row)));
        view.exec();
        return;
    }
    }
}

} // namespace golf

#include "moc_CompetitionsView.cpp"
