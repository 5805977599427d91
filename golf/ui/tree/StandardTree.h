#pragma once

#include "golf/ui/tree/StandardTreeModel.h"
#include "golf/ui/tree/TreeIconRules.h"

#include <QIcon>
#include <QTreeView>

#include <array>
#include <memory>

namespace golf {

// The record tree of the main window and the standings: one node selected
// at a time, the skin's tree colours, and icons by the kind of record under
// each node, read from the skin folder when the tree is built.
class StandardTree : public QTreeView
{
    Q_OBJECT

public:
    // A tree on the given root.
    explicit StandardTree(std::unique_ptr<StandardTreeNode> root, QWidget *parent = nullptr);
    // An empty tree; its owner gives it nodes later through getTreeModel.
    explicit StandardTree(QWidget *parent = nullptr);

    StandardTreeModel *getTreeModel() const { return treeModel; }
    StandardTreeNode *nodeAt(const QModelIndex &index) const;
    // The selected node, or null.
    StandardTreeNode *getSelectedNode() const;

    // The icon a row shows; empty when its file is missing.
    const QIcon &icon(TreeIcon which) const { return icons[std::size_t(which)]; }
    const QIcon &iconFor(const QModelIndex &index) const;

    // The skin file of each node icon; the data file's icon is the skin's
    // application icon and the default icons are the style's own.
    static QString iconFile(TreeIcon which);

private:
    void setUp();
    void loadIcons();

    StandardTreeModel *treeModel;
    std::array<QIcon, std::size_t(TreeIcon::DefaultLeaf) + 1> icons;
};

} // namespace golf
