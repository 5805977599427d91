// The stroke-play entries of the tree's pop-up menus, its double click on a
// card, View > Competitions and the diary's competition rows, driven through
// the main window over a society the reference classes wrote.

#include "WindowTestSupport.h"

#include "tests/golf/screens/cards/PracticeCardSelectionChildren.h"

#include "golf/competitions/CompetitionAmend.h"
#include "golf/competitions/CompetitionScoreCardAmend.h"
#include "golf/competitions/CompetitionScoreCardDelete.h"
#include "golf/competitions/CompetitionScoreCardView.h"
#include "golf/competitions/CompetitionView.h"
#include "golf/competitions/CompetitionsView.h"
#include "golf/competitions/CompetitionsViewTable.h"
#include "golf/competitions/StandardCompetition.h"
#include "golf/competitions/matchplay/MatchPlayCompetitionView.h"
#include "golf/model/GolfCard.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/model/GolfPlayer.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/screens/cards/PracticeCardAmend.h"
#include "golf/screens/cards/PracticeCardDelete.h"
#include "golf/screens/cards/StandardCardListBox.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/tree/StandardTree.h"
#include "golf/ui/widgets/StandardTabbedPane.h"
#include "golf/ui/widgets/StandardTable.h"
#include "golf/window/PopupMenuRules.h"
#include "golf/window/StandardDiaryMainEntry.h"
#include "tests/golf/competitions/CompetitionsViewChildren.h"
#include "tests/golf/competitions/CompetitionsViewTableChildren.h"
#include "tests/golf/competitions/StandardCompetitionChildren.h"
#include "tests/golf/ui/dialogs/ModalAnswers.h"
#include "tests/golf/window/MainAppWindowChildren.h"

#include <QApplication>
#include <QDateTime>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace golf;

namespace competitionpopupstest {

using Find = windowtest::FindNode;
using windowtest::findNode;

// Compares by identity, so a different card with equal scores does not match. The card must not be
// null, because a row holding another kind of record gives null from the cast and would then count
// as a match.
bool holdsCard(const StandardTreeNode &node, const GolfCardPtr &card)
{
    return node.getUserObject().as<GolfCard>() == card;
}

// A practice card is one in the file's own card list; a competitor's card sits in the card list of
// its competition instead. The search compares pointers, so it asks about this very object.
bool isPractice(const GolfFile &file, const GolfCardPtr &card)
{
    const auto &cards = file.getCardList()->items();
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// The main window with the reference society open and shown.
class Window : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so the tests may dereference the file
    // and the tree without checking them again.
    void SetUp() override
    {
        windowtest::openJdkSociety(window, install.path(QString()));
        ASSERT_NE(file(), nullptr);
        ASSERT_NE(platform::Children<MainAppWindow>::getMainTree(window), nullptr);
    }

    const GolfFilePtr &file() const { return window.getCurrentFile(); }
    // Asks the window for its tree at each call instead of keeping the model, so a search made
    // after a command looks at what the tree holds by then.
    StandardTreeModel *model() const
    {
        return platform::Children<MainAppWindow>::getMainTree(window)->getTreeModel();
    }

    // Searches from the root and gives null when no row fits. The tests use that null as proof
    // that a deleted card has left the tree.
    const StandardTreeNode *node(const Find &wanted) const { return findNode(*model()->getRoot(), wanted); }

    // The entries of the row's pop-up menu, and the chosen one triggered
    // with its dialogs answered; the dialogs' titles.
    QStringList popupEntries(const StandardTreeNode *row)
    {
        // A row without a menu gives an empty list rather than a failure, so a test can compare
        // the entries directly.
        const std::unique_ptr<QMenu> popup = popupAt(row);
        QStringList entries;
        if (popup) {
            for (QAction *action : popup->actions())
                entries << action->text();
        }
        return entries;
    }

    // A missing menu or entry is reported with ADD_FAILURE and an empty list, because the ASSERT
    // macros cannot be used in a function that returns a value. The caller's comparison of titles
    // then fails as well.
    QStringList choose(
        const StandardTreeNode *row, const QString &entry, const std::function<void(QWidget &)> &answer)
    {
        // Holds the menu until the function returns, so its actions are still alive while the
        // triggered one runs its dialogs.
        const std::unique_ptr<QMenu> popup = popupAt(row);
        if (!popup) {
            ADD_FAILURE() << "no pop-up menu";
            return {};
        }
        for (QAction *action : popup->actions()) {
            // The text must match exactly. Returning from inside the loop means that one action is
            // triggered at most, and the loop does not go on over a menu whose command has already
            // changed the file.
            if (action->text() == entry)
                return windowtest::answeringDialogs([&] { action->trigger(); }, answer);
        }
        ADD_FAILURE() << "no entry " << entry.toStdString();
        return {};
    }

    // Opens the menu by position, as a click would, so the lookup from point to row is exercised
    // too. The caller owns the menu, and null means that there is no row or no menu for it.
    std::unique_ptr<QMenu> popupAt(const StandardTreeNode *row)
    {
        if (!row)
            return nullptr;
        StandardTree *tree = platform::Children<MainAppWindow>::getMainTree(window);
        const QModelIndex index = model()->indexOf(row);
        // The rectangle of a row depends on the current scroll position and layout. The row is
        // therefore brought into view and pending events are handled before its centre is taken;
        // otherwise the point could miss the row.
        tree->scrollTo(index);
        QApplication::processEvents();
        return window.popupMenuAt(tree->visualRect(index).center());
    }

    // A competitor's card of an open competition, and a practice card, with
    // their rows.
    GolfCardPtr openCompetitionCard() const
    {
        // Takes the first card of the first open competition that has any. Closed competitions and
        // those without cards are passed over, and null is the result if none is left, which the
        // callers assert against.
        for (const GolfCompetitionPtr &competition : file()->getCompetitionList()->items()) {
            if (!competition->isClosed() && competition->getCompCardsList()->size() > 0)
                return competition->getCompCardsList()->get(0);
        }
        return nullptr;
    }

    windowtest::Installation install;
    windowtest::ScriptedWindow window;
};

} // namespace competitionpopupstest

using namespace competitionpopupstest;

using CompetitionPopups = Window;

TEST_F(CompetitionPopups, ViewStrokePlayCompetitionShowsItsStandingsAndLeavesTheFileUnchanged)
{
    // Both passes share one window and file, so the check for an unchanged file in the second pass
    // covers the first view as well.
    for (const bool closed : { true, false }) {
        SCOPED_TRACE(closed ? "closed" : "open");
        // Rows that hold something other than a stroke-play competition give null here and are
        // skipped before the closed state is read.
        const StandardTreeNode *row = node([closed](const StandardTreeNode &n) {
            const GolfCompetitionPtr c = n.getUserObject().as<GolfCompetition>();
            return c && c->isClosed() == closed;
        });
        ASSERT_NE(row, nullptr);
        const GolfCompetitionPtr competition = row->getUserObject().as<GolfCompetition>();
        // The full menu is compared for the closed competition, where viewing is the sole entry.
        // For the open one the test just needs the entry to exist, which choose checks.
        if (closed)
            EXPECT_EQ(popupEntries(row), QStringList { QStringLiteral("View Stroke Play Competition") });
        // Both start at the value that fails the checks below, so a dialog of another type with
        // the same title cannot pass unnoticed.
        GolfCompetitionPtr shown;
        bool chooser = true;
        EXPECT_EQ(choose(row, QStringLiteral("View Stroke Play Competition"),
                      [&](QWidget &dialog) {
                          // The state is copied out while the dialog is still open, since it may
                          // no longer exist once choose has returned.
                          if (auto *view = qobject_cast<CompetitionView *>(&dialog)) {
                              shown = view->getShownCompetition();
                              chooser = view->getChooser() != nullptr;
                          }
                          dialog.close();
                      }),
            QStringList { QStringLiteral("View Competition") });
        EXPECT_EQ(shown, competition);
        EXPECT_FALSE(chooser);
        EXPECT_FALSE(file()->hasChanged()) << "a view changes nothing";
    }
}

TEST_F(CompetitionPopups, DeleteCardOnAPracticeCardRemovesItFromTheFile)
{
    // This pointer keeps the card alive after its removal, so the later comparisons by address
    // cannot hit a new card that took over the same memory.
    const GolfCardPtr practice = file()->getCardList()->get(0);
    const StandardTreeNode *row = node([&](const StandardTreeNode &n) { return holdsCard(n, practice); });
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(popupEntries(row),
        (QStringList {
            QStringLiteral("Amend Card"), QStringLiteral("Delete Card"), QStringLiteral("View Card") }));
    const int before = file()->getCardList()->size();

    GolfCardPtr chosen;
    EXPECT_EQ(choose(row, QStringLiteral("Delete Card"),
                  [&](QWidget &dialog) {
                      // The selection is read before the click on Delete, because the click
                      // carries out the removal and ends the dialog.
                      if (auto *remove = qobject_cast<PracticeCardDelete *>(&dialog))
                          chosen = platform::Children<PracticeCardSelection>::cardSelection(*remove)
                                       ->getSelectedCard();
                      windowtest::clickButton(dialog, QStringLiteral("Delete"));
                  }),
        QStringList { QStringLiteral("Delete Practice Card") });
    EXPECT_EQ(chosen, practice) << "the dialog opens on the card of the row";
    EXPECT_TRUE(file()->hasChanged());
    // Three separate effects are checked: the list is one shorter, the missing card is the chosen
    // one and not a neighbour, and the tree was refreshed to match.
    EXPECT_EQ(file()->getCardList()->size(), before - 1);
    EXPECT_FALSE(isPractice(*file(), practice));
    EXPECT_EQ(node([&](const StandardTreeNode &n) { return holdsCard(n, practice); }), nullptr)
        << "the tree no longer shows the card";
}

TEST_F(CompetitionPopups, AmendCardOnAPracticeCardOpensThePracticeAmendOnThatCard)
{
    // Uses the second card, so a dialog that simply opened on the first card of the list would
    // fail the check of the selection.
    const GolfCardPtr practice = file()->getCardList()->get(1);
    const StandardTreeNode *row = node([&](const StandardTreeNode &n) { return holdsCard(n, practice); });
    ASSERT_NE(row, nullptr);
    GolfCardPtr chosen;
    EXPECT_EQ(
        choose(row, QStringLiteral("Amend Card"),
            [&](QWidget &dialog) {
                if (auto *amend = qobject_cast<PracticeCardAmend *>(&dialog))
                    chosen
                        = platform::Children<PracticeCardSelection>::cardSelection(*amend)->getSelectedCard();
                windowtest::clickButton(dialog, QStringLiteral("Cancel"));
            }),
        QStringList { QStringLiteral("Amend Practice Card") });
    EXPECT_EQ(chosen, practice);
    // The dialog was cancelled, yet the file counts as changed, because the mark is set before the
    // dialog opens and Cancel does not take it back. The card itself must still be in the list.
    EXPECT_TRUE(file()->hasChanged()) << "Amend marks the file changed before its dialog";
    EXPECT_TRUE(isPractice(*file(), practice));
}

// Runs view, amend and delete on one card, and the order matters. The view comes first because it
// expects an unchanged file, which Amend then marks as changed; the deletion comes last because it
// removes the row the other two need.
TEST_F(CompetitionPopups, TheCardEntriesOfACompetitorsCardOpenTheCompetitionCardDialogs)
{
    const GolfCardPtr card = openCompetitionCard();
    ASSERT_NE(card, nullptr);
    const StandardTreeNode *row = node([&](const StandardTreeNode &n) { return holdsCard(n, card); });
    ASSERT_NE(row, nullptr);
    // Found through the reference stored in the card, which is what the amend dialog's competition
    // is compared with further down.
    const GolfCompetitionPtr competition
        = file()->getCompetitionList()->getCompetition(card->getCompetitionRef());

    bool viewed = false;
    EXPECT_EQ(choose(row, QStringLiteral("View Card"),
                  [&](QWidget &dialog) {
                      // The title alone would not prove the type of the dialog, so the cast is
                      // recorded and checked after the dialog has closed.
                      viewed = qobject_cast<CompetitionScoreCardView *>(&dialog) != nullptr;
                      dialog.close();
                  }),
        QStringList { QStringLiteral("View Competition Card") });
    EXPECT_TRUE(viewed);
    EXPECT_FALSE(file()->hasChanged());

    GolfCompetitionPtr amendedIn;
    EXPECT_EQ(choose(row, QStringLiteral("Amend Card"),
                  [&](QWidget &dialog) {
                      if (auto *amend = qobject_cast<CompetitionScoreCardAmend *>(&dialog)) {
                          EXPECT_EQ(amend->getCard(), card);
                          amendedIn = amend->getCompetition();
                      }
                      windowtest::clickButton(dialog, QStringLiteral("Cancel"));
                  }),
        QStringList { QStringLiteral("Amend Competition Card") });
    EXPECT_EQ(amendedIn, competition);
    EXPECT_TRUE(file()->hasChanged());

    // Counted after the cancelled amendment and right before the deletion, so the difference of
    // one belongs to the deletion alone.
    const int before = competition->getCompCardsList()->size();
    EXPECT_EQ(choose(row, QStringLiteral("Delete Card"),
                  [&](QWidget &dialog) {
                      EXPECT_NE(qobject_cast<CompetitionScoreCardDelete *>(&dialog), nullptr);
                      windowtest::clickButton(dialog, QStringLiteral("Delete"));
                  }),
        QStringList { QStringLiteral("Delete Competition Card") });
    EXPECT_EQ(competition->getCompCardsList()->size(), before - 1);
    EXPECT_EQ(node([&](const StandardTreeNode &n) { return holdsCard(n, card); }), nullptr);
}

TEST_F(CompetitionPopups, ACardWhoseCompetitionIsGoneIsShownButNotChanged)
{
    const GolfCardPtr card = openCompetitionCard();
    ASSERT_NE(card, nullptr);
    const StandardTreeNode *row = node([&](const StandardTreeNode &n) { return holdsCard(n, card); });
    ASSERT_NE(row, nullptr);
    // Must be fetched before the reference is overwritten below, since the same lookup would no
    // longer lead to this competition afterwards.
    const GolfCompetitionPtr competition
        = file()->getCompetitionList()->getCompetition(card->getCompetitionRef());
    // Only the reference changes: the card stays in the competition's list and its row stays in
    // the tree, so the menu can still be opened on it.
    card->setCompetitionRef(QStringLiteral("Gone Cup"));
    const int before = competition->getCompCardsList()->size();

    EXPECT_EQ(choose(row, QStringLiteral("View Card"), [](QWidget &dialog) { dialog.close(); }),
        QStringList { QStringLiteral("View Competition Card") });
    for (const char *entry : { "Amend Card", "Delete Card" }) {
        SCOPED_TRACE(entry);
        // The first word of the entry is also the label of the button that commits: "Amend Card"
        // gives "Amend" and "Delete Card" gives "Delete".
        const QString commit = QString::fromLatin1(entry).section(QLatin1Char(' '), 0, 0);
        QStringList messages;
        choose(row, QString::fromLatin1(entry), [&](QWidget &dialog) {
            // The message box opens inside the click and blocks it, so it needs an answering loop
            // of its own within the answer to the outer dialog. The outer dialog is closed
            // afterwards so that choose can return.
            messages = modalanswers::answering([&] { windowtest::clickButton(dialog, commit); },
                [](QWidget &box) { windowtest::clickButton(box, QStringLiteral("OK")); });
            dialog.close();
        });
        EXPECT_EQ(messages, QStringList { QStringLiteral("Competition not found") });
    }
    // Neither attempt may have had an effect: the competition keeps its number of cards and the
    // card keeps its dangling reference.
    EXPECT_EQ(competition->getCompCardsList()->size(), before);
    EXPECT_EQ(card->getCompetitionRef(), QStringLiteral("Gone Cup"));
}

TEST_F(CompetitionPopups, ADoubleClickOnAPracticeCardOpensTheCompetitionCardView)
{
    const GolfCardPtr practice = file()->getCardList()->get(0);
    const StandardTreeNode *row = node([&](const StandardTreeNode &n) { return holdsCard(n, practice); });
    ASSERT_NE(row, nullptr);
    bool competitionView = false;
    // Calls the window's handler directly with the row's index, so no mouse event is simulated.
    // The double click leads to the competition card view even though the card is a practice card.
    EXPECT_EQ(windowtest::answeringDialogs([&] { window.tree_mouseClicked(model()->indexOf(row)); },
                  [&](QWidget &dialog) {
                      competitionView = qobject_cast<CompetitionScoreCardView *>(&dialog) != nullptr;
                      dialog.close();
                  }),
        QStringList { QStringLiteral("View Competition Card") });
    EXPECT_TRUE(competitionView);
    EXPECT_FALSE(file()->hasChanged());
}

TEST_F(CompetitionPopups, AmendCompetitorsOpensTheEditorOfTheListsCompetitionOnItsCompetitors)
{
    // The row holds a list of players, not a competition. The list is traced back to its
    // competition through the file, and lists that belong to none, or to a closed one, are passed
    // over.
    const StandardTreeNode *row = node([&](const StandardTreeNode &n) {
        const GolfPlayerListPtr list = n.getUserObject().as<GolfPlayerList>();
        const GolfCompetitionPtr c = list ? list->getCompetition(*file()->getCompetitionList()) : nullptr;
        return c && !c->isClosed();
    });
    ASSERT_NE(row, nullptr);
    // Looked up again because the predicate above yields just the row; this is the competition the
    // editor is expected to open.
    const GolfCompetitionPtr competition
        = row->getUserObject().as<GolfPlayerList>()->getCompetition(*file()->getCompetitionList());
    GolfCompetitionPtr edited;
    QString tab;
    EXPECT_EQ(choose(row, QStringLiteral("Amend Competitors"),
                  [&](QWidget &dialog) {
                      if (auto *amend = qobject_cast<CompetitionAmend *>(&dialog)) {
                          edited = amend->getAmendedCompetition();
                          // The tab is read before Cancel is clicked, while the editor still
                          // exists. Its text is compared rather than its index, so reordering the
                          // tabs does not break the test.
                          const StandardTabbedPane *tabs
                              = platform::Children<StandardCompetition>::tabbedPane(*amend->getEditor());
                          tab = tabs->tabText(tabs->currentIndex());
                      }
                      windowtest::clickButton(dialog, QStringLiteral("Cancel"));
                  }),
        QStringList { QStringLiteral("Amend Competition") });
    EXPECT_EQ(edited, competition);
    EXPECT_EQ(tab, QStringLiteral("Competitors"));
    EXPECT_TRUE(file()->hasChanged());
}

TEST_F(CompetitionPopups, ViewCompetitionsListsEveryCompetitionAndChangesNothing)
{
    // Starts at -1, a count no table can have, so a dialog of the wrong type fails even if the
    // file held no competitions.
    int rows = -1;
    EXPECT_EQ(windowtest::answeringDialogs(
                  [&] {
                      platform::Children<golf::MainAppWindow>::action(window, MenuEntry::CompetitionsView)
                          ->trigger();
                  },
                  [&](QWidget &dialog) {
                      if (auto *view = qobject_cast<CompetitionsView *>(&dialog))
                          rows = platform::Children<CompetitionsViewTable>::table(
                              *platform::Children<CompetitionsView>::table(*view))
                                     ->model()
                                     ->rowCount();
                      dialog.close();
                  }),
        QStringList { QStringLiteral("View Competitions") });
    // Stroke-play and match-play competitions share one table: with three of the first kind and
    // two of the second, five rows are expected.
    EXPECT_EQ(rows, file()->getCompetitionList()->size() + file()->getMatchPlayCompetitionList()->size());
    EXPECT_FALSE(file()->hasChanged());
}

TEST_F(CompetitionPopups, TheDiaryOpensTheViewOfEachCompetitionKind)
{
    const GolfCompetitionPtr strokePlay = file()->getCompetitionList()->get(0);
    const GolfMatchPlayCompetitionPtr knockout = file()->getMatchPlayCompetitionList()->get(0);
    // Pairs each record with its first diary date, which requires that both have at least one. The
    // common base type lets one loop serve both kinds.
    const std::vector<std::pair<std::shared_ptr<Diarisable>, qint64>> rows {
        { strokePlay, strokePlay->getDiaryDates().front() }, { knockout, knockout->getDiaryDates().front() }
    };
    for (const auto &[record, date] : rows) {
        StandardCalendarPanel *diary = platform::Children<golf::MainAppWindow>::getCalendarPanel(window);
        // The date is stored as milliseconds since the epoch and converted in local time, so the
        // day selected is the local one.
        diary->selectDay(QDateTime::fromMSecsSinceEpoch(date).date());
        StandardDiaryMainEntry *clicked = nullptr;
        for (StandardDiaryMainEntry *row : diary->getRows()) {
            // A row may have no entry, so that is tested first. The record is matched by identity,
            // because several records can fall on the same day.
            if (row->getEntry() && row->getEntry()->getObj() == record)
                clicked = row;
        }
        ASSERT_NE(clicked, nullptr);
        // An untyped address, because the two views return different competition types. Both
        // dialogs also carry the same title, so this address is what tells which record was
        // opened.
        const void *shown = nullptr;
        EXPECT_EQ(windowtest::answeringDialogs(
                      [&] { QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(50, 10)); },
                      [&](QWidget &dialog) {
                          if (auto *view = qobject_cast<CompetitionView *>(&dialog))
                              shown = view->getShownCompetition().get();
                          else if (auto *matchView = qobject_cast<MatchPlayCompetitionView *>(&dialog))
                              shown = matchView->getCompetition().get();
                          dialog.close();
                      }),
            QStringList { QStringLiteral("View Competition") });
        // The record is held through its base class, whose address may differ from that of the
        // whole object. The cast to void yields the start of the complete object, which can be
        // compared with the address taken from the view.
        EXPECT_EQ(shown, dynamic_cast<const void *>(record.get()));
    }
    EXPECT_FALSE(file()->hasChanged());
}

// Calls the rules directly on objects built in memory, so no window or society is needed.
TEST(CompetitionPopupsRules, ACardWithoutAPlayerObjectOffersNoMenu)
{
    GolfFile file;
    auto roundCard = std::make_shared<GolfCard>();
    roundCard->setPlayer(nullptr);
    // The reference stays the same in both halves and names a competition that the empty file does
    // not hold. The player is thus the one thing that differs between no menu and a menu.
    roundCard->setCompetitionRef(QStringLiteral("Spring Cup"));
    EXPECT_FALSE(PopupMenuRules::choose(TreeRecord::of(roundCard), TreeRecord(), file).has_value());
    auto named = std::make_shared<GolfPlayer>();
    named->setSurname(QStringLiteral("Ashe"));
    roundCard->setPlayer(named);
    EXPECT_TRUE(PopupMenuRules::choose(TreeRecord::of(roundCard), TreeRecord(), file).has_value())
        << "the same card with a named player has its menu";
}
