/*
 * Sets the standings panel in a modal dialog and passes it each competition to be shown. The panel
 * is created before start is called because display dereferences it. display returns the stored
 * competition itself, so no edited copy has to be taken back.
 */
#include "golf/competitions/CompetitionCurrentStanding.h"

#include "golf/competitions/StandardStrokeplayCompetitionStandings.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

CompetitionCurrentStanding::CompetitionCurrentStanding(
    QWidget *frame, int x, int y, GolfFilePtr file, GolfCompetitionPtr competition)
    : RecordDialog(frame, QStringLiteral("Administer Competition"), Modality::Modal, QPoint(x + 20, y + 20),
        file, std::move(competition),
        { .helpID = QStringLiteral("StrokePlayAdmin"), .chooserAt = QPoint(0, 0) })
    , currentStandings(new StandardStrokeplayCompetitionStandings(frame, file, this))
{
    // With the chooser shown the panel begins 50 units down to leave room for it, otherwise at the
    // top edge.
    currentStandings->move(0, getShowListBox() ? 50 : 0);
    start(*this, Layout::PlaceThenShow);
}

GolfCompetition *CompetitionCurrentStanding::display(const GolfCompetitionPtr &shown)
{
    // Every change is made on the stored competition at once.
    currentStandings->setCompetition(shown);
    return shown.get();
}

} // namespace golf

#include "moc_CompetitionCurrentStanding.cpp"
