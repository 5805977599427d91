#include "golf/competitions/matchplay/MatchPlayCompetitionShow.h"

#include "golf/competitions/matchplay/StandardMatchPlayCompetitionBasic.h"
#include "golf/competitions/matchplay/StandardMatchPlayCompetitionListBox.h"
#include "golf/competitions/matchplay/StandardMatchPlayCompetitionListBoxPanel.h"
#include "golf/competitions/matchplay/StandardMatchPlayResults.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

namespace {

// The chooser's first entry when none is given.
GolfMatchPlayCompetitionPtr firstOf(const GolfFilePtr &file, const GolfMatchPlayCompetitionPtr &given)
{
    if (given || !file || file->getMatchPlayCompetitionList()->size() == 0)
        return given;
    return file->getMatchPlayCompetitionList()->items().front();
}

} // namespace

MatchPlayCompetitionShow::MatchPlayCompetitionShow(QWidget *frame, const QString &title, Modality modal,
    int x, int y, GolfFilePtr file, GolfMatchPlayCompetitionPtr given, const QString &helpID, int resultsMode,
    int resultsY, bool detailsLeftWhenGiven)
    : StandardDialog(frame, title, modal, file, PrintObject(firstOf(file, given)), helpID)
    , currentFile(std::move(file))
    , competition(std::move(given))
{
    const bool showListBox = !competition;
    if (showListBox) {
        competitionList = new StandardMatchPlayCompetitionListBoxPanel(this);
        competitionList->setBounds(0, 0);
    }
    basic = new StandardMatchPlayCompetitionBasic(frame, true, StandardMatchPlayCompetitionBasic::VIEW, this);
    basic->move(!showListBox && detailsLeftWhenGiven ? 0 : 365, 0);
    results = new StandardMatchPlayResults(frame, resultsMode, currentFile, this);
    results->setBounds(0, resultsY);
    if (competitionList && currentFile) {
        competitionList->getNameBox()->setListBoxEntries(currentFile->getMatchPlayCompetitionList());
        competition = competitionList->getNameBox()->getSelectedCompetition();
    }
    bind();

    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);
    if (competitionList)
        connect(competitionList->getNameBox(), &StandardComboBox::actionPerformed, this,
            &MatchPlayCompetitionShow::competitionList_actionPerformed);
    connect(results, &StandardMatchPlayResults::competitionChanged, basic,
        &StandardMatchPlayCompetitionBasic::refresh);
}

void MatchPlayCompetitionShow::bind()
{
    if (!competition)
        return;
    basic->setCompetition(competition);
    results->setCompetition(competition, currentFile);
    setPrintObject(PrintObject(competition));
}

void MatchPlayCompetitionShow::competitionList_actionPerformed(const QString &command)
{
    if (command != QLatin1String("comboBoxChanged") || !competitionList)
        return;
    competition = competitionList->getNameBox()->getSelectedCompetition();
    bind();
}

} // namespace golf
