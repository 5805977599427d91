#include "golf/competitions/CompetitionView.h"

#include "golf/competitions/StandardCompetitionListBox.h"
#include "golf/competitions/StandardCompetitionListBoxPanel.h"
#include "golf/competitions/StandardCompetitionResultTable.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

namespace {

// Where the standings stand below the chooser.
constexpr int RESULTTABLEY = 50;

// What the Print button prints at first: the given competition, else the
// one the chooser will show first.
GolfCompetitionPtr firstShown(const GolfFilePtr &file, const GolfCompetitionPtr &given)
{
    if (given || !file || file->getCompetitionList()->size() == 0)
        return given;
    return file->getCompetitionList()->items().front();
}

PrintObject printObjectOf(const GolfCompetitionPtr &competition)
{
    return competition ? PrintObject(competition) : PrintObject();
}

} // namespace

CompetitionView::CompetitionView(QWidget *owner, const QString &title, Modality modal, int x, int y,
    GolfFilePtr file, GolfCompetitionPtr given)
    : StandardDialog(
        owner, title, modal, file, printObjectOf(firstShown(file, given)), QStringLiteral("CompetitionView"))
    , CompetitionList(file ? file->getCompetitionList() : nullptr)
    , competition(std::move(given))
    , showListBox(!competition)
{
    if (showListBox) {
        competitionSelectionPanel = new StandardCompetitionListBoxPanel(this);
        competitionSelectionPanel->setBounds(0, 0);
        connect(competitionSelectionPanel->getNameBox(), &StandardComboBox::actionPerformed, this,
            &CompetitionView::CompetitionSelectionPanel_actionPerformed);
        // Filling the chooser selects its first competition, which shows it.
        if (CompetitionList)
            competitionSelectionPanel->getNameBox()->setListBoxEntries(CompetitionList);
    } else {
        showStandings(competition);
    }
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);
}

GolfCompetitionPtr CompetitionView::getShownCompetition() const
{
    return resultTable ? resultTable->getCompetition() : nullptr;
}

void CompetitionView::CompetitionSelectionPanel_actionPerformed(const QString &command)
{
    if (command != QLatin1String("comboBoxChanged") || !competitionSelectionPanel)
        return;
    const GolfCompetitionPtr chosen = competitionSelectionPanel->getNameBox()->getSelectedCompetition();
    if (!chosen)
        return;
    showStandings(chosen);
    setPrintObject(PrintObject(chosen));
}

void CompetitionView::showStandings(GolfCompetitionPtr shown)
{
    // Built on the first competition, before the dialog is sized: the
    // chooser is filled while the content is laid out.
    if (!resultTable) {
        resultTable = new StandardCompetitionResultTable(nullptr, this);
        resultTable->move(0, RESULTTABLEY);
    }
    resultTable->setCompetition(std::move(shown));
}

} // namespace golf
