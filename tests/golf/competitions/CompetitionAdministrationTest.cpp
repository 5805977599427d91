// The administration dialog over small files: its seven buttons by the
// competition's state, its tree and card pop-up, deleting a card of a full
// round, and completion with its play-off questions answered and cancelled.

#include "CompetitionDialogSupport.h"
#include "CompetitionFixtures.h"
#include "WindowTestSupport.h"
#include "golf/competitions/AmendPlayoffResult.h"
#include "golf/competitions/CompetitionCurrentStanding.h"
#include "golf/competitions/StandardCompetitionListBox.h"
#include "golf/competitions/StandardCompetitionListBoxPanel.h"
#include "golf/competitions/StandardCompetitionResultTable.h"
#include "golf/competitions/StandardCompetitionResultTableModel.h"
#include "golf/competitions/StandardStrokeplayCompetitionStandings.h"
#include "golf/competitions/StrokeplayStandingsRules.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/screens/players/StandardPlayerListBox.h"
#include "golf/screens/players/StandardPlayerListBoxPanel.h"
#include "golf/ui/tree/StandardTree.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "tests/golf/competitions/AmendPlayoffResultChildren.h"
#include "tests/golf/competitions/CompetitionCurrentStandingChildren.h"
#include "tests/golf/competitions/StandardStrokeplayCompetitionStandingsChildren.h"

#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

using namespace golf;

namespace admintest {

// Ash, Birch and Cole in a two-round "Spring Cup"; `cards` of them (in that
// order) have a card of all fours in each round.
struct Cup
{
    // The file and the competition hold the same player pointers, so a winner chosen in a dialog
    // can be compared directly with an entry of `players`.
    GolfFilePtr file = std::make_shared<GolfFile>();
    GolfCompetitionPtr cup = fixtures::competition(GolfCompetition::STROKE_PLAY, { .rounds = 2 });
    std::vector<GolfPlayerPtr> players;

    // `cards` must lie between 0 and 3, because it indexes `players` without a check. Cards are
    // added round by round: with 3, the order is Ash, Birch, Cole for round 1 and then the same
    // for round 2, six cards in all.
    explicit Cup(int cards = 0)
    {
        for (const char *name : { "Ash", "Birch", "Cole" })
            players.push_back(fixtures::addPlayer(*cup, name));
        for (int round = 1; round <= 2; ++round) {
            for (int i = 0; i < cards; ++i)
                fixtures::addCard(*cup, players[std::size_t(i)], round, fixtures::allFours());
        }
        for (const GolfPlayerPtr &p : players)
            file->getPlayerList()->add(p);
        file->getCompetitionList()->add(cup);
    }
};

using windowtest::findNode;

// Finds the node by the card it carries, not by its label, and gives null when no node has it.
// Look the node up again after each reset() or deletion, since the tree is then rebuilt and an old
// pointer no longer counts.
const StandardTreeNode *cardNode(StandardStrokeplayCompetitionStandings &panel, const GolfCardPtr &card)
{
    return findNode(
        *platform::Children<StandardStrokeplayCompetitionStandings>::tree(panel)->getTreeModel()->getRoot(),
        [&](const StandardTreeNode &node) { return node.getUserObject().as<GolfCard>() == card; });
}

// Makes the node current, as the user would by choosing it. A failed assertion here leaves only
// this helper, so the calling test carries on with its old selection.
void select(StandardStrokeplayCompetitionStandings &panel, const StandardTreeNode *node)
{
    ASSERT_NE(node, nullptr);
    platform::Children<StandardStrokeplayCompetitionStandings>::tree(panel)->setCurrentIndex(
        platform::Children<StandardStrokeplayCompetitionStandings>::tree(panel)->getTreeModel()->indexOf(
            node));
}

// The labels of a node and its descendants, indented by depth.
void labels(const StandardTreeNode &node, QStringList &out, int depth = 0)
{
    // A parent comes before its children, and each level adds two spaces: a node at depth 2 is
    // indented by four.
    out << QString(depth * 2, QLatin1Char(' ')) + node.getName();
    for (int i = 0; i < node.getChildCount(); ++i)
        labels(*node.getChildAt(i), out, depth + 1);
}

QStringList entries(QMenu *menu)
{
    QStringList texts;
    // No menu and an empty menu both give an empty list, so a test that must tell them apart
    // compares the pointer itself.
    if (!menu)
        return texts;
    for (const QAction *action : menu->actions())
        texts << action->text();
    // The texts are copied first, then the menu is closed so that no pop-up stays open over the
    // next step of the test.
    menu->close();
    return texts;
}

} // namespace admintest

// Checks the buttons for each state twice, through the dialog and through the rules alone, and
// then the dialog of a file that has no competition.
TEST(CompetitionAdministration, TheSevenButtonsFollowTheCompetitionsShape)
{
    // With 3 cards both rounds are full and nothing can be added; with 2, Cole's cards are missing
    // and add stays on. Amend and delete are off in each row because no card is selected. One
    // complete round out of two already allows the competition to be completed.
    struct Case
    {
        const char *shape;
        int cards;
        int completeRounds;
        bool closed;
        AdminButtons expected;
    };
    // add, amend, delete, complete round, complete competition, reopen round, reopen competition
    const Case cases[] = {
        { "no round complete", 3, 0, false, { false, false, false, true, false, false, false } },
        { "no round complete, cards missing", 2, 0, false,
            { true, false, false, true, false, false, false } },
        { "one round complete", 2, 1, false, { true, false, false, true, true, true, false } },
        { "all rounds complete, open", 2, 2, false, { false, false, false, false, true, true, false } },
        { "closed", 3, 2, true, { false, false, false, false, false, false, true } },
    };
    for (const Case &c : cases) {
        // Names the row in a failure message, since the same two expectations run for each of
        // them.
        SCOPED_TRACE(c.shape);
        admintest::Cup society(c.cards);
        // The state is set before the dialog is built, so that the buttons are right from the
        // start without a reset().
        society.cup->setCompleteRounds(c.completeRounds);
        society.cup->setClosed(c.closed);
        CompetitionCurrentStanding dialog(nullptr, 0, 0, society.file, society.cup);
        EXPECT_EQ(
            platform::Children<CompetitionCurrentStanding>::standings(dialog)->buttonStates(), c.expected);
        // The rules give the same seven answers from the competition alone. A difference between
        // the two checks points to the panel, not to the rules.
        EXPECT_EQ(StrokeplayStandingsRules::buttons(society.cup.get()), c.expected);
    }
    // A file without competitions: the chooser is empty and nothing is enabled.
    const auto empty = std::make_shared<GolfFile>();
    // A null competition asks for the chooser. Here the file has none to offer, so the panel must
    // cope with having no competition at all.
    CompetitionCurrentStanding dialog(nullptr, 0, 0, empty, nullptr);
    EXPECT_EQ(platform::Children<CompetitionCurrentStanding>::standings(dialog)->getCompetition(), nullptr);
    EXPECT_EQ(
        platform::Children<CompetitionCurrentStanding>::standings(dialog)->buttonStates(), AdminButtons {});
    // Without a competition there is no result table either, so code that uses it has to allow for
    // null.
    EXPECT_EQ(platform::Children<StandardStrokeplayCompetitionStandings>::standings(
                  *platform::Children<CompetitionCurrentStanding>::standings(dialog)),
        nullptr);
    // Every handler reached without a competition does nothing and opens nothing.
    StandardStrokeplayCompetitionStandings &panel
        = *platform::Children<CompetitionCurrentStanding>::standings(dialog);
    // The handlers are called directly, because a click on a disabled button would never reach
    // them. Any window they opened would be closed by the second function and its title would
    // appear in the list.
    const QStringList opened = competitionstest::answering(
        [&] {
            panel.add_actionPerformed();
            panel.amend_actionPerformed();
            panel.delete_actionPerformed();
            panel.CompleteRound_actionPerformed();
            panel.ReOpenRound_actionPerformed();
            panel.CompleteCompetition_actionPerformed();
            panel.reopenCompetition_actionPerformed();
        },
        [](QWidget &opened) { opened.close(); });
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(
        platform::Children<CompetitionCurrentStanding>::standings(dialog)->buttonStates(), AdminButtons {});
}

// Amend and delete need a competitor's card. The test moves the selection from such a card to a
// round's card and then to a card that has lost its player.
TEST(CompetitionAdministration, SelectingACompetitorsCardEnablesAmendAndDelete)
{
    admintest::Cup society(1);
    CompetitionCurrentStanding dialog(nullptr, 0, 0, society.file, society.cup);
    StandardStrokeplayCompetitionStandings &panel
        = *platform::Children<CompetitionCurrentStanding>::standings(dialog);
    // With one player holding cards, entry 0 is Ash's card for round 1.
    const GolfCardPtr card = society.cup->getCompCardsList()->get(0);
    admintest::select(panel, admintest::cardNode(panel, card));
    EXPECT_TRUE(platform::Children<StandardStrokeplayCompetitionStandings>::amend(panel)->isEnabled());
    EXPECT_TRUE(platform::Children<StandardStrokeplayCompetitionStandings>::remove(panel)->isEnabled());
    // A round card is no competitor's card.
    admintest::select(panel, admintest::cardNode(panel, society.cup->getCompRoundList()->get(0)));
    EXPECT_FALSE(platform::Children<StandardStrokeplayCompetitionStandings>::amend(panel)->isEnabled());
    EXPECT_FALSE(platform::Children<StandardStrokeplayCompetitionStandings>::remove(panel)->isEnabled());
    // Nor is a card without any player.
    card->setPlayer(nullptr);
    // The card was changed behind the panel's back, so the tree has to be rebuilt before the node
    // is looked up. The card still has a node although it has no player.
    panel.reset();
    admintest::select(panel, admintest::cardNode(panel, card));
    EXPECT_FALSE(platform::Children<StandardStrokeplayCompetitionStandings>::amend(panel)->isEnabled());
    // The pop-up follows the same rule as the buttons: a card without a player offers no menu, not
    // even to view it.
    EXPECT_EQ(panel.popupMenuAt(
                  platform::Children<StandardStrokeplayCompetitionStandings>::tree(panel)->currentIndex()),
        nullptr);
}

// Uses real mouse clicks, because Ctrl+click can clear the selection while the row stays current,
// which setting the current index cannot show.
TEST(CompetitionAdministration, AmendAndDeleteFollowTheSelectionAsCtrlClickClearsIt)
{
    admintest::Cup society(1);
    CompetitionCurrentStanding dialog(nullptr, 0, 0, society.file, society.cup);
    // The window must be shown, or the rows have no dependable geometry to click on.
    dialog.show();
    StandardStrokeplayCompetitionStandings &panel
        = *platform::Children<CompetitionCurrentStanding>::standings(dialog);
    StandardTree &tree = *platform::Children<StandardStrokeplayCompetitionStandings>::tree(panel);
    const GolfCardPtr card = society.cup->getCompCardsList()->get(0);
    const QModelIndex index = tree.getTreeModel()->indexOf(admintest::cardNode(panel, card));
    // Scrolling to the row also opens its collapsed parents. Without this the row would have no
    // visible rectangle and its centre would be no place to click.
    tree.scrollTo(index);
    // The rectangle is in the coordinates of the viewport, which is why the clicks go to the
    // viewport and not to the tree itself.
    const QPoint at = tree.visualRect(index).center();
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(tree.getSelectedNode(), admintest::cardNode(panel, card));
    EXPECT_TRUE(platform::Children<StandardStrokeplayCompetitionStandings>::amend(panel)->isEnabled());
    EXPECT_TRUE(platform::Children<StandardStrokeplayCompetitionStandings>::remove(panel)->isEnabled());

    // Ctrl+click takes the selection away and leaves the row current.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::ControlModifier, at);
    ASSERT_EQ(tree.getSelectedNode(), nullptr);
    // The current index alone must therefore not decide the buttons; they have to follow the
    // selected node.
    EXPECT_EQ(tree.currentIndex(), index);
    EXPECT_FALSE(platform::Children<StandardStrokeplayCompetitionStandings>::amend(panel)->isEnabled());
    EXPECT_FALSE(platform::Children<StandardStrokeplayCompetitionStandings>::remove(panel)->isEnabled());
    const int cards = society.cup->getCompCardsList()->size();
    // Clicking a disabled button does nothing, so no question appears. If one did, the helper
    // would confirm it and the card count below would drop.
    const QStringList opened = competitionstest::answering(
        [&] { platform::Children<StandardStrokeplayCompetitionStandings>::remove(panel)->click(); },
        [](QWidget &box) { competitionstest::clickButton(box, QStringLiteral("Delete")); });
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(society.cup->getCompCardsList()->size(), cards);

    // A second Ctrl+click on the same row selects it again, and the buttons must come back with
    // it.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::ControlModifier, at);
    EXPECT_TRUE(platform::Children<StandardStrokeplayCompetitionStandings>::amend(panel)->isEnabled())
        << "selected again";
}

// Pins the whole tree for a competition in which only Ash has cards. Each card shows twice, under
// its competitor with the course and under its round with the player.
TEST(CompetitionAdministration, TheTreeListsCompetitorsRoundsAndCards)
{
    admintest::Cup society(1);
    CompetitionCurrentStanding dialog(nullptr, 0, 0, society.file, society.cup);
    QStringList shown;
    // Birch and Cole keep an empty "Cards" node, so the shape of the tree does not depend on who
    // has played.
    admintest::labels(*platform::Children<StandardStrokeplayCompetitionStandings>::tree(
                          *platform::Children<CompetitionCurrentStanding>::standings(dialog))
                           ->getTreeModel()
                           ->getRoot(),
        shown);
    // The dates come from the rounds themselves, so the expected labels hold whatever dates the
    // fixture gives them.
    const QString round1 = society.cup->getCompRoundList()->get(0)->getDate();
    const QString round2 = society.cup->getCompRoundList()->get(1)->getDate();
    EXPECT_EQ(shown,
        (QStringList { "Spring Cup (Open)", "  Competitiors (3)", "    Ash, Ann", "      Cards",
            "        Round 1 - Ashby", "        Round 2 - Ashby", "    Birch, Ann", "      Cards",
            "    Cole, Ann", "      Cards", "  Rounds (2)", "    " + round1 + " - Ashby",
            "      Round 1 - Ash, Ann", "    " + round2 + " - Ashby", "      Round 2 - Ash, Ann" }));
}

// Measures the tree twice, first with short labels that fit and then with a course name too long
// for it, so the scroll bar is seen both idle and in use.
TEST(CompetitionAdministration, TreeRowsWiderThanTheTreeScrollSideways)
{
    admintest::Cup society(1);
    CompetitionCurrentStanding dialog(nullptr, 0, 0, society.file, society.cup);
    StandardTree &tree = *platform::Children<StandardStrokeplayCompetitionStandings>::tree(
        *platform::Children<CompetitionCurrentStanding>::standings(dialog));
    dialog.show();
    // All rows are opened and the pending events run before measuring, since the scroll range is
    // settled only when the layout has been done.
    tree.expandAll();
    QApplication::processEvents();
    EXPECT_EQ(tree.horizontalScrollBar()->maximum(), 0) << "short rows need no scrolling";

    const QString course = QStringLiteral("Ashby Park Golf and Country Club Championship Course");
    for (const auto &round : society.cup->getCompRoundList()->items())
        round->getCourse()->setName(course);
    // The labels are taken when the tree is built, so the new course name shows only after a
    // reset. The rebuilt tree then has to be expanded again.
    platform::Children<CompetitionCurrentStanding>::standings(dialog)->reset();
    tree.expandAll();
    QApplication::processEvents();
    // Takes a node whose label ends with the long name. It is looked up after the reset, as the
    // nodes from before are gone.
    const StandardTreeNode *wide = windowtest::findNode(*tree.getTreeModel()->getRoot(),
        [&](const StandardTreeNode &node) { return node.getName().endsWith(course); });
    ASSERT_NE(wide, nullptr);
    const QModelIndex index = tree.getTreeModel()->indexOf(wide);
    // Makes sure the row really runs past the right edge before any scrolling; otherwise the last
    // check would pass without proving anything.
    ASSERT_GT(tree.visualRect(index).right(), tree.viewport()->width());
    QScrollBar &bar = *tree.horizontalScrollBar();
    ASSERT_GT(bar.maximum(), 0);
    EXPECT_TRUE(bar.isVisible());
    // Scrolled to its end, the whole row lies inside the tree.
    bar.setValue(bar.maximum());
    // Lets the tree handle the scroll before the row is measured again; its rectangle moves left
    // by the amount scrolled.
    QApplication::processEvents();
    EXPECT_LE(tree.visualRect(index).right(), tree.viewport()->width());
}

// Follows one card through its pop-up and a deletion, then closes the competition and checks that
// the other card can only be viewed.
TEST(CompetitionAdministration, TheCardPopupOffersViewAndWhileOpenAmendAndDelete)
{
    admintest::Cup society(1);
    CompetitionCurrentStanding dialog(nullptr, 0, 0, society.file, society.cup);
    StandardStrokeplayCompetitionStandings &panel
        = *platform::Children<CompetitionCurrentStanding>::standings(dialog);
    // This reference is used again after the deletion and after reset(), so the test relies on the
    // tree keeping one model and replacing only its nodes.
    StandardTreeModel &model
        = *platform::Children<StandardStrokeplayCompetitionStandings>::tree(panel)->getTreeModel();
    const GolfCardPtr card = society.cup->getCompCardsList()->get(0);
    EXPECT_EQ(admintest::entries(panel.popupMenuAt(model.indexOf(admintest::cardNode(panel, card)))),
        (QStringList { "View", "Amend", "Delete" }));
    // A round's node also carries a card, so the pop-up must tell it from a competitor's card. Its
    // parent, the "Rounds" node, carries none and has no menu either.
    const StandardTreeNode *roundNode = admintest::cardNode(panel, society.cup->getCompRoundList()->get(0));
    EXPECT_EQ(panel.popupMenuAt(model.indexOf(roundNode)), nullptr);
    EXPECT_EQ(panel.popupMenuAt(model.indexOf(roundNode->getParent())), nullptr);

    // "Delete" from the pop-up removes the card and rebuilds the tree.
    QMenu *menu = panel.popupMenuAt(model.indexOf(admintest::cardNode(panel, card)));
    ASSERT_NE(menu, nullptr);
    // Position 2 is "Delete" in the list View, Amend, Delete checked above. Triggering it opens a
    // confirmation box, which the second function answers with its own "Delete" button.
    const QStringList titles = competitionstest::answering([&] { menu->actions().at(2)->trigger(); },
        [](QWidget &box) { competitionstest::clickButton(box, QStringLiteral("Delete")); });
    menu->close();
    EXPECT_EQ(titles, QStringList { QStringLiteral("Delete Competition Card") });
    // Ash had one card for each of the two rounds, so one is left, and the deleted card has no
    // node under the competitor or the round.
    EXPECT_EQ(society.cup->getCompCardsList()->size(), 1);
    EXPECT_EQ(admintest::cardNode(panel, card), nullptr);

    society.cup->setClosed(true);
    // Closing was done on the competition directly, so the panel learns of it only through the
    // reset.
    panel.reset();
    // After the deletion entry 0 is the card that was left, so it has to be fetched again.
    const GolfCardPtr kept = society.cup->getCompCardsList()->get(0);
    EXPECT_EQ(admintest::entries(panel.popupMenuAt(model.indexOf(admintest::cardNode(panel, kept)))),
        QStringList { "View" });
    // The selection is valid here, so it is the closed state alone that keeps both buttons off.
    admintest::select(panel, admintest::cardNode(panel, kept));
    EXPECT_FALSE(platform::Children<StandardStrokeplayCompetitionStandings>::amend(panel)->isEnabled());
    EXPECT_FALSE(platform::Children<StandardStrokeplayCompetitionStandings>::remove(panel)->isEnabled());
}

// Starts with six cards, where nothing can be added, and removes one to show that the button
// follows the cards and not only the completed rounds.
TEST(CompetitionAdministration, DeletingACardOfAFullRoundBringsAddCardBack)
{
    admintest::Cup society(3);
    CompetitionCurrentStanding dialog(nullptr, 0, 0, society.file, society.cup);
    StandardStrokeplayCompetitionStandings &panel
        = *platform::Children<CompetitionCurrentStanding>::standings(dialog);
    ASSERT_FALSE(platform::Children<StandardStrokeplayCompetitionStandings>::add(panel)->isEnabled());
    // Rounds are numbered from 1 but list entries from 0, so this is the second card of round 2.
    const GolfCardPtr card = society.cup->getRoundCardList(2)->get(1);
    admintest::select(panel, admintest::cardNode(panel, card));
    const QStringList titles = competitionstest::answering(
        [&] { platform::Children<StandardStrokeplayCompetitionStandings>::remove(panel)->click(); },
        [](QWidget &box) { competitionstest::clickButton(box, QStringLiteral("Delete")); });
    EXPECT_EQ(titles, QStringList { QStringLiteral("Delete Competition Card") });
    // Six cards less one. Round 2 now lacks a card, which brings add back, and the rebuilt tree
    // has no selection, which turns delete off.
    EXPECT_EQ(society.cup->getCompCardsList()->size(), 5);
    EXPECT_TRUE(platform::Children<StandardStrokeplayCompetitionStandings>::add(panel)->isEnabled());
    EXPECT_FALSE(platform::Children<StandardStrokeplayCompetitionStandings>::remove(panel)->isEnabled());
}

// Takes a competition with a clear winner from its first round to closed and back to open, using
// the panel's own buttons.
TEST(CompetitionAdministration, CompletingWithASingleLeaderAsksNothing)
{
    admintest::Cup society;
    // Each player gets the same score in both rounds, as the increment comes only with the second
    // card: Ash 3, Birch 4 and Cole 5. The totals all differ, so no place is tied.
    int score = 3;
    for (const GolfPlayerPtr &p : society.players) {
        fixtures::addCard(*society.cup, p, 1, fixtures::every(score));
        fixtures::addCard(*society.cup, p, 2, fixtures::every(score++));
    }
    CompetitionCurrentStanding dialog(nullptr, 0, 0, society.file, society.cup);
    StandardStrokeplayCompetitionStandings &panel
        = *platform::Children<CompetitionCurrentStanding>::standings(dialog);
    // One click completes one round, so two are needed. The button must still be enabled after the
    // first click and is disabled after the second.
    platform::Children<StandardStrokeplayCompetitionStandings>::completeRound(panel)->click();
    platform::Children<StandardStrokeplayCompetitionStandings>::completeRound(panel)->click();
    EXPECT_FALSE(
        platform::Children<StandardStrokeplayCompetitionStandings>::completeRound(panel)->isEnabled());
    // A question here would mean that a tie was seen where there is none, so the answering
    // function fails the test if it is called at all.
    const QStringList titles = competitionstest::answering(
        [&] {
            platform::Children<StandardStrokeplayCompetitionStandings>::completeCompetition(panel)->click();
        },
        [](QWidget &) { ADD_FAILURE() << "no question"; });
    EXPECT_TRUE(titles.isEmpty());
    EXPECT_TRUE(society.cup->isClosed());
    EXPECT_EQ(platform::Children<StandardStrokeplayCompetitionStandings>::tree(panel)
                  ->getTreeModel()
                  ->getRoot()
                  ->getName(),
        QStringLiteral("Spring Cup (Complete)"));
    // Once closed, reopening the competition is the only action left.
    EXPECT_EQ(panel.buttonStates(), (AdminButtons { false, false, false, false, false, false, true }));
    EXPECT_EQ(platform::Children<StandardStrokeplayCompetitionStandings>::standings(panel)->getTitle(),
        QStringLiteral("Spring Cup - Overall Result"));

    platform::Children<StandardStrokeplayCompetitionStandings>::reopenCompetition(panel)->click();
    EXPECT_FALSE(society.cup->isClosed());
    // Reopening undoes only the closing. Both rounds stay complete, so the competition can be
    // completed again at once.
    EXPECT_EQ(society.cup->getCompleteRounds(), 2);
    EXPECT_EQ(platform::Children<StandardStrokeplayCompetitionStandings>::tree(panel)
                  ->getTreeModel()
                  ->getRoot()
                  ->getName(),
        QStringLiteral("Spring Cup (Open)"));
}

// Runs the same three-way tie twice, each time with a fresh file and dialog, so that the answered
// run cannot affect the cancelled one.
TEST(CompetitionAdministration, ATieForFirstIsSettledOrLeftOpenByThePlayoffQuestion)
{
    for (const bool answer : { true, false }) {
        SCOPED_TRACE(answer ? "answered" : "cancelled");
        admintest::Cup society(3);
        society.cup->setTieFirstPlaceResolution(GolfCompetition::TIE_PLAY_OFF);
        // Ties for second are allowed, so the one question for first place is all that may be
        // asked, even with three players level.
        society.cup->setTieSecondPlaceResolution(GolfCompetition::TIE_ALLOW_TIES);
        society.cup->setCompleteRounds(2);
        CompetitionCurrentStanding dialog(nullptr, 0, 0, society.file, society.cup);
        StandardStrokeplayCompetitionStandings &panel
            = *platform::Children<CompetitionCurrentStanding>::standings(dialog);
        // A card is selected first so that amend is on. Cancelling later has to bring back exactly
        // this state, selection included.
        const GolfCardPtr card = society.cup->getCompCardsList()->get(0);
        admintest::select(panel, admintest::cardNode(panel, card));
        const AdminButtons before = panel.buttonStates();
        ASSERT_TRUE(before.amend);

        QStringList offered;
        const QStringList titles = competitionstest::answering(
            [&] {
                platform::Children<StandardStrokeplayCompetitionStandings>::completeCompetition(panel)
                    ->click();
            },
            [&](QWidget &asked) {
                auto *question = qobject_cast<AmendPlayoffResult *>(&asked);
                // An assertion inside this function leaves the function only, not the test, so the
                // checks after the call still run.
                ASSERT_NE(question, nullptr);
                // Over the administration dialog, not at the screen's corner.
                const QRect room = asked.screen()->availableGeometry();
                // Part of the administration dialog may lie off the screen, so the question must
                // fit within the part that is on it.
                EXPECT_TRUE(dialog.frameGeometry().intersected(room).contains(asked.frameGeometry()))
                    << asked.x() << ", " << asked.y();
                EXPECT_TRUE(question->getHelpID().isEmpty());
                StandardPlayerListBox *names
                    = platform::Children<AmendPlayoffResult>::playerList(*question)->getNameBox();
                // The names are read before either button is pressed, because the list belongs to
                // the question and the question ends with the click.
                for (int i = 0; i < names->count(); ++i)
                    offered << names->itemText(i);
                if (!answer) {
                    platform::Children<AmendPlayoffResult>::cancelButton(*question)->click();
                    return;
                }
                // Cole is the last name offered, so the result cannot come from a default choice
                // of the first entry.
                names->setCurrentIndex(names->findText(QStringLiteral("Cole, Ann")));
                platform::Children<AmendPlayoffResult>::okButton(*question)->click();
            });
        EXPECT_EQ(titles, QStringList { QStringLiteral("First Place Playoff") });
        EXPECT_EQ(offered, (QStringList { "Ash, Ann", "Birch, Ann", "Cole, Ann" }));
        if (answer) {
            EXPECT_TRUE(society.cup->isClosed());
            // Stops here when no play-off was stored, as the next line reads its winner.
            ASSERT_NE(society.cup->getWinnerPlayoff(), nullptr);
            EXPECT_EQ(society.cup->getWinnerPlayoff()->getWinner(), society.players[2]);
            // The play-off puts Cole at the top of the table although all three scores are level.
            // The table writes the first name first, unlike the list in the question.
            EXPECT_EQ(platform::Children<StandardStrokeplayCompetitionStandings>::standings(panel)
                          ->getModel()
                          ->cell(0, 1),
                QStringLiteral("Ann Cole"));
            EXPECT_EQ(platform::Children<StandardStrokeplayCompetitionStandings>::tree(panel)
                          ->getTreeModel()
                          ->getRoot()
                          ->getName(),
                QStringLiteral("Spring Cup (Complete)"));
        } else {
            // Cancelling must leave nothing half done: the competition stays open, neither
            // play-off is stored and the buttons are as they were.
            EXPECT_FALSE(society.cup->isClosed());
            EXPECT_EQ(society.cup->getWinnerPlayoff(), nullptr);
            EXPECT_EQ(society.cup->getSecondPlayoff(), nullptr);
            EXPECT_EQ(panel.buttonStates(), before);
        }
    }
}

// Opens the dialog without naming a competition and checks that the first one is shown and that
// the name box switches the panel.
TEST(CompetitionAdministration, TheChooserShowsTheFilesFirstCompetitionAndSwitches)
{
    admintest::Cup society(1);
    const GolfCompetitionPtr autumn
        = fixtures::competition(GolfCompetition::STROKE_PLAY, { .name = "Autumn Cup", .rounds = 1 });
    society.file->getCompetitionList()->add(autumn);
    // Null for the competition is what brings up the chooser, so the selection panel must exist
    // here.
    CompetitionCurrentStanding dialog(nullptr, 0, 0, society.file, nullptr);
    ASSERT_NE(
        platform::Children<golf::CompetitionCurrentStanding>::getCompetitionSelectionPanel(dialog), nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Administer Competition"));
    EXPECT_EQ(dialog.getHelpID(), QStringLiteral("StrokePlayAdmin"));
    StandardCompetitionListBox *names
        = platform::Children<golf::CompetitionCurrentStanding>::getCompetitionSelectionPanel(dialog)
              ->getNameBox();
    // Compared with entry 0 of the file's list and not with a name, so the check holds whichever
    // order the list keeps.
    EXPECT_EQ(platform::Children<CompetitionCurrentStanding>::standings(dialog)->getCompetition(),
        society.file->getCompetitionList()->get(0));
    // Picks whichever of the two is not shown now: from index 0 it goes to 1, otherwise to 0. The
    // box and the file's list must share one order for the next check to hold.
    const int other = names->currentIndex() == 0 ? 1 : 0;
    names->setCurrentIndex(other);
    EXPECT_EQ(platform::Children<CompetitionCurrentStanding>::standings(dialog)->getCompetition(),
        society.file->getCompetitionList()->get(other));
    // The tree must have been rebuilt too, not just the panel's competition replaced.
    EXPECT_EQ(platform::Children<StandardStrokeplayCompetitionStandings>::tree(
                  *platform::Children<CompetitionCurrentStanding>::standings(dialog))
                  ->getTreeModel()
                  ->getRoot()
                  ->getName(),
        society.file->getCompetitionList()->get(other)->getName() + QStringLiteral(" (Open)"));
}
