// The player screens driven through their widgets, offscreen.

#include "WindowTestSupport.h"

#include "tests/golf/screens/players/PlayerAmendHandicapChildren.h"
#include "tests/golf/screens/players/PlayerFileDialogChildren.h"
#include "tests/golf/screens/players/PlayerNewChildren.h"

#include "Society.h"

#include "golf/print/GolfPrint.h"
#include "golf/print/PrintPageFrame.h"
#include "golf/print/options/PrintKindTable.h"
#include "golf/screens/players/PlayerAmend.h"
#include "golf/screens/players/PlayerAmendHandicap.h"
#include "golf/screens/players/PlayerAmendHandicapRules.h"
#include "golf/screens/players/PlayerDelete.h"
#include "golf/screens/players/PlayerDisplay.h"
#include "golf/screens/players/PlayerNew.h"
#include "golf/screens/players/PlayerPrintOut.h"
#include "golf/screens/players/PrintPlayer.h"
#include "golf/screens/players/StandardAddress.h"
#include "golf/screens/players/StandardHandicapAmendment.h"
#include "golf/screens/players/StandardHandicapChangesTable.h"
#include "golf/screens/players/StandardPlayer.h"
#include "golf/screens/players/StandardPlayerHandicap.h"
#include "golf/shell/GolfFile.h"
#include "golf/stats/HandicapGraph.h"
#include "golf/stats/StandardStatsGraph.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardCheckBox.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTable.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "tests/golf/screens/players/PlayerDisplayChildren.h"
#include "tests/golf/screens/players/PrintPlayerChildren.h"
#include "tests/golf/screens/players/StandardAddressChildren.h"
#include "tests/golf/screens/players/StandardHandicapAmendmentChildren.h"
#include "tests/golf/screens/players/StandardPlayerChildren.h"
#include "tests/golf/screens/players/StandardPlayerHandicapChildren.h"
#include "tests/golf/stats/StandardGraphDialogChildren.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace golf;
using Modal = StandardDialog::Modality;

namespace {

// Shows the dialog without running a loop of its own, so the test keeps control, and waits until
// its window is active, which keyboard focus needs. The function is void because a failed ASSERT
// returns without a value.
void showActive(QWidget &dialog)
{
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

// Types into the field as a user does and leaves it with Tab.
void type(StandardTextField *field, const QString &text)
{
    // Focus moves, and is lost, only in the active window.
    QWidget *window = field->window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    field->setFocus();
    // Typing replaces a selected text. An empty text sends no key, so the field keeps what it
    // holds and just gains and loses focus.
    field->selectAll();
    QTest::keyClicks(field, text);
    // Tab moves the focus on, which is what makes the field commit and reformat its text.
    QTest::keyClick(field, Qt::Key_Tab);
}

void click(QAbstractButton *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// The file saved and read back.
std::unique_ptr<GolfFile> reloaded(GolfFile &file, const QString &path)
{
    // EXPECT and not ASSERT, as a function that returns a value cannot use ASSERT. On a failure
    // the caller still gets a file object, whose contents its own checks then judge.
    const golf::GolfFileOutcome saved = file.save(path);
    EXPECT_TRUE(saved) << saved.detail().toStdString();
    auto loaded = std::make_unique<GolfFile>();
    const golf::GolfFileOutcome opened = loaded->load(path);
    EXPECT_TRUE(opened) << opened.detail().toStdString();
    return loaded;
}

} // namespace

TEST(PlayerScreens, ReturnInTheFirstNameCommitsItAndPressesAdd)
{
    const windowtest::Installation install;
    struct Case
    {
        const char *firstName;
        // The message of a refusal; none where the player is added.
        QStringList boxes;
    };
    const Case cases[] = {
        { "  Bea ", {} },
        { "", { QStringLiteral("First name is not valid") } },
    };
    for (const Case &c : cases) {
        // A new file for each case, so the player counts below start from none.
        const auto file = std::make_shared<GolfFile>(QStringLiteral("Club"));
        PlayerNew dialog(nullptr, QStringLiteral("New Player"), Modal::Modal, 0, 0, file->getPlayerList());
        showActive(dialog);
        StandardPlayer *panel = platform::Children<PlayerNew>::panel(dialog);
        StandardTextField *first = platform::Children<StandardPlayer>::getFirstName(*panel);
        // The surname is committed first, leaving the first name as the one field still open.
        type(platform::Children<StandardPlayer>::getSurname(*panel), QStringLiteral("Cole"));
        // Typed without type(), since its Tab would commit the name. Here Return has to commit the
        // text and press Add in one go.
        first->setFocus();
        QTest::keyClicks(first, QString::fromLatin1(c.firstName));
        // The answer is handed over along with the key press, because a modal box holds up the
        // press until it is closed. The returned texts are the refusal's titles: the message
        // proper for an empty first name is "Please enter a first name".
        const QStringList boxes
            = windowtest::answeringDialogs([&] { QTest::keyClick(first, Qt::Key_Return); },
                [](QWidget &box) { windowtest::clickButton(box, QStringLiteral("OK")); });
        EXPECT_EQ(boxes, c.boxes) << c.firstName;
        if (c.boxes.isEmpty()) {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            ASSERT_EQ(file->getPlayerList()->size(), 1);
            // Bea without blanks shows that the name was trimmed on commit, before the player was
            // added.
            EXPECT_EQ(file->getPlayerList()->get(0)->getFullName(false), QStringLiteral("Bea Cole"));
        } else {
            EXPECT_TRUE(dialog.isVisible()) << "a refusal keeps the dialog and its input";
            EXPECT_EQ(platform::Children<StandardPlayer>::getSurname(*panel)->text(), QStringLiteral("Cole"));
            EXPECT_EQ(file->getPlayerList()->size(), 0);
        }
    }
}

TEST(PlayerScreens, APlayerIsAddedRenamedGivenAResetAndDeletedThroughTheWidgets)
{
    const windowtest::Installation install;
    QTemporaryDir dir;
    const auto file = std::make_shared<GolfFile>(QStringLiteral("Club"));

    {
        // Each dialog lives in a block of its own and is gone before the next step reads the file.
        PlayerNew dialog(nullptr, QStringLiteral("New Player"), Modal::Modal, 0, 0, file->getPlayerList());
        showActive(dialog);
        StandardPlayer *panel = platform::Children<PlayerNew>::panel(dialog);
        // An empty first name is refused with its message; the dialog stays.
        const QStringList boxes
            = windowtest::answeringDialogs([&] { click(platform::Children<PlayerNew>::addButton(dialog)); },
                [](QWidget &box) { windowtest::clickButton(box, QStringLiteral("OK")); });
        EXPECT_EQ(boxes, QStringList { QStringLiteral("First name is not valid") });
        type(platform::Children<StandardPlayer>::getFirstName(*panel), QStringLiteral("  Ann "));
        type(platform::Children<StandardPlayer>::getSurname(*panel), QStringLiteral("Lee"));
        EXPECT_EQ(platform::Children<StandardPlayer>::getFirstName(*panel)->text(), QStringLiteral("Ann"));
        // Clicking the box clears the three card rule, which a new player starts with, and so
        // opens the handicap field. The cleared rule is checked on the stored player further down.
        click(platform::Children<StandardPlayer>::getHcap3Card(*panel));
        EXPECT_TRUE(platform::Children<StandardPlayer>::getHandicap(*panel)->isEnabled());
        // 30 exceeds the upper limit and is cut to 28.0 on leaving the field, so the user sees the
        // limited figure before adding. 12.3 then replaces it.
        type(platform::Children<StandardPlayer>::getHandicap(*panel), QStringLiteral("30"));
        EXPECT_EQ(platform::Children<StandardPlayer>::getHandicap(*panel)->text(), QStringLiteral("28.0"));
        type(platform::Children<StandardPlayer>::getHandicap(*panel), QStringLiteral("12.3"));
        click(platform::Children<PlayerNew>::addButton(dialog));
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    ASSERT_EQ(file->getPlayerList()->size(), 1);
    // The same object is kept through the rest of the test: amending changes this player in place,
    // so his new name is read from the pointer taken here.
    const GolfPlayerPtr ann = file->getPlayerList()->get(0);
    EXPECT_EQ(ann->getFullName(false), QStringLiteral("Ann Lee"));
    EXPECT_EQ(ann->getInitialHcap(), 12.3f);
    EXPECT_FALSE(ann->get3CardRule());

    {
        PlayerAmend dialog(nullptr, QStringLiteral("Amend Player"), Modal::Modal, 0, 0, file, ann);
        showActive(dialog);
        type(platform::Children<StandardPlayer>::getSurname(
                 *platform::Children<PlayerFileDialog>::panel(dialog)),
            QStringLiteral("Leigh"));
        // Only the copy has changed until "Amend".
        EXPECT_EQ(ann->getSurname(), QStringLiteral("Lee"));
        click(dialog.getActionButton());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(ann->getSurname(), QStringLiteral("Leigh"));

    {
        PlayerAmendHandicap dialog(
            nullptr, QStringLiteral("Amend Player Handicap"), Modal::Modal, 0, 0, file, ann);
        showActive(dialog);
        // Nothing is selected in the table yet, so there is no amendment that the button could
        // work on.
        EXPECT_FALSE(platform::Children<PlayerAmendHandicap>::amendButton(dialog)->isEnabled());
        // Add opens the details dialog modally; the second function fills it in and closes it
        // while the click is still being handled.
        const QStringList opened = windowtest::answeringDialogs(
            [&] { click(platform::Children<PlayerAmendHandicap>::addButton(dialog)); },
            [](QWidget &details) {
                // The screen creates the details dialog itself, so its panel is found by type.
                auto *panel = details.findChild<StandardHandicapAmendment *>();
                ASSERT_NE(panel, nullptr);
                type(platform::Children<StandardHandicapAmendment>::getNewHandicapField(*panel),
                    QStringLiteral("16"));
                EXPECT_EQ(platform::Children<StandardHandicapAmendment>::getNewHandicapField(*panel)->text(),
                    QStringLiteral("16.0"));
                windowtest::clickButton(details, QStringLiteral("Add"));
            });
        EXPECT_EQ(opened, QStringList { QStringLiteral("Handicap Amendment Details") });
        StandardHandicapChangesTable *table
            = platform::Children<PlayerAmendHandicap>::handicapAmendments(dialog);
        // Row 0 is the initial handicap and row 1 the new amendment. Asserted, as the lines below
        // read and select row 1.
        ASSERT_EQ(table->getTable()->model()->rowCount(), 2);
        EXPECT_EQ(table->getRules().getValueAt(1, 2), QStringLiteral("Handicap Amendment"));
        // A selected amendment enables Amend and Delete; a cleared selection disables them.
        table->getTable()->selectRow(1);
        EXPECT_TRUE(platform::Children<PlayerAmendHandicap>::amendButton(dialog)->isEnabled());
        table->getTable()->clearSelection();
        EXPECT_FALSE(platform::Children<PlayerAmendHandicap>::amendButton(dialog)->isEnabled());
        EXPECT_FALSE(platform::Children<PlayerAmendHandicap>::deleteButton(dialog)->isEnabled());
    }
    ASSERT_EQ(file->getHandicapResetList()->size(), 1);
    // The reset points at the very player in the list, not at a copy, so a later rename reaches
    // both.
    EXPECT_EQ(file->getHandicapResetList()->get(0)->getPlayer(), ann);

    // Saved before the deletion, while player and reset both exist, to show that the link between
    // them survives the file.
    const auto middle = reloaded(*file, dir.filePath(QStringLiteral("middle.glf")));
    ASSERT_EQ(middle->getPlayerList()->size(), 1);
    EXPECT_EQ(middle->getPlayerList()->get(0)->getFullName(false), QStringLiteral("Ann Leigh"));
    ASSERT_EQ(middle->getHandicapResetList()->size(), 1);
    EXPECT_EQ(middle->getHandicapResetList()->get(0)->getHandicapReset(), 16.0f);
    // One player record, shared by the list and the reset.
    EXPECT_EQ(middle->getHandicapResetList()->get(0)->getPlayer(), middle->getPlayerList()->get(0));

    {
        PlayerDelete dialog(nullptr, QStringLiteral("Delete Player"), Modal::Modal, 0, 0, file, ann);
        showActive(dialog);
        click(dialog.getActionButton());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    const auto last = reloaded(*file, dir.filePath(QStringLiteral("last.glf")));
    EXPECT_EQ(last->getPlayerList()->size(), 0);
    EXPECT_EQ(last->getCardList()->size(), 0);
    // His reset went with him.
    EXPECT_EQ(last->getHandicapResetList()->size(), 0);
}

// A loaded file may hold a player without an address: his panels show empty
// texts, and what the user types makes him one.
TEST(PlayerScreens, ThePlayerDialogsButtonsStandClearBelowThePlayerFrame)
{
    const auto file = std::make_shared<GolfFile>(QStringLiteral("Club"));
    const auto ann = std::make_shared<GolfPlayer>();
    ann->setFirstName(QStringLiteral("Ann"));
    ann->setSurname(QStringLiteral("Archer"));
    file->getPlayerList()->add(ann);
    // The dialogs are not shown: their constructors already place the children, and that placement
    // is measured here.
    PlayerNew add(nullptr, QStringLiteral("New Player"), Modal::Modal, 0, 0, file->getPlayerList());
    PlayerAmend amend(nullptr, QStringLiteral("Amend Player"), Modal::Modal, 0, 0, file, nullptr);
    PlayerDelete remove(nullptr, QStringLiteral("Delete Player"), Modal::Modal, 0, 0, file, ann);
    struct Case
    {
        const char *dialog;
        const StandardPlayer *panel;
        const StandardButton *action;
        const StandardButton *cancel;
    };
    const Case cases[] = {
        { "New Player", platform::Children<PlayerNew>::panel(add),
            platform::Children<PlayerNew>::addButton(add), platform::Children<PlayerNew>::cancelButton(add) },
        { "Amend Player", platform::Children<PlayerFileDialog>::panel(amend), amend.getActionButton(),
            amend.getCancelButton() },
        { "Delete Player", platform::Children<PlayerFileDialog>::panel(remove), remove.getActionButton(),
            remove.getCancelButton() },
    };
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a panel at y 10 with
    // height 100 ends at 109, and the button then belongs at 130. These coordinates are relative
    // to the parent, so the sum is right as long as panel and buttons share one.
    for (const Case &c : cases) {
        // The forms' 20 pixels between the player frame and the buttons.
        EXPECT_EQ(c.action->y() - (c.panel->geometry().bottom() + 1), 20) << c.dialog;
        EXPECT_EQ(c.cancel->y(), c.action->y()) << c.dialog;
        // The button's lower edge must lie within the window, or the dialog would cut it off.
        EXPECT_LE(c.action->geometry().bottom(), c.action->window()->height()) << c.dialog;
    }
}

TEST(PlayerScreens, APlayerWithoutAnAddressShowsItEmptyAndGetsOneWhenTypedInto)
{
    const windowtest::Installation install;
    QTemporaryDir dir;
    GolfFile written(QStringLiteral("Club"));
    for (const char *first : { "Ann", "Bob" }) {
        auto player = std::make_shared<GolfPlayer>();
        player->setFirstName(QString::fromLatin1(first));
        player->setSurname(QStringLiteral("Lee"));
        // Clears the address explicitly, so the player is written without one whatever a new
        // player starts with.
        player->setPlayerAddress(nullptr);
        written.getPlayerList()->add(player);
    }
    // Goes through a saved file, so the missing address is one that loading leaves missing, not
    // merely one set in memory.
    const GolfFilePtr file = reloaded(written, dir.filePath(QStringLiteral("first.glf")));
    const GolfPlayerPtr ann = file->getPlayerList()->get(0);
    const GolfPlayerPtr bob = file->getPlayerList()->get(1);
    ASSERT_EQ(ann->getPlayerAddress(), nullptr);

    for (const StandardPlayer::Mode mode :
        { StandardPlayer::Mode::View, StandardPlayer::Mode::Delete, StandardPlayer::Mode::Print }) {
        // Built without a parent, on the stack, and given the player afterwards. changePlayer()
        // has to cope with the null address, and the fields then read as empty text.
        StandardPlayer panel(mode, nullptr);
        panel.changePlayer(*ann);
        EXPECT_EQ(platform::Children<StandardPlayer>::getTelephone(panel)->text(), QString());
        EXPECT_EQ(platform::Children<golf::StandardAddress>::getLine(
                      *platform::Children<golf::StandardPlayer>::getAddress(panel), 1)
                      ->text(),
            QString());
    }
    {
        // Leaving the fields untouched makes no address.
        PlayerAmend dialog(nullptr, QStringLiteral("Amend Player"), Modal::Modal, 0, 0, file, bob);
        showActive(dialog);
        StandardPlayer *panel = platform::Children<PlayerFileDialog>::panel(dialog);
        // type() with no text focuses the field and leaves it, so its commit runs with nothing
        // entered. Neither that nor the empty address line may create an address for Bob.
        type(platform::Children<StandardPlayer>::getEmail(*panel), QString());
        type(platform::Children<golf::StandardAddress>::getLine(
                 *platform::Children<golf::StandardPlayer>::getAddress(*panel), 2),
            QString());
        click(dialog.getActionButton());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(bob->getPlayerAddress(), nullptr);
    {
        PlayerAmend dialog(nullptr, QStringLiteral("Amend Player"), Modal::Modal, 0, 0, file, ann);
        showActive(dialog);
        StandardPlayer *panel = platform::Children<PlayerFileDialog>::panel(dialog);
        EXPECT_EQ(platform::Children<StandardPlayer>::getEmail(*panel)->text(), QString());
        type(platform::Children<golf::StandardAddress>::getLine(
                 *platform::Children<golf::StandardPlayer>::getAddress(*panel), 1),
            QStringLiteral("1 High Street"));
        type(platform::Children<StandardPlayer>::getTelephone(*panel), QStringLiteral("01632 960001"));
        type(platform::Children<StandardAddress>::getAddressPC(
                 *platform::Children<golf::StandardPlayer>::getAddress(*panel)),
            QStringLiteral("B10 0CD"));
        EXPECT_EQ(platform::Children<golf::StandardAddress>::getLine(
                      *platform::Children<golf::StandardPlayer>::getAddress(*panel), 1)
                      ->text(),
            QStringLiteral("1 High Street"));
        EXPECT_EQ(ann->getPlayerAddress(), nullptr) << "only the copy has changed";
        click(dialog.getActionButton());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    const auto loaded = reloaded(*file, dir.filePath(QStringLiteral("again.glf")));
    const AddressPtr address = loaded->getPlayerList()->get(0)->getPlayerAddress();
    ASSERT_NE(address, nullptr);
    EXPECT_EQ(address->getAddress(1), QStringLiteral("1 High Street"));
    EXPECT_EQ(address->getTelephone(), QStringLiteral("01632 960001"));
    EXPECT_EQ(address->getPC(), QStringLiteral("B10 0CD"));
    // Bob's missing address survives a second save and load too, next to a player who has one.
    EXPECT_EQ(loaded->getPlayerList()->get(1)->getPlayerAddress(), nullptr);
}

TEST(PlayerScreens, CancellingAnAmendmentLeavesTheResetsAsTheyWere)
{
    const windowtest::Installation install;
    const auto file = std::make_shared<GolfFile>(QStringLiteral("Club"));
    auto ann = std::make_shared<GolfPlayer>();
    ann->setFirstName(QStringLiteral("Ann"));
    ann->setSurname(QStringLiteral("Lee"));
    file->getPlayerList()->add(ann);
    // No player is passed. The single row further down is an initial handicap, so the dialog took
    // the list's one player by itself.
    PlayerAmendHandicap dialog(
        nullptr, QStringLiteral("Amend Player Handicap"), Modal::Modal, 0, 0, file, nullptr);
    showActive(dialog);
    windowtest::answeringDialogs([&] { click(platform::Children<PlayerAmendHandicap>::addButton(dialog)); },
        [](QWidget &details) { windowtest::clickButton(details, QStringLiteral("Cancel")); });
    EXPECT_EQ(file->getHandicapResetList()->size(), 0);
    // One row, the initial handicap: no trace of the cancelled amendment is left in the table.
    EXPECT_EQ(
        platform::Children<PlayerAmendHandicap>::handicapAmendments(dialog)->getTable()->model()->rowCount(),
        1);
    EXPECT_NE(platform::Children<PlayerAmendHandicap>::handicap(dialog), nullptr);
}

// Each amendment dialog, given a new figure and then cancelled, leaves the
// saved file byte for byte as it was; confirmed, the file changes.
TEST(PlayerScreens, AnAmendmentDialogChangesTheFileOnlyOnItsButton)
{
    const windowtest::Installation install;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Saved.glf"));
    // Saves the file and returns the bytes written. The same path serves for each call, and the
    // comparison relies on an unchanged file giving the same bytes when saved again.
    const auto savedBytes = [&](GolfFile &file) {
        const golf::GolfFileOutcome written = file.save(path);
        EXPECT_TRUE(written) << written.detail().toStdString();
        QFile saved(path);
        EXPECT_TRUE(saved.open(QIODevice::ReadOnly));
        return saved.readAll();
    };
    // Each run starts with one stored reset. resetsAfter counts those left when confirmed: Add
    // makes 2, Amend keeps 1, Delete leaves 0. onReset tells whether a row must be selected first,
    // and typed whether a new figure is entered.
    const struct
    {
        const char *what;
        QString button;
        bool onReset;
        bool typed;
        int resetsAfter;
    } cases[] = {
        { "add", QStringLiteral("Add"), false, true, 2 },
        { "amend", QStringLiteral("Amend"), true, true, 1 },
        { "delete", QStringLiteral("Delete"), true, false, 0 },
    };
    for (const auto &c : cases) {
        for (const bool confirmed : { false, true }) {
            SCOPED_TRACE(std::string(c.what) + (confirmed ? " confirmed" : " cancelled"));
            const auto file = std::make_shared<GolfFile>(QStringLiteral("Club"));
            auto ann = std::make_shared<GolfPlayer>();
            ann->setFirstName(QStringLiteral("Ann"));
            ann->setSurname(QStringLiteral("Lee"));
            file->getPlayerList()->add(ann);
            // Stores the reset through the rules and not through the dialog, so the starting state
            // does not depend on the widgets under test.
            const auto engine = PlayerAmendHandicapRules::engineFor(*file, ann);
            const GolfHandicapResetPtr stored = PlayerAmendHandicapRules::newReset(*engine);
            stored->setHandicapReset(12.0f);
            PlayerAmendHandicapRules::addReset(*file, ann, stored);
            // Taken before the dialog exists, so that a change made by merely opening it would
            // also be noticed.
            const QByteArray before = savedBytes(*file);

            PlayerAmendHandicap dialog(
                nullptr, QStringLiteral("Amend Player Handicap"), Modal::Modal, 0, 0, file, ann);
            showActive(dialog);
            // Amend and Delete are disabled until an amendment is selected. That is row 1, since
            // row 0 holds the initial handicap.
            if (c.onReset)
                platform::Children<PlayerAmendHandicap>::handicapAmendments(dialog)->getTable()->selectRow(1);
            // The button that opens the details and the one that confirms them bear the same
            // label, so c.button serves for both.
            QAbstractButton *opener = c.button == QStringLiteral("Add")
                ? platform::Children<PlayerAmendHandicap>::addButton(dialog)
                : c.button == QStringLiteral("Amend")
                ? platform::Children<PlayerAmendHandicap>::amendButton(dialog)
                : platform::Children<PlayerAmendHandicap>::deleteButton(dialog);
            // A click on a disabled button would open no dialog, so this is settled first.
            ASSERT_TRUE(opener->isEnabled());
            const QStringList opened = windowtest::answeringDialogs([&] { click(opener); },
                [&](QWidget &details) {
                    // The figure is typed in the cancelled runs as well, to show that Cancel
                    // discards a real change.
                    if (c.typed)
                        type(platform::Children<StandardHandicapAmendment>::getNewHandicapField(
                                 *details.findChild<StandardHandicapAmendment *>()),
                            QStringLiteral("20"));
                    windowtest::clickButton(details, confirmed ? c.button : QStringLiteral("Cancel"));
                });
            EXPECT_EQ(opened, QStringList { QStringLiteral("Handicap Amendment Details") });
            EXPECT_EQ(file->getHandicapResetList()->size(), confirmed ? c.resetsAfter : 1);
            // Amend writes into the stored object, so 20 is seen through this pointer. After
            // Delete the pointer still keeps the object alive, with its 12.
            EXPECT_EQ(
                stored->getHandicapReset(), confirmed && c.button == QStringLiteral("Amend") ? 20.0f : 12.0f);
            // One check covers both directions: the bytes are equal when cancelled and different
            // when confirmed.
            EXPECT_EQ(savedBytes(*file) == before, !confirmed);
        }
    }
}

TEST(PlayerScreens, APlayerPrintsOnePlayerStatsPageOfHisDetailsAndHandicap)
{
    const windowtest::Installation install;
    const auto file = shelltest::smallSociety(QStringLiteral("Print"));
    const GolfPlayerPtr player = file->getPlayerList()->get(0);
    PrintKindTable table;
    PlayerPrintOut::addKinds(table);
    const PrintObject printObject(player);
    // A player offers one kind of print, and find() below takes it by that same name.
    EXPECT_EQ(table.kindsFor(printObject), QStringList { QStringLiteral("Print Player Statistics") });
    const PrintKindTable::Kind *kind = table.find(printObject, QStringLiteral("Print Player Statistics"));
    ASSERT_NE(kind, nullptr);
    // build() gives null without a file, so a caller has to check the job before using it.
    EXPECT_EQ(kind->build(printObject, nullptr), nullptr);
    const auto job = kind->build(printObject, file.get());
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->getJobName(), QStringLiteral("Fairvale"));
    ASSERT_EQ(job->pageCount(), 1);
    const auto frame = job->frame(0);
    EXPECT_EQ(frame->title(), QStringLiteral("Player Stats"));
    auto *page = frame->findChild<PrintPlayer *>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(platform::Children<StandardPlayer>::getPlayerNameDisplay(
                  *platform::Children<golf::PrintPlayer>::getPlayerDetails(*page))
                  ->text(),
        player->getFullName(false));
    // The expected figure comes from a new engine, read at the moment the printed panel itself
    // used. A clock read here would be a different instant.
    const auto engine = PlayerAmendHandicapRules::engineFor(*file, player);
    EXPECT_EQ(platform::Children<StandardPlayerHandicap>::getHcapCurr(
                  *platform::Children<golf::PrintPlayer>::getHandicap(*page))
                  ->text()
                  .toFloat(),
        engine->getFloatHandicap(platform::Children<golf::PrintPlayer>::getHandicap(*page)->getNow()));
}

TEST(PlayerScreens, HandicapDetailsOpenTheHandicapGraphOnScreenOnly)
{
    const windowtest::Installation install;
    const GolfFilePtr file = shelltest::smallSociety(QStringLiteral("Graph"));
    const GolfPlayerPtr player = file->getPlayerList()->get(0);
    // Declared before the display, which is its child. The display is thus destroyed first and
    // leaves its parent; in the opposite order the frame would try to delete a child on the stack.
    QWidget frame;
    PlayerDisplay display(&frame, 10, 20, player, file);
    StandardPlayerHandicap *handicap = platform::Children<golf::PlayerDisplay>::getHandicap(display);
    // Asserted since the button may be missing: the printed panel at the end has none.
    ASSERT_NE(platform::Children<StandardPlayerHandicap>::getGraphButton(*handicap), nullptr);
    EXPECT_EQ(platform::Children<StandardPlayerHandicap>::getGraphButton(*handicap)->text(),
        QStringLiteral("Graph"));
    // The small button keeps the height of its font.
    EXPECT_EQ(platform::Children<StandardPlayerHandicap>::getGraphButton(*handicap)->pos(), QPoint(185, 25));
    EXPECT_EQ(platform::Children<StandardPlayerHandicap>::getGraphButton(*handicap)->width(), 50);
    // The dialog is built and handed over without being shown, so lines, titles and colours can be
    // read from it directly.
    const auto dialog = handicap->graphDialog();
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Player Handicap Graph"));
    // The size is asserted before the lines are read by index: 0 is the handicap, 1 the gross
    // score.
    ASSERT_EQ(dialog->getGraphLines().size(), 2);
    EXPECT_EQ(dialog->getGraphLines()[0]->getName(), QStringLiteral("Handicap"));
    EXPECT_EQ(dialog->getGraphLines()[1]->getName(), QStringLiteral("Gross Round Score"));
    EXPECT_EQ(platform::Children<StandardGraphDialog>::getStatsPanel(*dialog)->getTitle(),
        "Handicap Graph For " + player->getFullName(false));
    EXPECT_EQ(dialog->getGraphLines()[0]->getLineColor(), StandardApplicationSkin::GRAPHLINE1COLOR.rgba());
    const auto engine = PlayerAmendHandicapRules::engineFor(*file, player);
    // The score line has one point for each card that the engine lists for graphs.
    EXPECT_EQ(dialog->getGraphLines()[1]->getPlots()->size(), engine->getCardGraphList()->size());

    // Built from player and file alone, with no parent: this is the panel for paper, and its graph
    // button is null, so code that uses the button has to check first.
    const StandardPlayerHandicap printed(player, *file);
    EXPECT_EQ(platform::Children<StandardPlayerHandicap>::getGraphButton(printed), nullptr);
}
