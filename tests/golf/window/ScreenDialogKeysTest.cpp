// Every dialog a screen, a tree pop-up or a print opens (those the menu bar
// does not open itself), built over the society the reference classes wrote
// and driven by its keys alone: Return in each one-line field presses the
// record dialog's action (held back, so nothing commits) and nothing else,
// in a score card's cell not even that, Escape presses "Cancel" or closes it
// as its close box does, Tab walks the editable widgets in reading order,
// and no record changes.
//
// Left to their own tests: the message box (its OK box answers Escape with
// OK) and the upload progress, which waits for its run.

#include "DialogKeyDriver.h"
#include "WindowTestSupport.h"

#include "golf/competitions/AmendLeagueScoringSystem.h"
#include "golf/competitions/AmendPlayoffResult.h"
#include "golf/competitions/CompetitionCardAmend.h"
#include "golf/competitions/CompetitionCardNew.h"
#include "golf/competitions/CompetitionScoreCardAmend.h"
#include "golf/competitions/CompetitionScoreCardDelete.h"
#include "golf/competitions/CompetitionScoreCardNew.h"
#include "golf/competitions/CompetitionView.h"
#include "golf/competitions/PlayerListAmend.h"
#include "golf/competitions/matchplay/MatchPlayCompetitionView.h"
#include "golf/competitions/matchplay/MatchPlayManualTie.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/model/GolfHandicapResetList.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/model/GolfMatchPlayTie.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/online/CourseDownloaded.h"
#include "golf/print/GolfPrint.h"
#include "golf/print/PrintPreview.h"
#include "golf/print/options/PrintOptions.h"
#include "golf/print/options/PrintOptionsDialog.h"
#include "golf/print/options/StandardCompetitionPrintOptions.h"
#include "golf/screens/cards/CardDisplay.h"
#include "golf/screens/courses/CourseCardAmend.h"
#include "golf/screens/courses/CourseCardDelete.h"
#include "golf/screens/courses/CourseCardDialog.h"
#include "golf/screens/courses/CourseCardView.h"
#include "golf/screens/courses/CourseView.h"
#include "golf/screens/players/PlayerAmendHandicapRules.h"
#include "golf/screens/players/PlayerDisplay.h"
#include "golf/screens/players/PlayerPrintOut.h"
#include "golf/stats/HandicapGraph.h"
#include "golf/stats/StandardPlayerStats.h"
#include "golf/stats/StatsTableRules.h"
#include "golf/ui/datetime/CardTime.h"
#include "golf/window/DatabaseEULA.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace golf;

namespace {

using Modal = StandardDialog::Modality;

// The file's first record that `wanted` accepts; fails the test when none.
template <typename List, typename Wanted> auto first(const List &list, Wanted wanted)
{
    // Both ends of the search come from this one binding, which would also keep a list returned by
    // value alive until the function ends.
    const auto &items = list.items();
    const auto found = std::find_if(items.begin(), items.end(), wanted);
    // Throwing is what lets callers use the result without a null check: several of them
    // dereference it in the same expression, and the message says more than a crash there would.
    if (found == items.end())
        throw std::runtime_error("the society has no such record");
    // The plain auto return type drops references, so the caller gets its own copy of the record
    // pointer, not a reference into the list.
    return *found;
}

// Takes the first card that has a course set, and skips cards without one. The condition matters
// because courseOf follows the card's course pointer without checking it.
GolfCourseCardPtr courseCard(const GolfFile &file)
{
    return first(*file.getCourseCardList(), [](const GolfCourseCardPtr &card) { return card->getCourse(); });
}

// Looks the course up by name in the file's course list, so the dialogs get the list's own record
// whatever object the card points to. The card must have a course; courseCard returns only such
// cards.
GolfCoursePtr courseOf(const GolfFile &file, const GolfCourseCardPtr &card)
{
    return file.getCourseList()->getCourse(card->getCourse()->getName());
}

// Picks the first handicap reset that has a player, because the handicap graph row hands that
// player straight to the engine factory.
GolfHandicapResetPtr storedReset(const GolfFile &file)
{
    return first(*file.getHandicapResetList(), [](const GolfHandicapResetPtr &r) { return r->getPlayer(); });
}

// Opens one of the two statistics graphs and returns when it is closed. The flag picks both the
// figures to plot and the kind of graph, and the two choices have to agree: true gives gross
// scores with the Round graph, false gives net birdies with the Hole graph.
void statsGraph(QWidget &frame, const GolfFilePtr &file, bool round)
{
    // The player is taken from a score card, not from the player list, so the statistics belong to
    // someone who has a card in the competition. front() needs a competition that holds at least
    // one card.
    const GolfPlayerPtr player
        = windowtest::strokePlayWithCards(*file)->getCompCardsList()->items().front()->getPlayer();
    // The page is a local that is itself never run; it is there to build the graph dialog. It
    // stays alive until exec returns, so the graph can rely on it while it is open.
    const StandardPlayerStats page(
        std::make_shared<const GolfPlayerStats>(player, *file), &frame, player, 0, 0);
    const StatsGraphChoice choice = round
        ? StatsGraphChoice::roundGraph(StatsTableRules::GROSS)
        : StatsGraphChoice::holeGraph(StatsTableRules::NET, StatsTableRules::Row::Birdies);
    // The flag is tested a second time here for the graph kind. Change this test and the one above
    // together, or a hole choice could end up in a round graph.
    page.graphDialog(choice, round ? StandardPlayerStats::Graph::Round : StandardPlayerStats::Graph::Hole,
            &frame, 0, 0)
        ->exec();
}

// One row of the table: a label and the code that opens the dialog. The test loop takes the row as
// finished when open returns, so open has to block until its dialog has closed.
struct Factory
{
    // The label appears in failure messages and is also the key into the test's map of default
    // buttons. A label spelt differently in the two places raises no error; the button check for
    // that dialog is just skipped.
    const char *dialog;
    // The frame becomes the dialog's parent, and the file supplies its records. A row must lead to
    // exactly one observed dialog, because the loop asserts that the driver's list grew by one.
    std::function<void(QWidget &frame, const GolfFilePtr &file)> open;
};

// The table is built on the first call and kept. Its lambdas capture nothing and look up their
// records when they run, so no row holds on to a record of a particular file between runs.
const std::vector<Factory> &factories()
{
    static const std::vector<Factory> table {
        { "CompetitionCardNew",
            [](QWidget &frame, const GolfFilePtr &file) {
                // The dialog is a temporary that lives to the end of this statement: exec runs it,
                // then it is destroyed, all before the loop saves the file again for its
                // comparison.
                CompetitionCardNew(&frame, QStringLiteral("New Competition Round"), Modal::Modal, 0, 0, file,
                    windowtest::strokePlayWithCards(*file))
                    .exec();
            } },
        { "CompetitionCardAmend",
            [](QWidget &frame, const GolfFilePtr &file) {
                CompetitionCardAmend(&frame, QStringLiteral("Amend Competition Round"), Modal::Modal, 0, 0,
                    file, windowtest::strokePlayWithCards(*file), 0)
                    .exec();
            } },
        { "CompetitionScoreCardNew",
            [](QWidget &frame, const GolfFilePtr &file) {
                CompetitionScoreCardNew(&frame, 0, 0, file, windowtest::strokePlayWithCards(*file)).exec();
            } },
        { "CompetitionScoreCardAmend",
            [](QWidget &frame, const GolfFilePtr &file) {
                const GolfCompetitionPtr competition = windowtest::strokePlayWithCards(*file);
                // The competition is looked up once and kept, so that the card passed here is
                // certain to be one of its own.
                CompetitionScoreCardAmend(
                    &frame, 0, 0, file, competition, competition->getCompCardsList()->items().front())
                    .exec();
            } },
        { "CompetitionScoreCardDelete",
            [](QWidget &frame, const GolfFilePtr &file) {
                const GolfCompetitionPtr competition = windowtest::strokePlayWithCards(*file);
                // For this dialog the test expects an empty default button, so that Return in a
                // field cannot delete the card.
                CompetitionScoreCardDelete(
                    &frame, 0, 0, file, competition, competition->getCompCardsList()->items().front())
                    .exec();
            } },
        { "CompetitionView",
            [](QWidget &frame, const GolfFilePtr &file) {
                CompetitionView(&frame, QStringLiteral("Competition View"), Modal::Modal, 0, 0, file,
                    windowtest::strokePlayWithCards(*file))
                    .exec();
            } },
        { "PlayerListAmend",
            [](QWidget &frame, const GolfFilePtr &file) {
                PlayerListAmend(&frame, QStringLiteral("Amend Player"), Modal::Modal, 0, 0,
                    file->getPlayerList(), windowtest::strokePlayWithCards(*file)->getCompPlayerList())
                    .exec();
            } },
        { "AmendLeagueScoringSystem",
            [](QWidget &frame, const GolfFilePtr &file) {
                // Not each competition has a league scoring system, and the dialog is given that
                // object alone, so the search asks for one where it is set and throws if there is
                // none.
                const GolfCompetitionPtr league = first(*file->getCompetitionList(),
                    [](const GolfCompetitionPtr &c) { return c->getLeagueScoringSystem() != nullptr; });
                AmendLeagueScoringSystem(&frame, QStringLiteral("Change League Scoring System"), Modal::Modal,
                    0, 0, league->getLeagueScoringSystem())
                    .exec();
            } },
        { "AmendPlayoffResult",
            [](QWidget &frame, const GolfFilePtr &file) {
                const GolfCompetitionPtr competition = windowtest::strokePlayWithCards(*file);
                AmendPlayoffResult(&frame, QStringLiteral("Playoff"), Modal::Modal, competition, 0, 1,
                    competition->getCompPlayerList())
                    .exec();
            } },
        { "MatchPlayCompetitionView",
            [](QWidget &frame, const GolfFilePtr &file) {
                // Uses the first match play competition; front() relies on the society having at
                // least one.
                MatchPlayCompetitionView(&frame, QStringLiteral("View Matchplay Competition"), Modal::Modal,
                    0, 0, file, file->getMatchPlayCompetitionList()->items().front())
                    .exec();
            } },
        { "MatchPlayManualTie",
            [](QWidget &frame, const GolfFilePtr &) {
                // The slips are made up here, which is why the file parameter has no name. Two are
                // ordinary players, numbered 0 and 1, and the third is a bye, marked with the BYE
                // constant and -1 in its last two places.
                const MatchPlayRoundDraw::Slips remaining {
                    { QStringLiteral("Archer, Ann"), 0, 0, 0 },
                    { QStringLiteral("Baker, Bob"), 1, 1, 1 },
                    { QStringLiteral("Bye"), GolfMatchPlayTie::BYE, -1, -1 },
                };
                // Starts empty and is gone when the row returns, so a pairing made in the dialog
                // has no way from here into the file.
                MatchPlayRoundDraw::Slips chosen;
                MatchPlayManualTie(
                    &frame, QStringLiteral("Match Play Tie"), Modal::Modal, 0, 0, remaining, chosen, 1)
                    .exec();
            } },
        { "CourseView",
            [](QWidget &frame, const GolfFilePtr &file) {
                // This dialog wants a course, not a card, so the row goes through a card to reach
                // a course that has one.
                CourseView(
                    &frame, QStringLiteral("View Course"), 0, 0, file, courseOf(*file, courseCard(*file)))
                    .exec();
            } },
        { "CourseCardView",
            [](QWidget &frame, const GolfFilePtr &file) {
                CourseCardView(
                    &frame, QStringLiteral("View Course Card"), Modal::Modal, 0, 0, file, courseCard(*file))
                    .exec();
            } },
        { "CourseCardDialog (new)",
            [](QWidget &frame, const GolfFilePtr &file) {
                // No exec here: the static call has to run the dialog itself, or the loop would
                // report that none opened. Whatever it returns is dropped, so a new card could not
                // reach the file through this row.
                CourseCardDialog::getNewCard(&frame, QStringLiteral("New Course Card"), 0, 0, file,
                    courseOf(*file, courseCard(*file)), DialogMode::Add, *file->getCourseCardList());
            } },
        { "CourseCardDialog (amend)",
            [](QWidget &frame, const GolfFilePtr &file) {
                const GolfCourseCardPtr card = courseCard(*file);
                // The course is looked up from the same card that is amended, so the two arguments
                // match.
                CourseCardDialog::getAmendCard(&frame, QStringLiteral("Amend Course Card"), 0, 0, file,
                    courseOf(*file, card), DialogMode::Amend, card, *file->getCourseCardList());
            } },
        { "CourseCardDialog (delete)",
            [](QWidget &frame, const GolfFilePtr &file) {
                const GolfCourseCardPtr card = courseCard(*file);
                // Differs from the amend row in its mode and in the expected default button, which
                // is empty for a deletion.
                CourseCardDialog::getDeleteCard(&frame, QStringLiteral("Delete Course Card"), 0, 0, file,
                    courseOf(*file, card), DialogMode::Delete, card, *file->getCourseCardList());
            } },
        { "CourseCardAmend",
            [](QWidget &frame, const GolfFilePtr &file) {
                CourseCardAmend(
                    &frame, QStringLiteral("Amend Golf Course Card"), 0, 0, file, courseCard(*file))
                    .exec();
            } },
        { "CourseCardDelete",
            [](QWidget &frame, const GolfFilePtr &file) {
                CourseCardDelete(
                    &frame, QStringLiteral("Delete Golf Course Card"), 0, 0, file, courseCard(*file))
                    .exec();
            } },
        { "CourseDownloaded",
            [](QWidget &frame, const GolfFilePtr &file) {
                // A course as the course database gives it: a copy, under a
                // name the file does not hold.
                const GolfCourseCardPtr card = courseCard(*file);
                const GolfCoursePtr downloaded = courseOf(*file, card)->clone();
                // The rename is done on the clone. Done on the listed course, it would alter the
                // file's own record, and the byte comparison after this row would fail.
                downloaded->setName(QStringLiteral("Downloaded Links"));
                const GolfCourseCardPtr tees = card->clone();
                // Points the copied card at the copied course. Without this the new name and the
                // tees would belong to different courses; on the original card it would change the
                // file.
                tees->setCourse(downloaded);
                CourseDownloaded::courseSaved(&frame, 0, 0, file, downloaded, { tees });
            } },
        { "CardDisplay",
            [](QWidget &frame, const GolfFilePtr &file) {
                CardDisplay(&frame, 0, 0, file->getCardList()->items().front(), file).exec();
            } },
        { "PlayerDisplay",
            [](QWidget &frame, const GolfFilePtr &file) {
                PlayerDisplay(&frame, 0, 0, file->getPlayerList()->items().front(), file).exec();
            } },
        { "HandicapAmendmentNew",
            [](QWidget &frame, const GolfFilePtr &file) {
                // This row and the next two share one helper and differ only in the enum value,
                // yet each expects its own default button: "Add", "Amend" and none.
                windowtest::runHandicapAmendment(frame, file, windowtest::Amendment::New);
            } },
        { "HandicapAmendmentAmend",
            [](QWidget &frame, const GolfFilePtr &file) {
                windowtest::runHandicapAmendment(frame, file, windowtest::Amendment::Amend);
            } },
        { "HandicapAmendmentDelete",
            [](QWidget &frame, const GolfFilePtr &file) {
                windowtest::runHandicapAmendment(frame, file, windowtest::Amendment::Delete);
            } },
        { "HandicapGraph",
            [](QWidget &frame, const GolfFilePtr &file) {
                // The engine is a named local because the graph is made from a reference to it,
                // and it has to outlast the exec below. Taking the player from a stored reset
                // gives the engine someone with handicap history.
                const auto engine
                    = PlayerAmendHandicapRules::engineFor(*file, storedReset(*file)->getPlayer());
                HandicapGraph::forHandicaps(*engine, &frame, 0, 0, file)->exec();
            } },
        { "RoundStatsGraph", [](QWidget &frame, const GolfFilePtr &file) { statsGraph(frame, file, true); } },
        { "HoleStatsGraph", [](QWidget &frame, const GolfFilePtr &file) { statsGraph(frame, file, false); } },
        { "PrintOptions",
            [](QWidget &frame, const GolfFilePtr &file) {
                PrintOptions(
                    &frame, QStringLiteral("Print Options"), Modal::Modal, 0, 0, file->getPlayerList(), file)
                    .exec();
            } },
        { "PrintOptionsDialog",
            [](QWidget &frame, const GolfFilePtr &file) {
                // The options object is handed over as a unique_ptr, so the dialog side owns it
                // and this row has nothing to free.
                PrintOptionsDialog(&frame, QStringLiteral("Competition Print Options"), Modal::Modal, 0, 0,
                    std::make_unique<StandardCompetitionPrintOptions>(windowtest::strokePlayWithCards(*file)))
                    .exec();
            } },
        { "PrintPreview",
            [](QWidget &frame, const GolfFilePtr &file) {
                // The print job is kept in a local so that it outlives the preview, which receives
                // only a reference to it.
                const auto job = PlayerPrintOut::getPrintOut(file->getPlayerList()->items().front(), *file);
                PrintPreview::display(&frame, *job, 0, 0);
            } },
        { "CardTime",
            [](QWidget &frame, const GolfFilePtr &) {
                // A fixed value keeps the run independent of the clock. It is a local, so a change
                // made to it in the dialog ends with this row.
                qint64 date = 1614600000000;
                CardTime(&frame, QStringLiteral("Select Date & Time"), Modal::Modal, 0, 0, date).exec();
            } },
        { "DatabaseEULA",
            [](QWidget &frame, const GolfFilePtr &) {
                DatabaseEULA(&frame, QStringLiteral("EULA"), Modal::Modal).exec();
            } },
    };
    return table;
}

// Takes the saved bytes of the file as a baseline, then runs each table row through one key
// driver: open the dialog, check what the driver observed, save again and compare. All rows share
// one window and one file, so a record changed by one dialog would still be there for the next.
TEST(DialogKeys, EveryDialogOpenedFromAScreenAnswersItsKeysAndChangesNoRecord)
{
    // Declared before the window, so it is destroyed after it and the installation's files outlast
    // the window that uses them.
    windowtest::Installation install;
    windowtest::ScriptedWindow window;
    windowtest::openJdkSociety(window, install.path(QString()));
    const GolfFilePtr file = window.getCurrentFile();
    ASSERT_NE(file, nullptr);
    // The rows dereference this competition without a check, so a society without one has to stop
    // the test here.
    ASSERT_NE(windowtest::strokePlayWithCards(*file), nullptr);
    const QString path = install.path(QStringLiteral("keys.glf"));
    // Comparing the whole saved file catches a change in whichever record it happens, provided the
    // change is saved. The baseline is written by the same function and to the same path as the
    // later copies.
    QByteArray before = windowtest::savedBytes(*file, path);

    // The button Return presses from a field: a record dialog's action,
    // never one that deletes.
    const std::map<std::string, QString> defaults {
        { "CompetitionCardNew", QStringLiteral("Add") },
        { "CompetitionScoreCardNew", QStringLiteral("Add") },
        { "CompetitionScoreCardDelete", QString() },
        { "AmendPlayoffResult", QStringLiteral("OK") },
        { "CourseCardDialog (new)", QStringLiteral("Add") },
        { "CourseCardDialog (amend)", QStringLiteral("Amend") },
        { "CourseCardDialog (delete)", QString() },
        { "HandicapAmendmentNew", QStringLiteral("Add") },
        { "HandicapAmendmentAmend", QStringLiteral("Amend") },
        { "HandicapAmendmentDelete", QString() },
        { "CourseDownloaded", QStringLiteral("Add Course") },
        { "CardDisplay", QString() },
        { "PlayerDisplay", QString() },
    };
    // One driver serves all the rows and keeps its observations in order, so the last entry
    // belongs to the row that has just run.
    windowtest::KeyDriver driver;
    // Adds up the fields the driver tried, so that the test cannot pass with no field found in any
    // dialog.
    int fields = 0;
    for (const Factory &factory : factories()) {
        SCOPED_TRACE(factory.dialog);
        // Remembers the length of the list before the row runs. For the first row it is 0, so
        // exactly 1 entry must be there afterwards.
        const std::size_t count = driver.observed.size();
        driver.run([&] { factory.open(window, file); });
        // Has to be an ASSERT: with nothing added, back() would give the previous dialog's
        // observation, or be undefined on an empty list.
        ASSERT_EQ(driver.observed.size(), count + 1) << "no dialog opened";
        windowtest::expectKeysAnsweredAsTheyShould(driver.observed.back());
        // Only the dialogs named in the map have their default button checked. An empty string in
        // the map is a real expectation, that the dialog has no default button, and differs from
        // having no entry.
        if (const auto expected = defaults.find(factory.dialog); expected != defaults.end()) {
            EXPECT_EQ(driver.observed.back().defaultButton, expected->second);
        }
        fields += driver.observed.back().fields;
        const QByteArray after = windowtest::savedBytes(*file, path);
        // EXPECT lets the loop carry on, so one run names each dialog that changed the file.
        EXPECT_EQ(after, before) << factory.dialog << " changed the file";
        // Moves the baseline on, so a change is blamed on one dialog only. If the third row
        // altered the file, the fourth is compared with the altered copy and can still pass.
        before = after;
    }
    EXPECT_GT(fields, 0);
}

} // namespace
