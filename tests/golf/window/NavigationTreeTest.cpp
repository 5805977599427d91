// The navigation tree of a society the reference classes wrote: its shape,
// the refresh in place after changes of records, and the tree in the main
// window.

#include "WindowTestSupport.h"

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/model/GolfPlayer.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/tree/StandardTree.h"
#include "golf/window/GolfTreeBuilder.h"
#include "golf/window/TreeRefresh.h"
#include "tests/golf/window/MainAppWindowChildren.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <set>

using namespace golf;

namespace {

// GoogleTest creates a new fixture for each test, so every test gets a freshly loaded society and
// may change its records without affecting the others.
class NavigationTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test goes on with a society
        // that failed to load.
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(file.load(windowtest::jdkSociety(folder.path())));
    }

    // Returns the names in child order. Comparing the whole list therefore checks the number of
    // children, their labels and their order at once.
    QStringList childNames(const StandardTreeNode &node) const
    {
        QStringList names;
        for (int i = 0; i < node.getChildCount(); ++i)
            names << node.getChildAt(i)->getName();
        return names;
    }

    // Members are destroyed in reverse order, so the file goes before the temporary folder it was
    // loaded from is removed.
    QTemporaryDir folder;
    GolfFile file;
};

// The records from the top down to a node: the same in two trees when the
// node stands for the same thing.
std::vector<TreeRecord> pathOf(const StandardTreeNode &node)
{
    // The walk goes from the node up to the root, and each record is put in front, so the path
    // begins with the root's record. It holds records rather than node pointers, so a path can
    // still be compared after a refresh has removed its node.
    std::vector<TreeRecord> path;
    for (const StandardTreeNode *at = &node; at; at = at->getParent())
        path.insert(path.begin(), at->getUserObject());
    return path;
}

// Paths of different depth are never the same. Checking the sizes first also keeps the index
// within both vectors in the loop below.
bool samePath(const std::vector<TreeRecord> &a, const std::vector<TreeRecord> &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!a[i].isEqual(b[i]))
            return false;
    }
    return true;
}

// Visits a node before its children. Asking for the children builds a group that was not built
// yet, so a walk over the tree leaves no group unbuilt, even if the visitor does nothing.
void eachNode(const StandardTreeNode &node, const std::function<void(const StandardTreeNode &)> &visit)
{
    visit(node);
    for (int i = 0; i < node.getChildCount(); ++i)
        eachNode(*node.getChildAt(i), visit);
}

} // namespace

TEST_F(NavigationTree, LevelsCarryTheirCountsAndCompetitionsComeLast)
{
    // The second argument asks for the Competitions branch; without it the tree ends after
    // Courses.
    const std::unique_ptr<StandardTreeNode> tree = GolfTreeBuilder::getTree(file, true);
    EXPECT_EQ(tree->getName(), file.getFileName());
    EXPECT_TRUE(tree->getUserObject().is<GolfFile>());
    EXPECT_EQ(childNames(*tree),
        (QStringList {
            QStringLiteral("Players (7)"), QStringLiteral("Courses (3)"), QStringLiteral("Competitions") }));
    // The count is part of the list's own name, so the tree and the list cannot show different
    // numbers.
    EXPECT_EQ(file.getPlayerList()->getName(), QStringLiteral("Players (7)"));
    const StandardTreeNode &competitions = *tree->getChildAt(2);
    EXPECT_EQ(childNames(competitions),
        (QStringList {
            QStringLiteral("Stroke Play Competitions (4)"), QStringLiteral("Match Play Competitions (2)") }));

    // Competitions 0 and 3 are closed; each shows its competitors and rounds.
    const StandardTreeNode &strokePlay = *competitions.getChildAt(0);
    ASSERT_EQ(strokePlay.getChildCount(), 4);
    for (int i = 0; i < 4; ++i) {
        // as gives a null pointer when the node holds a record of another type, hence the
        // assertion before the competition is used.
        const GolfCompetitionPtr competition
            = strokePlay.getChildAt(i)->getUserObject().as<GolfCompetition>();
        ASSERT_TRUE(competition);
        EXPECT_EQ(strokePlay.getChildAt(i)->getName(),
            competition->toString()
                + (competition->isClosed() ? QStringLiteral(" (Complete)") : QStringLiteral(" (Open)")));
        const StandardTreeNode &node = *strokePlay.getChildAt(i);
        // The first child is the list of competitors and the second the rounds. The lines below
        // rely on this order.
        ASSERT_EQ(node.getChildCount(), 2);
        EXPECT_TRUE(
            node.getChildAt(0)->getUserObject().as<GolfPlayerList>() == competition->getCompPlayerList());
        EXPECT_EQ(node.getChildAt(0)->getChildCount(), competition->getCompPlayerList()->size());
        EXPECT_EQ(node.getChildAt(1)->getName(),
            QStringLiteral("Rounds (") + QString::number(competition->getNoRounds()) + QLatin1Char(')'));
        for (int r = 0; r < node.getChildAt(1)->getChildCount(); ++r) {
            // Round nodes are counted from 0 but getRoundCardList counts from 1, so node 0 is
            // compared with round 1.
            EXPECT_EQ(node.getChildAt(1)->getChildAt(r)->getChildCount(),
                competition->getRoundCardList(r + 1)->size());
        }
    }
    const StandardTreeNode &matchPlay = *competitions.getChildAt(1);
    ASSERT_EQ(matchPlay.getChildCount(), 2);
    EXPECT_EQ(matchPlay.getChildAt(0)->getName(),
        matchPlay.getChildAt(0)->getUserObject().as<GolfMatchPlayCompetition>()->toString()
            + QStringLiteral(" (Open)"));
    // A match play competition keeps its competitors under a plain text node, whereas in stroke
    // play that node carries the player list itself.
    const StandardTreeNode &competitors = *matchPlay.getChildAt(0)->getChildAt(0);
    EXPECT_TRUE(competitors.getUserObject().isText());
    EXPECT_EQ(competitors.getName(), QStringLiteral("Competitiors (7)"));
}

// Takes the players in the order of the file's list and checks that each one's cards are his own,
// are sorted and carry the right label. The totals at the end make sure that the loops really met
// the cards.
TEST_F(NavigationTree, PlayersHoldTheirPracticeAndCompetitionCardsInCardOrder)
{
    const std::unique_ptr<StandardTreeNode> tree = GolfTreeBuilder::getTree(file, true);
    const StandardTreeNode &players = *tree->getChildAt(0);
    const auto &records = file.getPlayerList()->items();
    ASSERT_EQ(players.getChildCount(), int(records.size()));
    int cardNodes = 0;
    bool mixed = false;
    for (int p = 0; p < players.getChildCount(); ++p) {
        const StandardTreeNode &player = *players.getChildAt(p);
        EXPECT_TRUE(player.getUserObject().as<GolfPlayer>() == records[std::size_t(p)]);
        EXPECT_EQ(player.getName(), records[std::size_t(p)]->getFullName(true));
        // A player's only child is the group "Cards"; the cards themselves hang one level lower.
        ASSERT_EQ(player.getChildCount(), 1);
        const StandardTreeNode &cards = *player.getChildAt(0);
        EXPECT_EQ(cards.getName(), QStringLiteral("Cards"));
        // An empty competition reference marks a practice card. The two flags record which kinds
        // this player has.
        bool practice = false;
        bool competition = false;
        GolfCardPtr previous;
        for (int c = 0; c < cards.getChildCount(); ++c) {
            const GolfCardPtr card = cards.getChildAt(c)->getUserObject().as<GolfCard>();
            ASSERT_TRUE(card);
            EXPECT_TRUE(card->getPlayer() == records[std::size_t(p)]);
            EXPECT_EQ(cards.getChildAt(c)->getName(), card->toString());
            // The first card has no predecessor. Equal cards may follow each other, so the
            // comparison allows 0.
            if (previous) {
                EXPECT_LE(previous->compareTo(*card), 0);
            }
            (card->getCompetitionRef().isEmpty() ? practice : competition) = true;
            previous = card;
            ++cardNodes;
        }
        // At least one player must have both kinds. Otherwise the order check would never have
        // seen practice and competition cards sorted into one group.
        mixed = mixed || (practice && competition);
    }
    // The sum over all players equals the file's total, so a card that is missing from the tree is
    // noticed even if every card shown is right.
    EXPECT_EQ(cardNodes, file.getTotalCard());
    EXPECT_TRUE(mixed);
}

TEST_F(NavigationTree, CourseCardsSitUnderTheirCourses)
{
    const std::unique_ptr<StandardTreeNode> tree = GolfTreeBuilder::getTree(file, true);
    const StandardTreeNode &courses = *tree->getChildAt(1);
    ASSERT_EQ(courses.getChildCount(), 3);
    int cards = 0;
    for (int i = 0; i < courses.getChildCount(); ++i) {
        const StandardTreeNode &course = *courses.getChildAt(i);
        const GolfCoursePtr record = course.getUserObject().as<GolfCourse>();
        ASSERT_TRUE(record);
        EXPECT_EQ(course.getName(), record->getName());
        // Two cards for each course is a property of this society, not a rule of the tree.
        EXPECT_EQ(course.getChildCount(), 2);
        for (int c = 0; c < course.getChildCount(); ++c) {
            const GolfCourseCardPtr card = course.getChildAt(c)->getUserObject().as<GolfCourseCard>();
            ASSERT_TRUE(card);
            // The course is matched by name, so the check does not depend on the card and the tree
            // sharing one course object.
            EXPECT_EQ(card->getCourse()->getName(), record->getName());
            EXPECT_EQ(course.getChildAt(c)->getName(), card->toString());
            ++cards;
        }
    }
    // With the matches above, this shows that no course card was left out of the tree.
    EXPECT_EQ(cards, file.getCourseCardList()->size());
}

TEST_F(NavigationTree, WithoutCompetitionsTheFileHoldsPlayersAndCourses)
{
    EXPECT_EQ(GolfTreeBuilder::getTree(file, false)->getChildCount(), 2);
}

namespace {

// One edit of a society's records, with a name that appears in the trace when its refresh fails.
struct Change
{
    const char *name;
    std::function<void(GolfFile &)> apply;
};

// Sets only the player and the date. The card is given no competition, so the tests use it as a
// practice card.
GolfCardPtr newCard(const GolfPlayerPtr &player, qint64 date)
{
    auto card = std::make_shared<GolfCard>();
    card->setPlayer(player);
    card->setDateTime(date);
    return card;
}

const std::vector<Change> &changes()
{
    // Built once and reused. The functions capture nothing and work only on the file they are
    // given, so each can run on a society of its own.
    static const std::vector<Change> table {
        { "add a player",
            [](GolfFile &file) {
                auto player = std::make_shared<GolfPlayer>();
                player->setFirstName(QStringLiteral("Zed"));
                player->setSurname(QStringLiteral("Aaron"));
                file.getPlayerList()->setOrder(u'P');
                file.getPlayerList()->add(player);
            } },
        { "delete a course with its cards",
            [](GolfFile &file) {
                // The course's cards are kept in a list of their own, so both lists are passed for
                // the course and its cards to go together.
                file.getCourseList()->get(1)->deleteCourse(*file.getCourseList(), *file.getCourseCardList());
            } },
        { "rename a player so that the sorted list moves him",
            [](GolfFile &file) {
                // The record stays the same while its name and its place both change. A refresh
                // that matched nodes by position would give the wrong player the open state.
                GolfPlayerList &players = *file.getPlayerList();
                players.get(0)->setSurname(QStringLiteral("Young"));
                players.setOrder(u'P');
                players.sort();
            } },
        { "rename a competition",
            [](GolfFile &file) {
                // Only the label changes here, so the refresh has to update the name of a node
                // whose record it still recognises.
                file.getCompetitionList()->get(2)->setName(QStringLiteral("Spring Cup"));
            } },
        { "delete a competition whose players have cards of two rounds",
            [](GolfFile &file) {
                GolfCompetitionList &list = *file.getCompetitionList();
                for (int i = 0; i < list.size(); ++i) {
                    if (list.get(i)->getNoRounds() >= 2) {
                        // deleteCurrent works on the list's current item, and getItem makes item i
                        // current; get, used in the test above, only reads. The function returns
                        // at once, so the loop does not go on over the shortened list.
                        list.getItem(i);
                        list.deleteCurrent();
                        return;
                    }
                }
                // Without such a competition nothing would have changed, and the comparison would
                // pass without testing a deletion.
                FAIL() << "no competition of two rounds";
            } },
        { "add two cards of one player",
            [](GolfFile &file) {
                // The two dates differ, so the cards need not land next to each other and the
                // refresh may have to insert at two places in one group.
                const GolfPlayerPtr player = file.getPlayerList()->get(3);
                file.getCardList()->add(newCard(player, 1500000000000));
                file.getCardList()->add(newCard(player, 1700000000000));
            } },
    };
    return table;
}

} // namespace

// Runs each change on its own society: build the tree, treat every node with children as open,
// change the records and refresh once. The result must equal a newly built tree, and the open
// nodes must be the ones whose records were open before.
TEST_F(NavigationTree, OneRefreshMatchesAFreshTreeAndKeepsOpenNodesOpen)
{
    for (const Change &change : changes()) {
        SCOPED_TRACE(change.name);
        // A society of its own for each change, as the fixture's file would carry the earlier
        // changes along.
        GolfFile society;
        QTemporaryDir dir;
        ASSERT_TRUE(society.load(windowtest::jdkSociety(dir.path())));

        StandardTreeModel model(GolfTreeBuilder::getTree(society, true));
        // Stands in for the view's open nodes, by address. The paths gathered next to it identify
        // the same nodes by their records, which is what can be compared after the refresh.
        std::set<const StandardTreeNode *> expanded;
        std::vector<std::vector<TreeRecord>> openPaths;
        // This walk builds every group before the records change, so the refresh is tested on a
        // complete tree.
        eachNode(*model.getRoot(), [&](const StandardTreeNode &node) {
            if (!node.isLeaf()) {
                expanded.insert(&node);
                openPaths.push_back(pathOf(node));
            }
        });

        change.apply(society);
        // The refresh receives this tree as a non-const reference and may change it, so the
        // comparison uses a second tree built from the same records.
        std::unique_ptr<StandardTreeNode> fresh = GolfTreeBuilder::getTree(society, true);
        const std::unique_ptr<StandardTreeNode> expected = GolfTreeBuilder::getTree(society, true);
        TreeRefresh(model, expanded).refreshNodeList(*model.getRoot(), *fresh);

        EXPECT_TRUE(TreeRefresh::sameTree(*model.getRoot(), *expected));
        // Any address still in the open set must belong to the refreshed tree. The addresses are
        // only looked up, not followed, so one left behind by a deleted node is found without
        // reading that node.
        std::set<const StandardTreeNode *> inTree;
        eachNode(*model.getRoot(), [&](const StandardTreeNode &node) { inTree.insert(&node); });
        for (const StandardTreeNode *node : expanded)
            EXPECT_EQ(inTree.count(node), 1u);
        // Every node that was open and still exists is still open.
        int kept = 0;
        // A node whose path was open before must be in the open set now, whether the refresh kept
        // it or made it anew.
        eachNode(*model.getRoot(), [&](const StandardTreeNode &node) {
            for (const auto &path : openPaths) {
                if (samePath(path, pathOf(node))) {
                    EXPECT_EQ(expanded.count(&node), 1u) << node.getName().toStdString();
                    ++kept;
                }
            }
        });
        // Guards against an empty pass: if no path matched, the check inside the loop would never
        // have run.
        EXPECT_GT(kept, 10);
    }
}

// Follows the real window through opening a file, a refresh and a new layout. Node pointers taken
// before the refresh are used after it, so the test also requires those nodes to survive.
TEST(MainAppWindowTree, TheSocietyShowsWithCompetitionsOpenAndARefreshKeepsWhatTheUserOpened)
{
    const windowtest::Installation install;
    windowtest::ScriptedWindow window;
    // No tree exists until a file is opened.
    EXPECT_EQ(platform::Children<MainAppWindow>::getMainTree(window), nullptr);
    windowtest::openJdkSociety(window, install.path(QString()), windowtest::Show::No);
    StandardTree *tree = platform::Children<MainAppWindow>::getMainTree(window);
    ASSERT_NE(tree, nullptr);
    StandardTreeModel *model = tree->getTreeModel();
    // In the window the file's node hangs below the model's root, one level deeper than in the
    // trees GolfTreeBuilder returns, where the file is the root.
    StandardTreeNode *fileNode = model->getRoot()->getChildAt(0);
    ASSERT_NE(fileNode, nullptr);
    EXPECT_TRUE(tree->isExpanded(model->indexOf(fileNode)));
    // Child 2 is Competitions, which starts open, while child 0, Players, starts closed. Opening
    // Players below is therefore a change that only the user made.
    EXPECT_TRUE(tree->isExpanded(model->indexOf(fileNode->getChildAt(2))));
    EXPECT_FALSE(tree->isExpanded(model->indexOf(fileNode->getChildAt(0))));

    StandardTreeNode *players = fileNode->getChildAt(0);
    StandardTreeNode *lastPlayer = players->getChildAt(players->getChildCount() - 1);
    // The parent is expanded before the player inside it, as a user would have to do it.
    tree->expand(model->indexOf(players));
    tree->expand(model->indexOf(lastPlayer));

    const GolfFilePtr &file = window.getCurrentFile();
    auto player = std::make_shared<GolfPlayer>();
    player->setFirstName(QStringLiteral("Ann"));
    player->setSurname(QStringLiteral("Aaron"));
    file->getPlayerList()->add(player);
    window.refreshTree();

    EXPECT_EQ(platform::Children<MainAppWindow>::getMainTree(window), tree);
    EXPECT_EQ(players->getName(), QStringLiteral("Players (8)"));
    // The new player is appended although "Aaron" would sort first, as no sort is asked for here.
    // With 8 players the former last one is now at index 6, the child count less 2.
    EXPECT_EQ(players->getIndex(lastPlayer), players->getChildCount() - 2);
    EXPECT_TRUE(tree->isExpanded(model->indexOf(players)));
    EXPECT_TRUE(tree->isExpanded(model->indexOf(lastPlayer)));
    EXPECT_TRUE(tree->isExpanded(model->indexOf(fileNode->getChildAt(2))));
    // The comparison starts at the file node, since the builder's tree has no root above it.
    EXPECT_TRUE(TreeRefresh::sameTree(*fileNode, *GolfTreeBuilder::getTree(*file, true)));

    // A resize lays the window out again without closing what was opened.
    window.setSkin();
    // The same tree widget must still be in place; a new one would have lost what was expanded.
    EXPECT_EQ(platform::Children<MainAppWindow>::getMainTree(window), tree);
    EXPECT_TRUE(tree->isExpanded(model->indexOf(players)));
    EXPECT_TRUE(tree->isExpanded(model->indexOf(lastPlayer)));
}

// A group whose nodes are made on demand must show the cards as they were when the tree was built.
// Two trees are built from the same records, only one of them is filled, and then the lists
// change.
TEST_F(NavigationTree, AGroupOpenedAfterItsListsChangedShowsTheCardsOfTheTreesBuild)
{
    const std::unique_ptr<StandardTreeNode> lazy = GolfTreeBuilder::getTree(file, true);
    // Every group of this one built at once.
    const std::unique_ptr<StandardTreeNode> built = GolfTreeBuilder::getTree(file, true);
    // The empty visitor is enough, since the walk itself asks each node for its children.
    eachNode(*built, [](const StandardTreeNode &) {});

    // A practice card comes and one goes; a competition loses a card.
    file.getCardList()->add(newCard(file.getPlayerList()->get(3), 1500000000000));
    // The item must be made current before deleteCurrent can remove it. Both calls are asserted so
    // that the test does not go on with unchanged lists.
    ASSERT_TRUE(file.getCardList()->getItem(0));
    ASSERT_TRUE(file.getCardList()->deleteCurrent());
    GolfCardList &competitionCards = *file.getCompetitionList()->get(0)->getCompCardsList();
    ASSERT_TRUE(competitionCards.getItem(0));
    ASSERT_TRUE(competitionCards.deleteCurrent());

    // This comparison is the first to look into the groups of the lazy tree, after the changes. It
    // must still find the earlier cards.
    EXPECT_TRUE(TreeRefresh::sameTree(*lazy, *built));
    // The counterpart: a tree built now differs, which proves that the changes above show in a
    // tree at all.
    EXPECT_FALSE(TreeRefresh::sameTree(*lazy, *GolfTreeBuilder::getTree(file, true)));
}

TEST(MainAppWindowTree, ARefreshShowsTheCardsOfOpenedAndUnopenedGroupsAndKeepsThemOpen)
{
    const windowtest::Installation install;
    windowtest::ScriptedWindow window;
    // The window is shown here because the test later asks where a card's row is drawn.
    windowtest::openJdkSociety(window, install.path(QString()), windowtest::Show::Yes);
    StandardTree *tree = platform::Children<MainAppWindow>::getMainTree(window);
    ASSERT_NE(tree, nullptr);
    StandardTreeModel *model = tree->getTreeModel();
    StandardTreeNode *players = model->getRoot()->getChildAt(0)->getChildAt(0);
    ASSERT_GE(players->getChildCount(), 3);
    // The user opens the first player's cards; the others' stay unopened.
    StandardTreeNode *opened = players->getChildAt(0)->getChildAt(0);
    // Opened from the top down, so that every level above the card group is open as well.
    tree->expand(model->indexOf(players));
    tree->expand(model->indexOf(players->getChildAt(0)));
    tree->expand(model->indexOf(opened));
    QApplication::processEvents();
    StandardTreeNode *unopened = players->getChildAt(1)->getChildAt(0);
    // Preconditions of the test: expanding built one group, and merely fetching the other group's
    // node did not build that one.
    ASSERT_TRUE(opened->childrenBuilt());
    ASSERT_FALSE(unopened->childrenBuilt());

    const GolfFilePtr &file = window.getCurrentFile();
    const auto cardOf
        = [&](int player) { return newCard(file->getPlayerList()->get(player), 1600000000000); };
    const GolfCardPtr toOpened = cardOf(0);
    const GolfCardPtr toUnopened = cardOf(1);
    file->getCardList()->add(toOpened);
    file->getCardList()->add(toUnopened);
    // A practice card of the opened group goes.
    GolfCardPtr gone;
    // Stops at the first practice card. It has to be one from the file's own card list, as the
    // deletion below searches only there.
    for (int i = 0; i < opened->getChildCount() && !gone; ++i) {
        const GolfCardPtr card = opened->getChildAt(i)->getUserObject().as<GolfCard>();
        if (card->getCompetitionRef().isEmpty())
            gone = card;
    }
    ASSERT_TRUE(gone);
    GolfCardList &practice = *file->getCardList();
    const int before = practice.size();
    // The list is walked with its own cursor, because deleteCurrent removes the item the cursor
    // stands on. The loop ends right after the deletion.
    for (practice.setFirst(); practice.getNext();) {
        if (practice.getCurrent() == gone) {
            practice.deleteCurrent();
            break;
        }
    }
    // The size was taken after the two cards were added, so exactly one fewer shows that the card
    // was found and removed.
    ASSERT_EQ(practice.size(), before - 1);
    window.refreshTree();
    QApplication::processEvents();
    // Has to come before the comparisons below, which look into this group and so build it.
    EXPECT_FALSE(unopened->childrenBuilt());

    EXPECT_TRUE(
        TreeRefresh::sameTree(*model->getRoot()->getChildAt(0), *GolfTreeBuilder::getTree(*file, true)));
    // The group kept its node, so the open state is tested on the one the user expanded.
    EXPECT_EQ(players->getChildAt(0)->getChildAt(0), opened);
    EXPECT_TRUE(tree->isExpanded(model->indexOf(opened)));
    EXPECT_TRUE(tree->isExpanded(model->indexOf(players)));
    // Finds a card by the identity of its record, so another card with the same player and date
    // would not count.
    const auto nodeOf = [](const StandardTreeNode &group, const GolfCardPtr &card) {
        return windowtest::findNode(
            group, [&](const StandardTreeNode &node) { return node.getUserObject().as<GolfCard>() == card; });
    };
    ASSERT_NE(nodeOf(*opened, toOpened), nullptr);
    // A tree view gives a valid rectangle only for a row that no closed parent hides, so the new
    // card is really on display.
    EXPECT_TRUE(tree->visualRect(model->indexOf(nodeOf(*opened, toOpened))).isValid());
    EXPECT_EQ(nodeOf(*opened, gone), nullptr);
    // The group that was never opened must take in its new card too, once its children are asked
    // for.
    EXPECT_NE(nodeOf(*unopened, toUnopened), nullptr);
}

// With two players there is a single tie, which is the final, so one result is enough to complete
// the competition.
TEST(NavigationTreeMatchPlay, AKnockOutReadsCompleteOnceItsFinalIsPlayed)
{
    GolfPlayerList players;
    for (const char *name : { "Ash", "Birch" }) {
        auto player = std::make_shared<GolfPlayer>();
        player->setSurname(QString::fromLatin1(name));
        player->setFirstName(QStringLiteral("Ann"));
        players.add(player);
    }
    auto knockout = std::make_shared<GolfMatchPlayCompetition>();
    knockout->setName(QStringLiteral("Summer Knockout"));
    // The ties are drawn from the competitors, so these must be set first.
    knockout->setCompetitors(players);
    knockout->setTies();
    ASSERT_EQ(knockout->getTies()->size(), 1);
    EXPECT_EQ(GolfTreeBuilder::matchPlayTree(knockout)->getName(), QStringLiteral("Summer Knockout (Open)"));
    knockout->getTies()->at(0)->setWinner(GolfMatchPlayTie::PLAYER2, 3, 2);
    // The winner is recorded on the tie; completeResults then brings the competition up to date,
    // and the flag is checked after it.
    knockout->completeResults();
    ASSERT_TRUE(knockout->getCompetitionComplete());
    // matchPlayTree is called again, as the label is made when the node is built and the earlier
    // node was discarded.
    EXPECT_EQ(
        GolfTreeBuilder::matchPlayTree(knockout)->getName(), QStringLiteral("Summer Knockout (Complete)"));
}
