#include "golf/competitions/CompetitionCurrentStanding.h"

#include "golf/competitions/StandardStrokeplayCompetitionStandings.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

CompetitionCurrentStanding::CompetitionCurrentStanding(
    QWidget *frame, int x, int y, GolfFilePtr file, GolfCompetitionPtr competition)
    : CompetitionChoiceDialog(frame, QStringLiteral("Administer Competition"), Modality::Modal, file,
        std::move(competition), { QStringLiteral("StrokePlayAdmin"), QPoint(0, 0) },
        &GolfFile::getCompetitionList)
    , currentStandings(new StandardStrokeplayCompetitionStandings(frame, file, this))
{
    currentStandings->move(0, getShowListBox() ? 50 : 0);
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 20, y + 20, 0, 0);
    offerCompetitions();
}

void CompetitionCurrentStanding::showCompetition(const GolfCompetitionPtr &shown)
{
    currentStandings->setCompetition(shown);
}

} // namespace golf
