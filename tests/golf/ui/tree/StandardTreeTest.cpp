/*
 * Checks the tree widget together with its model, from the nodes handed in to the rows, icons and
 * pixels shown. The tree takes ownership of a root node, the model turns nodes into indexes and
 * back, and the icon of a row follows its record and whether it is expanded or has children.
 * Groups with a populator must stay unbuilt until they are opened. The last test writes an icon
 * file into the skin folder and removes it again, so other tests find the folder as it was.
 */
#include "golf/ui/tree/StandardTree.h"
#include "golf/model/GolfCard.h"
#include "golf/model/GolfPlayer.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "platform/InstallFolder.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

using namespace golf;

namespace {

// A society root with a player list holding one player with one card, and
// an empty "Cards" group.
std::unique_ptr<StandardTreeNode> society(GolfPlayerPtr &player)
{
    auto root = std::make_unique<StandardTreeNode>(
        QStringLiteral("Society"), TreeRecord(QStringLiteral("Society")));
    StandardTreeNode &players
        = root->add(QStringLiteral("Players"), TreeRecord::of(std::make_shared<GolfPlayerList>()));
    // Handed back to the caller, who can then check that a row holds this same object.
    player = std::make_shared<GolfPlayer>();
    player->setSurname(QStringLiteral("Lee"));
    StandardTreeNode &lee = players.add(QStringLiteral("Lee"), TreeRecord::of(player));
    lee.add(QStringLiteral("12/05/2025"), TreeRecord::of(std::make_shared<GolfCard>()));
    root->add(QStringLiteral("Cards"), TreeRecord(QStringLiteral("Cards")));
    return root;
}

} // namespace

TEST(StandardTree, ModelShowsTheNodesUnderTheRoot)
{
    GolfPlayerPtr player;
    StandardTree tree(society(player));
    StandardTreeModel &model = *tree.getTreeModel();
    // The root node is itself a row, the single one under the invalid index, and its children
    // start one level below.
    ASSERT_EQ(model.rowCount(), 1);
    const QModelIndex root = model.index(0, 0);
    EXPECT_EQ(model.data(root).toString(), QStringLiteral("Society"));
    ASSERT_EQ(model.rowCount(root), 2);
    const QModelIndex players = model.index(0, 0, root);
    const QModelIndex lee = model.index(0, 0, players);
    EXPECT_EQ(model.data(lee).toString(), QStringLiteral("Lee"));
    EXPECT_EQ(model.parent(lee), players);
    EXPECT_EQ(model.parent(players), root);
    EXPECT_FALSE(model.parent(root).isValid());
    EXPECT_EQ(tree.nodeAt(lee)->getUserObject().as<GolfPlayer>(), player);
    // indexOf undoes nodeAt, so a node can be traced back to its row.
    EXPECT_EQ(model.indexOf(tree.nodeAt(lee)), lee);

    tree.setCurrentIndex(lee);
    EXPECT_EQ(tree.getSelectedNode(), tree.nodeAt(lee));
    // Removing the root resets the model and destroys the nodes. The indexes taken above are stale
    // from here on, and the selection must not keep pointing at a node that is gone.
    model.setRoot(nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(tree.getSelectedNode(), nullptr);
}

TEST(StandardTree, RowsShowTheIconOfTheirKindAndState)
{
    GolfPlayerPtr player;
    StandardTree tree(society(player));
    const StandardTreeModel &model = *tree.getTreeModel();
    const QModelIndex root = model.index(0, 0);
    const QModelIndex players = model.index(0, 0, root);
    const QModelIndex lee = model.index(0, 0, players);
    const QModelIndex card = model.index(0, 0, lee);
    const QModelIndex cards = model.index(1, 0, root);

    // Copies of a QIcon share one cache key, so the icons are compared without drawing them.
    const auto same = [&tree](const QModelIndex &index, TreeIcon icon) {
        return tree.iconFor(index).cacheKey() == tree.icon(icon).cacheKey();
    };
    // Checked before anything is expanded: the player has a card below him and shows the closed
    // icon, which changes to the open one once his row is expanded.
    EXPECT_TRUE(same(lee, TreeIcon::PlayerClosed));
    tree.expand(players);
    tree.expand(lee);
    EXPECT_TRUE(same(players, TreeIcon::CompetitorsOpen));
    EXPECT_TRUE(same(lee, TreeIcon::PlayerOpen));
    // The card has no children and was not expanded; its leaf icon is the open one. The empty
    // Cards group below has the closed one as its leaf icon.
    EXPECT_TRUE(same(card, TreeIcon::CardOpen));
    EXPECT_TRUE(same(cards, TreeIcon::CardsClosed));
    // Nothing here expands the root, so it stays closed, although rows beneath it can be marked as
    // expanded all the same.
    EXPECT_TRUE(same(root, TreeIcon::DefaultClosed));
}

TEST(StandardTree, AGroupStillToBeBuiltShowsItsExpanderAndIsBuiltWhenOpened)
{
    auto root = std::make_unique<StandardTreeNode>(QStringLiteral("Cup"), TreeRecord(QStringLiteral("Cup")));
    // The shown name carries a count, but the icon goes by the record's text "Rounds". The
    // reference stays good after the root is moved into the tree, since only the owning pointer
    // moves and not the nodes.
    StandardTreeNode &rounds = root->add(QStringLiteral("Rounds (2)"), TreeRecord(QStringLiteral("Rounds")));
    rounds.setPopulator([](StandardTreeNode &node) {
        node.add(QStringLiteral("Round 1"), TreeRecord::of(std::make_shared<GolfCard>()));
        node.add(QStringLiteral("Round 2"), TreeRecord::of(std::make_shared<GolfCard>()));
    });
    StandardTree tree(std::move(root));
    tree.resize(200, 120);
    const StandardTreeModel &model = *tree.getTreeModel();
    const QModelIndex cup = model.index(0, 0);
    tree.expand(cup);
    const QModelIndex group = model.index(0, 0, cup);
    // Grabbing lays out and paints the rows, so a view that reads the children while it draws a
    // closed group would build them here.
    ASSERT_FALSE(tree.grab().isNull());

    // Shown closed with children: the closed icon, not the leaf's.
    EXPECT_TRUE(model.hasChildren(group));
    EXPECT_EQ(tree.iconFor(group).cacheKey(), tree.icon(TreeIcon::CardClosed).cacheKey());
    // Neither painting nor asking for children and icon may run the populator.
    EXPECT_FALSE(rounds.childrenBuilt());

    tree.expand(group);
    ASSERT_FALSE(tree.grab().isNull());
    EXPECT_TRUE(rounds.childrenBuilt());
    ASSERT_EQ(model.rowCount(group), 2);
    // visualRect is valid only for a row that is laid out and not hidden under a closed parent, so
    // the built rows have really reached the view.
    EXPECT_TRUE(tree.visualRect(model.index(1, 0, group)).isValid());
    EXPECT_EQ(model.data(model.index(1, 0, group)).toString(), QStringLiteral("Round 2"));
}

TEST(StandardTree, PaintsOnTheSkinTreeBackground)
{
    GolfPlayerPtr player;
    StandardTree tree(society(player));
    tree.resize(200, 120);
    tree.expandAll();
    EXPECT_EQ(tree.selectionMode(), QAbstractItemView::SingleSelection);
    const QImage shot = tree.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // This pixel lies 10 in from the right and bottom edges of the 200 by 120 widget, clear of its
    // frame and of the short row texts on the left.
    EXPECT_EQ(shot.pixelColor(190, 110), StandardApplicationSkin::TREEBACKGROUND);
}

TEST(StandardTree, IconsComeFromTheSkinFolderAndAMissingFileLeavesNone)
{
    // The skin folder of the test fixture holds no tree icons of its own.
    const QString playerClosed
        = QDir(platform::InstallFolder::defaultFolder()).filePath(QStringLiteral("PlayerClosedIcon.gif"));
    QImage drawn(16, 16, QImage::Format_RGB32);
    drawn.fill(QColor(30, 90, 200));
    // Qt writes no GIF files, so the picture is saved as PNG under the .gif name; on loading, Qt
    // recognises the format by the content. PNG also keeps the colour exact for the comparison
    // below.
    ASSERT_TRUE(drawn.save(playerClosed, "PNG"));
    // The file has to exist before the tree is built and can go straight after, because the icons
    // are read during construction.
    const StandardTree tree;
    QFile::remove(playerClosed);

    EXPECT_FALSE(tree.icon(TreeIcon::PlayerClosed).isNull());
    EXPECT_EQ(
        tree.icon(TreeIcon::PlayerClosed).pixmap(16, 16).toImage().pixelColor(8, 8), QColor(30, 90, 200));
    EXPECT_TRUE(tree.icon(TreeIcon::PlayerOpen).isNull());
    // These two icons are there without files of their own among the tree icons, unlike
    // PlayerOpen, whose missing file leaves it null.
    EXPECT_FALSE(tree.icon(TreeIcon::File).isNull()) << "the skin's application icon";
    EXPECT_FALSE(tree.icon(TreeIcon::DefaultLeaf).isNull());
    // A tree built without a root is valid and simply has no rows.
    EXPECT_EQ(tree.getTreeModel()->rowCount(), 0);
}
