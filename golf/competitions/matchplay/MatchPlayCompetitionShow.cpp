/*
 * Puts a competition's details panel and its results panel in one dialog and keeps them in step.
 * display() hands both the same stored record, and a change reported by the results panel
 * refreshes the details.
 */
#include "golf/competitions/matchplay/MatchPlayCompetitionShow.h"

#include "golf/competitions/matchplay/StandardMatchPlayCompetitionBasic.h"
#include "golf/competitions/matchplay/StandardMatchPlayResults.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/skin/StandardApplicationSkin.h"

namespace golf {

// The file is copied into the base, not moved, because the results panel takes it afterwards.
MatchPlayCompetitionShow::MatchPlayCompetitionShow(QWidget *frame, const QString &title, Modality modal,
    int x, int y, GolfFilePtr file, GolfMatchPlayCompetitionPtr given, const QString &helpID,
    DialogMode resultsMode, int resultsY, DetailsAt detailsAt)
    : RecordDialog(frame, title, modal, QPoint(x + 40, y + 40), file, std::move(given),
        { .helpID = helpID, .chooserAt = QPoint(0, 0) }, Printing::ShownButtonAlways)
    , basic(new StandardMatchPlayCompetitionBasic(
          frame, StandardMatchPlayCompetitionBasic::Layout::Wide, DialogMode::View, this))
    , results(new StandardMatchPlayResults(frame, resultsMode, file, this))
{
    // At x 0 only if no chooser shows and the subclass asked for LeftWhenGiven; with a chooser, or
    // with Right, the details start at 365.
    basic->move(!getShowListBox() && detailsAt == DetailsAt::LeftWhenGiven ? 0 : 365, 0);
    results->setBounds(0, resultsY);
    connect(results, &StandardMatchPlayResults::competitionChanged, basic,
        &StandardMatchPlayCompetitionBasic::refresh);
}

GolfMatchPlayCompetition *MatchPlayCompetitionShow::display(const GolfMatchPlayCompetitionPtr &shown)
{
    // The results are entered on the stored competition.
    basic->setCompetition(shown);
    results->setCompetition(shown, getFile());
    return shown.get();
}

} // namespace golf

#include "moc_MatchPlayCompetitionShow.cpp"
