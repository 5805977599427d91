#pragma once

#include "golf/ui/tree/StandardTreeNode.h"

#include <QAbstractItemModel>

#include <memory>

namespace golf {

// The item model of a StandardTree: one column, the root node and every
// node below it, each row showing its node's name.
class StandardTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    explicit StandardTreeModel(QObject *parent = nullptr);
    StandardTreeModel(std::unique_ptr<StandardTreeNode> root, QObject *parent = nullptr);
    ~StandardTreeModel() override;

    // Shows another tree; the old nodes are dropped.
    void setRoot(std::unique_ptr<StandardTreeNode> root);
    StandardTreeNode *getRoot() const { return root.get(); }

    // The node of an index (null for the invisible top) and back.
    StandardTreeNode *nodeAt(const QModelIndex &index) const;
    QModelIndex indexOf(const StandardTreeNode *node) const;

    // Changes of the shown tree, told to the views.
    void insertNodeInto(std::unique_ptr<StandardTreeNode> child, StandardTreeNode &parent, int index);
    std::unique_ptr<StandardTreeNode> removeNodeFromParent(StandardTreeNode &child);
    void nodeChanged(const StandardTreeNode &node);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    // Without building children still to be built, so that a view shows a
    // node's expander and builds its children only when it is opened.
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    std::unique_ptr<StandardTreeNode> root;
};

} // namespace golf
