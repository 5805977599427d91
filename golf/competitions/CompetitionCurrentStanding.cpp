#include "golf/competitions/CompetitionCurrentStanding.h"

#include "golf/competitions/StandardCompetitionListBox.h"
#include "golf/competitions/StandardCompetitionListBoxPanel.h"
#include "golf/competitions/StandardStrokeplayCompetitionStandings.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

CompetitionCurrentStanding::CompetitionCurrentStanding(
    QWidget *frame, int x, int y, GolfFilePtr file, GolfCompetitionPtr competition)
    : StandardDialog(
        frame, QStringLiteral("Administer Competition"), Modality::Modal, QStringLiteral("StrokePlayAdmin"))
    , currentFile(std::move(file))
    , currentStandings(new StandardStrokeplayCompetitionStandings(frame, currentFile, this))
    , showListBox(!competition)
{
    if (showListBox) {
        CompetitionSelectionPanel = new StandardCompetitionListBoxPanel(this);
        CompetitionSelectionPanel->setBounds(0, 0);
        currentStandings->move(0, 50);
    } else {
        currentStandings->move(0, 0);
    }
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 20, y + 20, 0, 0);

    if (!showListBox) {
        currentStandings->setCompetition(std::move(competition));
        return;
    }
    connect(CompetitionSelectionPanel->getNameBox(), &StandardComboBox::actionPerformed, this,
        &CompetitionCurrentStanding::CompetitionSelectionPanel_actionPerformed);
    CompetitionSelectionPanel->getNameBox()->setListBoxEntries(currentFile->getCompetitionList());
    CompetitionSelectionPanel_actionPerformed(QStringLiteral("comboBoxChanged"));
}

void CompetitionCurrentStanding::CompetitionSelectionPanel_actionPerformed(const QString &)
{
    const GolfCompetitionPtr chosen = CompetitionSelectionPanel->getNameBox()->getSelectedCompetition();
    if (chosen == currentStandings->getCompetition())
        return;
    currentStandings->setCompetition(chosen);
}

} // namespace golf
