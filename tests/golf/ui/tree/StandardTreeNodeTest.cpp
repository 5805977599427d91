/*
 * Checks the nodes of the tree and the rules that pick an icon for them. A node pairs a shown name
 * with a record, which is a model object, a grouping text or nothing, and that record decides
 * equality, whether the node can be changed, and the icon. Children belong to their parent and may
 * be left to a populator, which runs on the first use that needs them. The icon tests feed the
 * same kinds of record to the rules without building a tree.
 */
#include "golf/ui/tree/StandardTreeNode.h"

#include "RecordBuilders.h"
#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfCourseList.h"
#include "golf/model/GolfHole.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/model/GolfPlayer.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/tree/TreeIconRules.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace golf;
using golf::fixtures::player;

TEST(StandardTreeNode, EqualityFollowsRecordIdentityAndGroupingText)
{
    const auto lee = player(QStringLiteral("Ann"), QStringLiteral("Lee"));
    // Same names, but a separate object. Players are told apart by object and not by content, so
    // two people with one name remain two nodes.
    const auto lookalike = player(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const auto card = std::make_shared<GolfCard>();

    struct Case
    {
        const char *what;
        TreeRecord left;
        TreeRecord right;
        bool equal;
    };
    // A text equals a text of the same spelling, a record equals only the same object, and a text
    // never matches a record, even one whose surname it spells. Two empty records are not equal
    // either, unlike two equal texts.
    const Case cases[] = {
        { "the same player object", TreeRecord::of(lee), TreeRecord::of(lee), true },
        { "an identical-looking other player", TreeRecord::of(lee), TreeRecord::of(lookalike), false },
        { "two grouping nodes \"Cards\"", TreeRecord(QStringLiteral("Cards")),
            TreeRecord(QStringLiteral("Cards")), true },
        { "grouping nodes of other texts", TreeRecord(QStringLiteral("Cards")),
            TreeRecord(QStringLiteral("Rounds")), false },
        { "a text and a record", TreeRecord(QStringLiteral("Lee")), TreeRecord::of(lee), false },
        { "records of different classes", TreeRecord::of(lee), TreeRecord::of(card), false },
        { "two nodes without record", TreeRecord(), TreeRecord(), false },
    };
    for (const Case &c : cases) {
        // The two nodes have different names in every case, so a result of true can only come from
        // their records.
        const StandardTreeNode left(QStringLiteral("left"), c.left);
        const StandardTreeNode right(QStringLiteral("right"), c.right);
        EXPECT_EQ(left.isEqual(right), c.equal) << c.what;
        // Asked both ways round, since the answer must not depend on which node holds the text and
        // which the record.
        EXPECT_EQ(right.isEqual(left), c.equal) << c.what;
    }
}

TEST(StandardTreeNode, NameAndRecordChangeOnlyWhileTheNodeHoldsARecord)
{
    // Without a record the node ignores both setters, even when the new record is not empty. A
    // placeholder therefore cannot be turned into a real node later; it has to be replaced.
    StandardTreeNode empty(QStringLiteral("Nobody"), TreeRecord());
    empty.setName(QStringLiteral("Somebody"));
    empty.setUserObject(TreeRecord(QStringLiteral("Cards")));
    EXPECT_EQ(empty.getName(), QStringLiteral("Nobody"));
    EXPECT_TRUE(empty.getUserObject().isNull());

    const auto lee = player(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const auto kay = player(QStringLiteral("Ann"), QStringLiteral("Kay"));
    StandardTreeNode held(QStringLiteral("Lee, Ann"), TreeRecord::of(lee));
    held.setName(QStringLiteral("Kay, Ann"));
    held.setUserObject(TreeRecord::of(kay));
    EXPECT_EQ(held.getName(), QStringLiteral("Kay, Ann"));
    // The tree object gives its text from the node's current name, so it follows the renaming.
    EXPECT_EQ(held.getTreeObject()->toString(), QStringLiteral("Kay, Ann"));
    EXPECT_EQ(held.getUserObject().as<GolfPlayer>(), kay);
    // Asking for the wrong class gives null and not a bad cast, so a caller can use as to test the
    // kind of record.
    EXPECT_EQ(held.getUserObject().as<GolfCard>(), nullptr);

    const StandardTreeNode bare;
    EXPECT_TRUE(bare.getUserObject().isNull());
    EXPECT_EQ(bare.getName(), QString());
}

TEST(StandardTreeNode, ChildrenKnowTheirParentAndPlace)
{
    StandardTreeNode root(QStringLiteral("Society"), TreeRecord(QStringLiteral("Society")));
    StandardTreeNode &cards = root.add(QStringLiteral("Cards"), TreeRecord(QStringLiteral("Cards")));
    StandardTreeNode &players = root.add(QStringLiteral("Players"), TreeRecord(QStringLiteral("Players")));
    EXPECT_EQ(root.getChildCount(), 2);
    EXPECT_EQ(root.getIndex(&players), 1);
    EXPECT_EQ(root.getChildAt(0), &cards);
    // With two children, index 2 is one past the end; the answer is null and not an out-of-range
    // access.
    EXPECT_EQ(root.getChildAt(2), nullptr);
    EXPECT_EQ(players.getParent(), &root);
    EXPECT_TRUE(players.isLeaf());
    // A sibling is not a child, and -1 says so.
    EXPECT_EQ(cards.getIndex(&players), -1);
    // Children are owned by their parent, so the references cards and players must not be used
    // after this.
    root.removeAllChildren();
    EXPECT_TRUE(root.isLeaf());
}

TEST(StandardTreeNode, APopulatorBuildsTheChildrenOnceOnTheirFirstReading)
{
    const auto lee = player(QStringLiteral("Ann"), QStringLiteral("Lee"));
    // Counts the populator's runs. The populators hold it by reference, so it has to outlive each
    // group that may still build.
    int runs = 0;
    const auto cardsOf = [&](StandardTreeNode &group) {
        // Setting the populator runs nothing. When it does run it calls add on the very node being
        // built, and add itself asks for the children to be built first, so the node must not
        // start the build again from inside. A count of exactly 1 below checks that as well.
        group.setPopulator([&runs](StandardTreeNode &node) {
            ++runs;
            node.add(QStringLiteral("first"), TreeRecord::of(std::make_shared<GolfCard>()));
            node.add(QStringLiteral("second"), TreeRecord::of(std::make_shared<GolfCard>()));
        });
    };

    // Reading the children, or changing them, builds them first.
    const std::vector<std::pair<const char *, std::function<void(StandardTreeNode &)>>> firstUses {
        { "count", [](StandardTreeNode &node) { EXPECT_EQ(node.getChildCount(), 2); } },
        { "child",
            [](StandardTreeNode &node) {
                EXPECT_EQ(node.getChildAt(1)->getName(), QStringLiteral("second"));
                EXPECT_EQ(node.getChildAt(1)->getParent(), &node);
            } },
        { "add",
            [](StandardTreeNode &node) {
                // The two populated children come first, so the new one lands at index 2. Were it
                // added before the build, it would stand at index 0.
                node.add(QStringLiteral("third"), TreeRecord(QStringLiteral("Cards")));
                EXPECT_EQ(node.getChildAt(2)->getName(), QStringLiteral("third"));
            } },
        { "insert",
            [&lee](StandardTreeNode &node) {
                // Inserting at 0 moves the populated children up by one, so "first" goes from
                // index 0 to 1.
                node.insert(
                    0, std::make_unique<StandardTreeNode>(QStringLiteral("zero"), TreeRecord::of(lee)));
                EXPECT_EQ(node.getChildAt(1)->getName(), QStringLiteral("first"));
            } },
        { "take all",
            [](StandardTreeNode &node) {
                const auto taken = node.takeChildren();
                // Guards the access to taken[0]. A failure leaves only this lambda, and the checks
                // after the call still run.
                ASSERT_EQ(taken.size(), 2u);
                // Taken nodes belong to the caller, and their link to the old parent is cleared so
                // that it cannot dangle.
                EXPECT_EQ(taken[0]->getParent(), nullptr);
                EXPECT_TRUE(node.isLeaf());
            } },
    };
    for (const auto &[what, use] : firstUses) {
        SCOPED_TRACE(what);
        // The counter is shared by all cases, so it starts again from zero for each.
        runs = 0;
        StandardTreeNode group(QStringLiteral("Cards"), TreeRecord(QStringLiteral("Cards")));
        cardsOf(group);
        EXPECT_FALSE(group.childrenBuilt());
        // An unbuilt group claims to have children before anyone knows how many there are. This
        // lets a view draw an expander without paying for the build; the count of 0 below proves
        // that none of these questions started it.
        EXPECT_TRUE(group.hasChildren());
        EXPECT_FALSE(group.isLeaf());
        EXPECT_EQ(runs, 0);
        use(group);
        EXPECT_TRUE(group.childrenBuilt());
        // A second reading must find the children already there and leave the count at 1.
        group.getChildCount();
        EXPECT_EQ(runs, 1);
    }

    // Handed over unbuilt, the children are built by their new parent.
    StandardTreeNode shown(QStringLiteral("Cards"), TreeRecord(QStringLiteral("Cards")));
    StandardTreeNode fresh(QStringLiteral("Cards"), TreeRecord(QStringLiteral("Cards")));
    runs = 0;
    cardsOf(fresh);
    // Moves the pending populator across without running it. The node that gave it away has
    // nothing left to build, so it counts as built and as a leaf.
    shown.takeChildrenOf(fresh);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(fresh.isLeaf());
    EXPECT_TRUE(fresh.childrenBuilt());
    ASSERT_EQ(shown.getChildCount(), 2);
    // The populator was set on fresh but is handed the node that builds, so the children have
    // shown as their parent.
    EXPECT_EQ(shown.getChildAt(0)->getParent(), &shown);
    EXPECT_EQ(runs, 1);
    shown.removeAllChildren();
    cardsOf(shown);
    // Removing everything drops a pending populator without running it, unlike add, insert and
    // takeChildren, which build first. The count therefore stays at 1.
    shown.removeAllChildren();
    EXPECT_TRUE(shown.isLeaf());
    EXPECT_EQ(runs, 1);
}

TEST(TreeIconRules, IconsFollowTheRecordKind)
{
    using enum TreeIcon;
    struct Case
    {
        const char *what;
        TreeRecord record;
        TreeRowIcons icons;
    };
    // Each row lists the closed, open and leaf icon in that order. The leaf icon is mostly the
    // open one, but for player lists, course lists and the texts Cards and Competitors it is the
    // closed one. Texts are matched with their case, so "cards" falls through to the default
    // icons, as do a hole and an empty record.
    const Case cases[] = {
        { "player", TreeRecord::of(std::make_shared<GolfPlayer>()),
            { PlayerClosed, PlayerOpen, PlayerOpen } },
        { "card", TreeRecord::of(std::make_shared<GolfCard>()), { CardClosed, CardOpen, CardOpen } },
        { "course card", TreeRecord::of(std::make_shared<GolfCourseCard>()),
            { CourseCardClosed, CourseCardOpen, CourseCardOpen } },
        { "competition", TreeRecord::of(std::make_shared<GolfCompetition>()),
            { CompetitionClosed, CompetitionOpen, CompetitionOpen } },
        { "match-play competition", TreeRecord::of(std::make_shared<GolfMatchPlayCompetition>()),
            { CompetitionClosed, CompetitionOpen, CompetitionOpen } },
        { "competition list", TreeRecord::of(std::make_shared<GolfCompetitionList>()),
            { CompetitionListClosed, CompetitionListOpen, CompetitionListOpen } },
        { "match-play competition list", TreeRecord::of(std::make_shared<GolfMatchPlayCompetitionList>()),
            { CompetitionListClosed, CompetitionListOpen, CompetitionListOpen } },
        { "data file", TreeRecord::of(std::make_shared<GolfFile>()), { File, File, File } },
        { "course", TreeRecord::of(std::make_shared<GolfCourse>()),
            { CourseClosed, CourseOpen, CourseOpen } },
        { "course list", TreeRecord::of(std::make_shared<GolfCourseList>()),
            { CourseClosed, CourseOpen, CourseClosed } },
        { "player list", TreeRecord::of(std::make_shared<GolfPlayerList>()),
            { CompetitorsClosed, CompetitorsOpen, CompetitorsClosed } },
        { "text Cards", TreeRecord(QStringLiteral("Cards")), { CardsClosed, CardsOpen, CardsClosed } },
        { "text Competitors", TreeRecord(QStringLiteral("Competitors")),
            { CompetitorsClosed, CompetitorsOpen, CompetitorsClosed } },
        { "text Rounds", TreeRecord(QStringLiteral("Rounds")), { CardClosed, CardOpen, CardOpen } },
        { "text Competitions", TreeRecord(QStringLiteral("Competitions")),
            { CompetitionListClosed, CompetitionListOpen, CompetitionListOpen } },
        { "text of another group", TreeRecord(QStringLiteral("cards")),
            { DefaultClosed, DefaultOpen, DefaultLeaf } },
        { "any other record", TreeRecord::of(std::make_shared<GolfHole>()),
            { DefaultClosed, DefaultOpen, DefaultLeaf } },
        { "no record", TreeRecord(), { DefaultClosed, DefaultOpen, DefaultLeaf } },
    };
    for (const Case &c : cases)
        EXPECT_EQ(TreeIconRules::iconsFor(c.record), c.icons) << c.what;
}

// The two flags say whether the row is expanded and whether it has children. Without children the
// leaf icon is used: for a course that is CourseOpen, though the row is not expanded, and with
// children the same collapsed row shows CourseClosed. For a player list the leaf and closed icons
// are the same, so an empty list looks collapsed.
TEST(TreeIconRules, EmptyListsAndCoursesShowTheirLeafIcon)
{
    const auto players = TreeRecord::of(std::make_shared<GolfPlayerList>());
    const auto course = TreeRecord::of(std::make_shared<GolfCourse>());
    EXPECT_EQ(TreeIconRules::iconFor(players, false, false), TreeIcon::CompetitorsClosed);
    EXPECT_EQ(TreeIconRules::iconFor(players, true, true), TreeIcon::CompetitorsOpen);
    EXPECT_EQ(TreeIconRules::iconFor(course, false, false), TreeIcon::CourseOpen);
    EXPECT_EQ(TreeIconRules::iconFor(course, false, true), TreeIcon::CourseClosed);
}
