// The knock-out screens over the society's knock-outs, drawn and played on
// as the results panel plays them: the tie panel in its forms,
// the bracket (also played to the final, and in the file's tree), the manual
// tie dialog, the editor, its five dialogs and a printed draw.

#include "Gallery.h"
#include "GallerySociety.h"

#include "golf/competitions/matchplay/MatchPlayCompetitionAmend.h"
#include "golf/competitions/matchplay/MatchPlayCompetitionDelete.h"
#include "golf/competitions/matchplay/MatchPlayCompetitionEnter.h"
#include "golf/competitions/matchplay/MatchPlayCompetitionNew.h"
#include "golf/competitions/matchplay/MatchPlayCompetitionView.h"
#include "golf/competitions/matchplay/MatchPlayManualTie.h"
#include "golf/competitions/matchplay/MatchPlayPrintOut.h"
#include "golf/competitions/matchplay/MatchPlayRoundDraw.h"
#include "golf/competitions/matchplay/StandardMatchPlayResults.h"
#include "golf/competitions/matchplay/StandardMatchPlayTie.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/print/GolfPrint.h"
#include "golf/print/PrintPageFrame.h"
#include "golf/ui/tree/StandardTree.h"
#include "golf/window/GolfTreeBuilder.h"

#include <stdexcept>

namespace {

using namespace golf;

// One of the society's own knock-outs in a society of its own, played to
// `playedRounds` rounds: the Winter Champions Knockout, drawn and not yet
// played, or the Singles Knockout, its first round played, played on.
struct DrawnKnockout
{
    GolfFilePtr file;
    GolfMatchPlayCompetitionPtr competition;
};

DrawnKnockout drawnKnockout(int playedRounds)
{
    // Each call loads a society afresh, because playing a knock-out on changes it, and a shared
    // one would make a picture depend on which items ran before it.
    const GolfFilePtr file = gallery::loadSociety();
    const auto &knockouts = file->getMatchPlayCompetitionList()->items();
    // Both knock-outs must be there whichever one is asked for, so the two indexes below stay in
    // range.
    if (knockouts.size() < 2)
        throw std::runtime_error("the society has no two knock-outs");
    // This returns before anything is played, so the second knock-out comes back just as the
    // society holds it.
    if (playedRounds == 0)
        return { file, knockouts[1] };
    const GolfMatchPlayCompetitionPtr singles = knockouts[0];
    // The first round is already played in the loaded file, so it is taken off the count: 1 plays
    // nothing further, 3 plays two more rounds. The callers here pass 0 to 3. The pointer is the
    // one in the file's own list, so the returned file shows the same played rounds as the
    // returned competition.
    gallery::GallerySociety::playRounds(*singles, playedRounds - 1);
    return { file, singles };
}

std::unique_ptr<QWidget> knockoutTie(bool complete, bool view)
{
    // A complete tie needs a played round, so it comes from the first knock-out with one round
    // played, and an open tie from the second, not yet played. The two forms therefore show
    // different competitions, though each shows the first tie of round 3.
    const DrawnKnockout d = drawnKnockout(complete ? 1 : 0);
    const auto tie = d.competition->getRound(3).at(0);
    auto panel = std::make_unique<StandardMatchPlayTie>();
    panel->setViewOnly(view);
    panel->setTie(tie, d.competition, d.file);
    return panel;
}

// The results panel of the society's knock-out played for `playedRounds`
// rounds, in `mode`, scrolled to `displayRounds` when that is not 0.
std::unique_ptr<QWidget> resultsPanel(int playedRounds, DialogMode mode, int displayRounds)
{
    const DrawnKnockout d = drawnKnockout(playedRounds);
    auto panel = std::make_unique<StandardMatchPlayResults>(nullptr, mode, d.file);
    panel->setCompetition(d.competition, d.file);
    // At 0 the panel is left at the rounds it shows by itself once it has its competition, which
    // is how the first-round picture is made.
    if (displayRounds != 0)
        panel->setDisplayRounds(displayRounds);
    return panel;
}

// Turns one page of a print job into a picture widget; pages are counted from 0. A job without
// that page raises an error, so a failed print cannot pass as an empty picture.
std::unique_ptr<QWidget> knockoutPage(GolfPrint &job, int index)
{
    const auto frame = job.frame(index);
    if (!frame)
        throw std::runtime_error("no page");
    return gallery::pagePicture(*frame);
}

// The constructor hands the list over while the program starts. The entries hold functions and not
// finished widgets, so building this table loads no society and makes no panel. A new picture
// needs a name and a function that returns a widget the caller then owns.
const gallery::Registration matchplay(QStringLiteral("matchplay"),
    {
        { QStringLiteral("tie-entry"), [] { return knockoutTie(false, false); } },
        { QStringLiteral("tie-complete"), [] { return knockoutTie(true, false); } },
        { QStringLiteral("tie-view"), [] { return knockoutTie(true, true); } },
        { QStringLiteral("results-undrawn"),
            [] {
                // The competition here is newly made and is not put into the file's list, so
                // drawnKnockout cannot supply it. The panel still gets a file, as in the other
                // results pictures.
                const GolfFilePtr file = gallery::loadSociety();
                auto competition = std::make_shared<GolfMatchPlayCompetition>();
                auto panel = std::make_unique<StandardMatchPlayResults>(nullptr, DialogMode::Amend, file);
                panel->setCompetition(competition, file);
                return panel;
            } },
        { QStringLiteral("results-first-round"), [] { return resultsPanel(0, DialogMode::Amend, 0); } },
        { QStringLiteral("results-semi-finals"), [] { return resultsPanel(1, DialogMode::Amend, 2); } },
        { QStringLiteral("results-view"), [] { return resultsPanel(3, DialogMode::View, 2); } },
        // Played to the final: a winner in every column.
        { QStringLiteral("results-finished"), [] { return resultsPanel(3, DialogMode::Amend, 2); } },
        { QStringLiteral("tree-finished"),
            [] {
                // The file's tree with the knock-out played to the final.
                const DrawnKnockout d = drawnKnockout(3);
                // Only the file is passed on to the tree, which works because drawnKnockout plays
                // the competition that the file itself holds.
                auto tree = std::make_unique<StandardTree>(GolfTreeBuilder::getTree(*d.file, true));
                StandardTreeModel &model = *tree->getTreeModel();
                // The competitions are found by position, third under the root, and the knock-outs
                // below as the second child of that node. Both depend on the order in which
                // GolfTreeBuilder adds its nodes, so a change there changes what this picture
                // opens.
                const StandardTreeNode *competitions = model.getRoot()->getChildAt(2);
                // Opened from the top down, since a branch shows only when the nodes above it are
                // open too.
                tree->expand(model.indexOf(model.getRoot()));
                tree->expand(model.indexOf(competitions));
                tree->expand(model.indexOf(competitions->getChildAt(1)));
                tree->resize(320, 300);
                return tree;
            } },
        { QStringLiteral("manual-tie"),
            [] {
                const DrawnKnockout d = drawnKnockout(0);
                // Static, so it still exists after the function has returned the dialog. It starts
                // empty, and a later call gets the same object again.
                static MatchPlayRoundDraw::Slips chosen;
                // The slips come from round 3 of the knock-out not yet played, the same round the
                // tie pictures use.
                const auto slips = MatchPlayRoundDraw::entries(*d.competition, 3);
                return std::make_unique<MatchPlayManualTie>(nullptr, QStringLiteral("Match Play Tie"),
                    StandardDialog::Modality::Modal, 0, 0, slips, chosen, 1);
            } },
        { QStringLiteral("new"),
            [] {
                const GolfFilePtr file = gallery::loadSociety();
                return std::make_unique<MatchPlayCompetitionNew>(
                    nullptr, QStringLiteral("New Matchplay Competition Knockout"), 0, 0, file);
            } },
        { QStringLiteral("amend"),
            [] {
                // The competition is not passed to this dialog, only the file that holds it, with
                // a null in the last place.
                const DrawnKnockout d = drawnKnockout(1);
                return std::make_unique<MatchPlayCompetitionAmend>(
                    nullptr, QStringLiteral("Amend Matchplay Knockout Competition"), 0, 0, d.file, nullptr);
            } },
        { QStringLiteral("delete"),
            [] {
                // The dialog works on a society loaded for this item alone, so a deletion made in
                // it leaves the other pictures' societies as they were.
                const DrawnKnockout d = drawnKnockout(0);
                return std::make_unique<MatchPlayCompetitionDelete>(nullptr,
                    QStringLiteral("Delete Matchplay Knockout Competition"), 0, 0, d.file, d.competition);
            } },
        { QStringLiteral("view"),
            [] {
                const DrawnKnockout d = drawnKnockout(3);
                return std::make_unique<MatchPlayCompetitionView>(nullptr,
                    QStringLiteral("View Match Play Competition"), StandardDialog::Modality::Modal, 0, 0,
                    d.file, d.competition);
            } },
        { QStringLiteral("view-society-knockout"),
            [] {
                // Nothing is played on here, so the item uses society() and not a freshly loaded
                // file.
                const GolfFilePtr file = gallery::society();
                return std::make_unique<MatchPlayCompetitionView>(nullptr,
                    QStringLiteral("View Match Play Competition"), StandardDialog::Modality::Modal, 0, 0,
                    file, file->getMatchPlayCompetitionList()->get(0));
            } },
        { QStringLiteral("administer"),
            [] {
                const DrawnKnockout d = drawnKnockout(1);
                return std::make_unique<MatchPlayCompetitionEnter>(nullptr, 0, 0, d.file, d.competition);
            } },
        { QStringLiteral("administer-chooser"),
            [] {
                // The null competition is what sets this picture apart from "administer", which
                // names the one to open.
                const GolfFilePtr file = gallery::loadSociety();
                return std::make_unique<MatchPlayCompetitionEnter>(nullptr, 0, 0, file, nullptr);
            } },
        { QStringLiteral("printed-draw"),
            [] {
                const DrawnKnockout d = drawnKnockout(2);
                // The job is local, so its page is turned into a picture before the function
                // returns and the job goes.
                auto job = MatchPlayPrintOut::getPrintOut(d.competition, d.file);
                return knockoutPage(*job, 0);
            } },
        { QStringLiteral("printed-draw-inner"),
            [] {
                // With 0 rounds this prints the second knock-out, so the two printed draws differ
                // in competition as well as in rounds played.
                const DrawnKnockout d = drawnKnockout(0);
                auto job = MatchPlayPrintOut::getPrintOut(d.competition, d.file);
                return knockoutPage(*job, 0);
            } },
    });

} // namespace
