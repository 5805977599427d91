#include "golf/competitions/matchplay/MatchPlayCompetitionShow.h"

#include "golf/competitions/matchplay/StandardMatchPlayCompetitionBasic.h"
#include "golf/competitions/matchplay/StandardMatchPlayResults.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

MatchPlayCompetitionShow::MatchPlayCompetitionShow(QWidget *frame, const QString &title, Modality modal,
    int x, int y, GolfFilePtr file, GolfMatchPlayCompetitionPtr given, const QString &helpID,
    DialogMode resultsMode, int resultsY, DetailsAt detailsAt)
    : CompetitionChoiceDialog(frame, title, modal, file, std::move(given), { helpID, QPoint(0, 0) },
        &GolfFile::getMatchPlayCompetitionList, Printing::ShownButtonAlways)
    , basic(new StandardMatchPlayCompetitionBasic(
          frame, StandardMatchPlayCompetitionBasic::Layout::Wide, DialogMode::View, this))
    , results(new StandardMatchPlayResults(frame, resultsMode, file, this))
{
    basic->move(!getShowListBox() && detailsAt == DetailsAt::LeftWhenGiven ? 0 : 365, 0);
    results->setBounds(0, resultsY);
    offerCompetitions();

    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);
    connect(results, &StandardMatchPlayResults::competitionChanged, basic,
        &StandardMatchPlayCompetitionBasic::refresh);
}

void MatchPlayCompetitionShow::showCompetition(const GolfMatchPlayCompetitionPtr &shown)
{
    basic->setCompetition(shown);
    results->setCompetition(shown, getFile());
}

} // namespace golf
