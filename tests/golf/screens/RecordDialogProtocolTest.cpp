// The protocol of the record dialog base, a row for each shape of dialog on
// it: a refused commit says why over the window the dialog names, adds
// nothing and keeps the dialog open; "Cancel" leaves the saved file byte for
// byte; a view shows its record with Print and neither an action nor
// "Cancel", and Escape closes it; the card dialog hands its card back; the
// handicap history follows the player given or chosen.

#include "ShellTestSupport.h"
#include "Society.h"
#include "WindowTestSupport.h"

#include "tests/golf/screens/cards/CardDisplayChildren.h"
#include "tests/golf/screens/cards/PracticeCardNewChildren.h"
#include "tests/golf/screens/courses/CourseCardDialogChildren.h"
#include "tests/golf/screens/players/PlayerAmendHandicapChildren.h"
#include "tests/golf/screens/players/PlayerNewChildren.h"
#include "tests/golf/ui/dialogs/StandardDialogChildren.h"

#include "golf/competitions/CompetitionScoreCardView.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfHandicapList.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/online/CourseDownloaded.h"
#include "golf/screens/cards/CardDisplay.h"
#include "golf/screens/cards/PracticeCardDialogTraits.h"
#include "golf/screens/cards/PracticeCardNew.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/screens/courses/CourseCardDialog.h"
#include "golf/screens/players/PlayerAmendHandicap.h"
#include "golf/screens/players/PlayerDialogTraits.h"
#include "golf/screens/players/PlayerDisplay.h"
#include "golf/screens/players/PlayerNew.h"
#include "golf/screens/players/StandardHandicapChangesTable.h"
#include "golf/screens/players/StandardPlayer.h"
#include "golf/screens/players/StandardPlayerListBox.h"
#include "golf/screens/players/StandardPlayerListBoxPanel.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTable.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using namespace golf;
using Modal = StandardDialog::Modality;

namespace {

using shelltest::savedBytes;

// What the base takes as a record kind: the kinds of the dialogs, not one
// that misses a name or whose chooser the base cannot use.
struct WithoutChooserName
{
    using Record = GolfPlayer;
    using Ptr = GolfPlayerPtr;
};
// With no chooser there are no chooser functions to miss, so what is left to refuse is a Ptr that
// points to a different class than Record.
struct PointerToAnotherRecord
{
    using Record = GolfCard;
    using Ptr = GolfPlayerPtr;
    using Chooser = void;
};
// Has the box, the list and the offer but no chosen(), so the base could not learn which record
// the user picked.
struct ChooserWithoutChoice
{
    using Record = GolfPlayer;
    using Ptr = GolfPlayerPtr;
    using Chooser = StandardPlayerListBoxPanel;
    static StandardComboBox *box(Chooser &chooser) { return chooser.getNameBox(); }
    static const GolfPlayerListPtr &list(const GolfFile &file) { return file.getPlayerList(); }
    // An empty body is enough, since the concept looks at the signatures and nothing here calls
    // them.
    static void offer(Chooser &, const GolfFile &) { }
};
// A chooser must be a widget built over the dialog.
struct ListAsChooser
{
    using Record = GolfPlayer;
    using Ptr = GolfPlayerPtr;
    using Chooser = GolfPlayerList;
    // Here all four functions are present, chosen() included, so the chooser's own class is what
    // makes the kind unusable.
    static StandardComboBox *box(Chooser &) { return nullptr; }
    static const GolfPlayerListPtr &list(const GolfFile &file) { return file.getPlayerList(); }
    static void offer(Chooser &, const GolfFile &) { }
    static Ptr chosen(Chooser &) { return nullptr; }
};
// Checked while compiling: a traits class that stops fitting, or a bad one that starts to, breaks
// the build before a test runs.
static_assert(RecordKind<PlayerDialogTraits>);
static_assert(RecordKind<PracticeCardDialogTraits>);
static_assert(RecordKind<CardDisplayTraits>);
static_assert(RecordKind<DownloadedCourseTraits>);
static_assert(!RecordKind<WithoutChooserName>);
static_assert(!RecordKind<PointerToAnotherRecord>);
static_assert(!RecordKind<ChooserWithoutChoice>);
static_assert(!RecordKind<ListAsChooser>);

// Owns the dialog. The two buttons are borrowed from it and are valid only as long as it lives;
// either may be null, as both are for a view.
struct Opened
{
    std::unique_ptr<StandardDialog> dialog;
    StandardButton *action;
    StandardButton *cancel;
};

// The Cancel button is fetched while the pointer still has its concrete type and still owns the
// dialog, since the move leaves `dialog` empty.
template <class Dialog> Opened opened(std::unique_ptr<Dialog> dialog, StandardButton *action)
{
    StandardButton *cancel = dialog->getCancelButton();
    return { std::move(dialog), action, cancel };
}

// A dialog whose action commits, opened on a record it refuses.
struct RefusalCase
{
    // Names the row in the trace of a failing check.
    const char *what;
    // Opened over `frame` on a record of `file` the action refuses.
    std::function<Opened(QWidget &frame, const GolfFilePtr &file)> open;
    // The title of the message that refuses it.
    const char *refusal;
    // Whether the message opens over the frame rather than the dialog.
    bool overFrame;
};

// A course as the course database gives it: a copy of `held` with its cards.
std::unique_ptr<CourseDownloaded> downloaded(
    QWidget &frame, const GolfFilePtr &file, const GolfCoursePtr &held)
{
    // With no course held, the dialog gets a null course and no cards.
    const GolfCoursePtr course = held ? held->clone() : nullptr;
    std::vector<GolfCourseCardPtr> cards;
    for (const GolfCourseCardPtr &card : file->getCourseCardList()->items()) {
        // Cards belong to a course by pointer, so an equal course elsewhere in the file would not
        // match. Each copy is then moved to the cloned course; otherwise it would still refer to
        // the course in the file.
        if (held && card->getCourse() == held) {
            cards.push_back(card->clone());
            cards.back()->setCourse(course);
        }
    }
    return std::make_unique<CourseDownloaded>(
        &frame, QStringLiteral("Downloaded Course"), Modal::Modal, 0, 0, file, course, cards);
}

// Each row opens its dialog on a record that cannot be committed as it stands, so a single click
// on the action is enough to be refused. The two rows for a new player and a practice card get
// their button through the test access, the others through getActionButton.
const RefusalCase refusalCases[] = {
    { "New Player",
        [](QWidget &frame, const GolfFilePtr &file) {
            auto dialog = std::make_unique<PlayerNew>(
                &frame, QStringLiteral("New Player"), Modal::Modal, 0, 0, file->getPlayerList());
            // Read before the move empties `dialog`. The button itself stays where it is, so the
            // pointer remains good.
            StandardButton *add = Children<PlayerNew>::addButton(*dialog);
            return opened(std::move(dialog), add);
        },
        "First name is not valid", false },
    { "Add Practice Card",
        [](QWidget &frame, const GolfFilePtr &file) {
            auto dialog = std::make_unique<PracticeCardNew>(&frame, 0, 0, file);
            StandardButton *add = Children<PracticeCardNew>::addButton(*dialog);
            return opened(std::move(dialog), add);
        },
        "Player is not valid", false },
    { "New Course Card",
        [](QWidget &frame, const GolfFilePtr &file) {
            const GolfCoursePtr course = file->getCourseList()->items().front();
            // The card is a new, unfilled one, so its missing name is refused. This is the one row
            // whose message belongs to the frame.
            auto dialog
                = std::make_unique<CourseCardDialog>(&frame, QStringLiteral("New Course Card"), 0, 0, file,
                    course, DialogMode::Add, std::make_shared<GolfCourseCard>(), *file->getCourseCardList());
            StandardButton *add = dialog->getActionButton();
            return opened(std::move(dialog), add);
        },
        "Card Name is not valid", true },
    { "Downloaded Course under a name the file holds",
        [](QWidget &frame, const GolfFilePtr &file) {
            // The copy keeps the name of the course it was made from, so it clashes with that
            // course in the file.
            auto dialog = downloaded(frame, file, file->getCourseList()->items().front());
            StandardButton *add = dialog->getActionButton();
            return opened(std::move(dialog), add);
        },
        "Course Already Exists", false },
    { "Downloaded Course that a failed read left empty",
        [](QWidget &frame, const GolfFilePtr &file) {
            // A null course still opens the dialog; the refusal then falls on the name.
            auto dialog = downloaded(frame, file, nullptr);
            StandardButton *add = dialog->getActionButton();
            return opened(std::move(dialog), add);
        },
        "Course name is not valid", false },
};

// A view of one record: only Print and Help besides its content.
struct ViewCase
{
    const char *what;
    // Opened over `frame` on a record of `file`; whether it shows that
    // record, and shows it as the record's own.
    std::function<Opened(QWidget &frame, const GolfFilePtr &file, bool &showsIt)> open;
};

// The action button is passed on as found, and the test expects it to be null for every view.
template <class Dialog> Opened openedView(std::unique_ptr<Dialog> dialog)
{
    StandardButton *action = dialog->getActionButton();
    return opened(std::move(dialog), action);
}

// Compares the total score and not the pointer, so a panel that holds a copy of the card passes as
// well. The competition has to be the same object, or null for a practice card. A panel without a
// card gives false before anything is read from it.
bool showsCard(const ReadOnlyCardDialog &dialog, const GolfCard &card, const GolfCompetitionPtr &competition)
{
    const StandardCard *panel = Children<ReadOnlyCardDialog>::getCardPanel(dialog);
    return panel->getCard() && panel->getCard()->getHoles()->getScore() == card.getHoles()->getScore()
        && panel->getCompetition() == competition;
}

const ViewCase viewCases[] = {
    { "Player Details & Statistics",
        [](QWidget &frame, const GolfFilePtr &file, bool &showsIt) {
            // The last player and not the first, so a dialog that fell back on the start of the
            // list would be noticed.
            const GolfPlayerPtr player = file->getPlayerList()->items().back();
            auto dialog = std::make_unique<PlayerDisplay>(&frame, 0, 0, player, file);
            const GolfPlayerPtr &shown = dialog->getPlayerDetails()->getPlayer();
            // The dialog keeps the player it was given as its record, while the panel shows a
            // separate object with the same names.
            showsIt = dialog->getRecord() == player && shown != player
                && shown->getSurname() == player->getSurname()
                && shown->getFirstName() == player->getFirstName();
            return openedView(std::move(dialog));
        } },
    { "Golf Card of a practice card",
        [](QWidget &frame, const GolfFilePtr &file, bool &showsIt) {
            const GolfCardPtr card = file->getCardList()->items().back();
            auto dialog = std::make_unique<CardDisplay>(&frame, 0, 0, card, file);
            // A null competition is expected, since a practice card belongs to none.
            showsIt = dialog->getRecord() == card && showsCard(*dialog, *card, nullptr);
            return openedView(std::move(dialog));
        } },
    { "View Competition Card",
        [](QWidget &frame, const GolfFilePtr &file, bool &showsIt) {
            const GolfCompetitionPtr cup = file->getCompetitionList()->items().front();
            const GolfCardPtr card = cup->getCompCardsList()->items().front();
            // The view receives only the file and the card, so the cup its panel reports must have
            // been worked out from those two.
            auto dialog = std::make_unique<CompetitionScoreCardView>(&frame, 0, 0, file, card);
            showsIt = dialog->getRecord() == card && showsCard(*dialog, *card, cup);
            return openedView(std::move(dialog));
        } },
};

} // namespace

// Each row starts from a society of its own, so nothing one dialog does can reach the next row.
// The file's bytes are taken before the dialog opens and compared twice, after the refusal and
// after "Cancel".
TEST(RecordDialogProtocol, ARefusedRecordSaysWhyOverItsWindowAndCancelLeavesTheFile)
{
    for (const RefusalCase &c : refusalCases) {
        SCOPED_TRACE(c.what);
        const GolfFilePtr file = shelltest::smallSociety(QStringLiteral("Club"));
        const QByteArray before = savedBytes(*file);
        // Declared before the dialog and so destroyed after it. The other way round, the frame
        // would delete the dialog as its child and the owning pointer would delete it a second
        // time.
        QWidget frame;
        const Opened dialog = c.open(frame, file);
        dialog.dialog->show();

        // Noted inside the callback, while the message box still exists.
        QWidget *owner = nullptr;
        const QStringList titles = windowtest::answeringDialogs([&] { dialog.action->click(); },
            [&](QWidget &box) {
                owner = box.parentWidget();
                windowtest::clickButton(box, QStringLiteral("OK"));
            });
        // Comparing the whole list also proves that one message appeared and no second one
        // followed it.
        EXPECT_EQ(titles, QStringList { QString::fromLatin1(c.refusal) });
        // For the new course card the parent must be the frame; for the other rows it is the
        // dialog just opened.
        EXPECT_EQ(owner, c.overFrame ? &frame : static_cast<QWidget *>(dialog.dialog.get()));
        EXPECT_TRUE(dialog.dialog->isVisible());
        // The dialog is still open here, so this catches a record added to the file before the
        // refusal.
        EXPECT_EQ(savedBytes(*file), before);

        dialog.cancel->click();
        EXPECT_FALSE(dialog.dialog->isVisible());
        EXPECT_EQ(dialog.dialog->result(), QDialog::Rejected);
        EXPECT_EQ(savedBytes(*file), before);
    }
}

// The same frame as for the refusals, with Escape in place of a button, because a view has no
// "Cancel" to click.
TEST(RecordDialogProtocol, AViewShowsItsRecordWithPrintAndEscapeLeavesTheFile)
{
    for (const ViewCase &c : viewCases) {
        SCOPED_TRACE(c.what);
        const GolfFilePtr file = shelltest::smallSociety(QStringLiteral("Club"));
        const QByteArray before = savedBytes(*file);
        QWidget frame;
        bool showsIt = false;
        // `showsIt` is filled in while the dialog is built, where its concrete type is still
        // known; afterwards only the base class is at hand.
        const Opened view = c.open(frame, file, showsIt);
        view.dialog->show();
        EXPECT_TRUE(showsIt);
        EXPECT_EQ(view.action, nullptr);
        EXPECT_EQ(view.cancel, nullptr);
        const StandardSmallButton *print = Children<StandardDialog>::getPrintButton(*view.dialog);
        // Fatal, because the next check reads through the pointer.
        ASSERT_NE(print, nullptr);
        EXPECT_TRUE(print->isVisible());

        // A dialog turns Escape into a rejection, which hides it and sets the result checked
        // below.
        QTest::keyClick(view.dialog.get(), Qt::Key_Escape);
        EXPECT_FALSE(view.dialog->isVisible());
        EXPECT_EQ(view.dialog->result(), QDialog::Rejected);
        EXPECT_EQ(savedBytes(*file), before);
    }
}

// One card goes through three modes. Amend and Delete accept at the first click and then hand back
// the card of the panel; View never accepts, so it hands back null.
TEST(RecordDialogProtocol, TheCardDialogHandsBackThePanelsCardAndOnlyOnAcceptance)
{
    const GolfFilePtr file = shelltest::smallSociety(QStringLiteral("Club"));
    const GolfCoursePtr course = file->getCourseList()->items().front();
    const GolfCourseCardPtr given = file->getCourseCardList()->items().front();
    const GolfCourseCardList none;
    // Add is left to the refusal rows above, where the new card has no name yet.
    for (const DialogMode mode : { DialogMode::Amend, DialogMode::Delete, DialogMode::View }) {
        CourseCardDialog dialog(
            nullptr, QStringLiteral("Course Card"), 0, 0, file, course, mode, given, none);
        dialog.show();
        dialog.getActionButton()->click();
        if (mode == DialogMode::View) {
            // The blank button of the view does nothing.
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.getCourseCard(), nullptr);
            continue;
        }
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // The very object in the panel, so the caller receives what the user edited there.
        EXPECT_EQ(dialog.getCourseCard(), Children<CourseCardDialog>::cardDetails(dialog)->getCourseCard());
        EXPECT_NE(dialog.getCourseCard(), given) << "the panel's copy, not the caller's card";
    }
}

// Opens the dialog both ways: without a player, where it offers a choice and starts on the first
// one, and with a player, where the choice is left out.
TEST(RecordDialogProtocol, TheHandicapHistoryFollowsThePlayerGivenOrChosen)
{
    const GolfFilePtr file = shelltest::smallSociety(QStringLiteral("Club"));
    const auto &players = file->getPlayerList()->items();
    // Two are needed because the test switches to players[1], and so that the first and the last
    // player differ.
    ASSERT_GE(players.size(), 2u);
    // Asks the history table whose list it shows. This is checked apart from getRecord(), since
    // the table and the record could follow different players.
    const auto historyOf = [](PlayerAmendHandicap &dialog) {
        return Children<PlayerAmendHandicap>::handicapAmendments(dialog)->getHandicapList()->getPlayer();
    };

    PlayerAmendHandicap chosen(
        nullptr, QStringLiteral("Amend Player Handicap"), Modal::Modal, 0, 0, file, nullptr);
    StandardPlayerListBoxPanel *choice = Children<PlayerAmendHandicap>::playerSelection(chosen);
    ASSERT_NE(choice, nullptr);
    // One entry for each player and no blank one, so the indexes of the box match those of
    // `players`.
    EXPECT_EQ(choice->getNameBox()->count(), int(players.size()));
    EXPECT_EQ(historyOf(chosen), players.front());
    EXPECT_EQ(chosen.getRecord(), players.front());
    ASSERT_NE(Children<PlayerAmendHandicap>::handicap(chosen), nullptr);
    // A row selected, then another player chosen: his history, nothing selected to act on.
    Children<PlayerAmendHandicap>::handicapAmendments(chosen)->getTable()->selectRow(0);
    // Changing the index from code signals the change just as a user's choice does, so the dialog
    // reacts without a click.
    choice->getNameBox()->setCurrentIndex(1);
    EXPECT_EQ(historyOf(chosen), players[1]);
    EXPECT_EQ(chosen.getRecord(), players[1]);
    // The row was selected in the first player's history. Had the selection survived the switch,
    // these buttons would act on a row of the new history that nobody picked.
    EXPECT_FALSE(Children<PlayerAmendHandicap>::amendButton(chosen)->isEnabled());
    EXPECT_FALSE(Children<PlayerAmendHandicap>::deleteButton(chosen)->isEnabled());
    // The dialog has no action of its own.
    EXPECT_EQ(chosen.getActionButton(), nullptr);

    // The last player is given, so a dialog that ignored the argument and began with the first
    // would fail the history check.
    PlayerAmendHandicap given(
        nullptr, QStringLiteral("Amend Player Handicap"), Modal::Modal, 0, 0, file, players.back());
    EXPECT_EQ(Children<PlayerAmendHandicap>::playerSelection(given), nullptr);
    EXPECT_EQ(historyOf(given), players.back());
    // The figures panel comes with a chosen player only.
    EXPECT_EQ(Children<PlayerAmendHandicap>::handicap(given), nullptr);
}
