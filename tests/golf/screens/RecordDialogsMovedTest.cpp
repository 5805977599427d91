// The dialogs over a new record, the card dialog that hands its card back and
// the handicap history, through the record dialog base: a refused commit
// says why over the window the dialog names and adds nothing; "Cancel"
// leaves the saved file byte for byte; the history follows the player given
// or chosen.

#include "ShellTestSupport.h"
#include "Society.h"
#include "WindowTestSupport.h"

#include "tests/golf/screens/cards/PracticeCardNewChildren.h"
#include "tests/golf/screens/courses/CourseCardDialogChildren.h"
#include "tests/golf/screens/players/PlayerAmendHandicapChildren.h"
#include "tests/golf/screens/players/PlayerNewChildren.h"

#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfHandicapList.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/screens/cards/PracticeCardNew.h"
#include "golf/screens/courses/CourseCardDialog.h"
#include "golf/screens/players/PlayerAmendHandicap.h"
#include "golf/screens/players/PlayerNew.h"
#include "golf/screens/players/StandardHandicapChangesTable.h"
#include "golf/screens/players/StandardPlayerListBox.h"
#include "golf/screens/players/StandardPlayerListBoxPanel.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardTable.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace golf;
using Modal = StandardDialog::Modality;

namespace {

using shelltest::savedBytes;

// Owns the dialog through the base class. Both button pointers are taken from that dialog, so use
// them only while this struct is alive.
struct Opened
{
    std::unique_ptr<StandardDialog> dialog;
    StandardButton *action;
    StandardButton *cancel;
};

// Wraps a concrete dialog as an Opened, passing its ownership to the base class pointer. The
// caller supplies the action button because the way to reach it differs from dialog to dialog.
template <class Dialog> Opened opened(std::unique_ptr<Dialog> dialog, StandardButton *action)
{
    // Fetched before the return: the braced list is evaluated left to right, so by its third entry
    // the pointer has been moved from and is null.
    StandardButton *cancel = dialog->getCancelButton();
    return { std::move(dialog), action, cancel };
}

// One way of opening a dialog on an empty record, with the refusal expected from it. The test
// below runs the same steps over each case.
struct NewRecordCase
{
    const char *what;
    // Opened over `frame` on a fresh record of `file`, nothing typed.
    std::function<Opened(QWidget &frame, const GolfFilePtr &file)> open;
    // The title of the message that refuses the empty record.
    const char *refusal;
    // Whether the message opens over the frame rather than the dialog.
    bool overFrame;
};

const NewRecordCase newRecordCases[] = {
    { "New Player",
        [](QWidget &frame, const GolfFilePtr &file) {
            // Given the file's own player list, so a player added despite the refusal would change
            // the saved bytes.
            auto dialog = std::make_unique<PlayerNew>(
                &frame, QStringLiteral("New Player"), Modal::Modal, 0, 0, file->getPlayerList());
            // Taken while the pointer still has its concrete type, which the Children
            // specialisation needs, and before ownership moves on.
            StandardButton *add = platform::Children<PlayerNew>::addButton(*dialog);
            return opened(std::move(dialog), add);
        },
        "First name is not valid", false },
    { "Add Practice Card",
        [](QWidget &frame, const GolfFilePtr &file) {
            auto dialog = std::make_unique<PracticeCardNew>(&frame, 0, 0, file);
            StandardButton *add = platform::Children<PracticeCardNew>::addButton(*dialog);
            return opened(std::move(dialog), add);
        },
        "Player is not valid", false },
    { "New Course Card",
        [](QWidget &frame, const GolfFilePtr &file) {
            // The course card needs a course to belong to; front() requires that the society has
            // at least one.
            const GolfCoursePtr course = file->getCourseList()->items().front();
            // Add mode starts from a fresh, empty card, which is why the commit is refused for its
            // card name.
            auto dialog
                = std::make_unique<CourseCardDialog>(&frame, QStringLiteral("New Course Card"), 0, 0, file,
                    course, DialogMode::Add, std::make_shared<GolfCourseCard>(), *file->getCourseCardList());
            StandardButton *add = dialog->getActionButton();
            return opened(std::move(dialog), add);
        },
        "Card Name is not valid", true },
};

} // namespace

TEST(RecordDialogsMoved, ANewRecordRefusedSaysWhyOverItsWindowAndCancelLeavesTheFile)
{
    for (const NewRecordCase &c : newRecordCases) {
        SCOPED_TRACE(c.what);
        // A new society for each case, so that nothing one dialog does can reach the next.
        const GolfFilePtr file = shelltest::smallSociety(QStringLiteral("Club"));
        const QByteArray before = savedBytes(*file);
        // Declared before the dialog and so destroyed after it. A Qt parent deletes its remaining
        // children, which would clash with the unique_ptr that also owns the dialog.
        QWidget frame;
        const Opened dialog = c.open(frame, file);
        dialog.dialog->show();

        QWidget *owner = nullptr;
        // The click is made inside the helper, which passes the message box to the second function
        // and returns the titles met. The box's parent is noted there, while the box is still
        // open.
        const QStringList titles = windowtest::answeringDialogs([&] { dialog.action->click(); },
            [&](QWidget &box) {
                owner = box.parentWidget();
                windowtest::clickButton(box, QStringLiteral("OK"));
            });
        // Comparing the whole list also fails when no message or a second one appears.
        EXPECT_EQ(titles, QStringList { QString::fromLatin1(c.refusal) });
        // The new course card is refused over the frame; the new player and the practice card are
        // refused over their own dialogs.
        EXPECT_EQ(owner, c.overFrame ? &frame : static_cast<QWidget *>(dialog.dialog.get()));
        // A refusal must leave the dialog open, so the entry can be corrected.
        EXPECT_TRUE(dialog.dialog->isVisible());
        EXPECT_EQ(savedBytes(*file), before);

        dialog.cancel->click();
        EXPECT_FALSE(dialog.dialog->isVisible());
        // Rejected is also the result a QDialog starts with, so it is the visibility check above
        // that proves the dialog closed.
        EXPECT_EQ(dialog.dialog->result(), QDialog::Rejected);
        EXPECT_EQ(savedBytes(*file), before);
    }
}

// Runs one existing card through three modes. Amend and Delete accept and return the panel's card;
// View accepts nothing and returns null.
TEST(RecordDialogsMoved, TheCardDialogHandsBackThePanelsCardAndOnlyOnAcceptance)
{
    const GolfFilePtr file = shelltest::smallSociety(QStringLiteral("Club"));
    const GolfCoursePtr course = file->getCourseList()->items().front();
    const GolfCourseCardPtr given = file->getCourseCardList()->items().front();
    const GolfCourseCardList none;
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
        // Compares pointers, not contents: the dialog must return the very object its panel holds.
        EXPECT_EQ(dialog.getCourseCard(),
            platform::Children<CourseCardDialog>::cardDetails(dialog)->getCourseCard());
        EXPECT_NE(dialog.getCourseCard(), given) << "the panel's copy, not the caller's card";
    }
}

// Opens the dialog twice: without a player, where a list box chooses one, and with a player, where
// that list box is absent.
TEST(RecordDialogsMoved, TheHandicapHistoryFollowsThePlayerGivenOrChosen)
{
    const GolfFilePtr file = shelltest::smallSociety(QStringLiteral("Club"));
    const auto &players = file->getPlayerList()->items();
    // Choosing index 1 needs a second player, and so does telling the last player from the first
    // one shown by default.
    ASSERT_GE(players.size(), 2u);
    // Reads the player from the handicap list behind the amendments table, so it shows whose
    // history is loaded, whatever the dialog itself reports.
    const auto historyOf = [](PlayerAmendHandicap &dialog) {
        return platform::Children<PlayerAmendHandicap>::handicapAmendments(dialog)
            ->getHandicapList()
            ->getPlayer();
    };

    // The null player at the end is what makes the dialog offer a choice.
    PlayerAmendHandicap chosen(
        nullptr, QStringLiteral("Amend Player Handicap"), Modal::Modal, 0, 0, file, nullptr);
    StandardPlayerListBoxPanel *choice = platform::Children<PlayerAmendHandicap>::playerSelection(chosen);
    ASSERT_NE(choice, nullptr);
    // One entry for each player and no extra "All" entry, so the box index is also the index into
    // the player list.
    EXPECT_EQ(choice->getNameBox()->count(), int(players.size()));
    // The first player's history is there from the start, before anything is chosen.
    EXPECT_EQ(historyOf(chosen), players.front());
    EXPECT_EQ(chosen.getRecord(), players.front());
    ASSERT_NE(platform::Children<PlayerAmendHandicap>::handicap(chosen), nullptr);
    // A row selected, then another player chosen: his history, nothing selected to act on.
    platform::Children<PlayerAmendHandicap>::handicapAmendments(chosen)->getTable()->selectRow(0);
    // Changing the index in code sends the same Qt signal as a choice by hand, so the dialog's own
    // handling runs.
    choice->getNameBox()->setCurrentIndex(1);
    EXPECT_EQ(historyOf(chosen), players[1]);
    EXPECT_EQ(chosen.getRecord(), players[1]);
    // The row selected above belonged to the first player's history; Amend and Delete must not
    // stay enabled for it after the change.
    EXPECT_FALSE(platform::Children<PlayerAmendHandicap>::amendButton(chosen)->isEnabled());
    EXPECT_FALSE(platform::Children<PlayerAmendHandicap>::deleteButton(chosen)->isEnabled());
    // The dialog has no action of its own.
    EXPECT_EQ(chosen.getActionButton(), nullptr);

    // The last player is given rather than the first, so a dialog that ignored its argument and
    // fell back on the first would fail.
    PlayerAmendHandicap given(
        nullptr, QStringLiteral("Amend Player Handicap"), Modal::Modal, 0, 0, file, players.back());
    EXPECT_EQ(platform::Children<PlayerAmendHandicap>::playerSelection(given), nullptr);
    EXPECT_EQ(historyOf(given), players.back());
    // The figures panel comes with a chosen player only.
    EXPECT_EQ(platform::Children<PlayerAmendHandicap>::handicap(given), nullptr);
}
