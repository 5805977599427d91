/*
 * Translates between Qt model indexes and the nodes of one owned tree. An index carries its node's
 * pointer, so nodeAt reads it directly, while indexOf goes the other way by climbing to the root.
 * The root is itself a visible row, row 0 under the invalid index. Changes to the structure of a
 * shown tree belong in the methods here, which wrap them in the begin and end calls that views and
 * persistent indexes depend on.
 */
#include "golf/ui/tree/StandardTreeModel.h"

#include <algorithm>

namespace golf {

StandardTreeModel::StandardTreeModel(QObject *parent)
    : QAbstractItemModel(parent)
{
}

StandardTreeModel::StandardTreeModel(std::unique_ptr<StandardTreeNode> root, QObject *parent)
    : QAbstractItemModel(parent)
    , root(std::move(root))
{
}

StandardTreeModel::~StandardTreeModel() = default;

void StandardTreeModel::setRoot(std::unique_ptr<StandardTreeNode> newRoot)
{
    beginResetModel();
    // The old nodes are destroyed here, inside the reset; node pointers and plain indexes kept
    // from before must not be used afterwards.
    root = std::move(newRoot);
    endResetModel();
}

void StandardTreeModel::insertNodeInto(
    std::unique_ptr<StandardTreeNode> child, StandardTreeNode &parent, int index)
{
    // getChildCount runs a waiting populator now, so that only the one announced row is added
    // between the begin and end calls. With 3 children, index 9 becomes row 3 and index -1 becomes
    // row 0.
    const int row = std::clamp(index, 0, parent.getChildCount());
    beginInsertRows(indexOf(&parent), row, row);
    parent.insert(row, std::move(child));
    endInsertRows();
}

std::unique_ptr<StandardTreeNode> StandardTreeModel::removeNodeFromParent(StandardTreeNode &child)
{
    StandardTreeNode *parent = child.getParent();
    if (!parent)
        return nullptr;
    const int row = parent->getIndex(&child);
    beginRemoveRows(indexOf(parent), row, row);
    std::unique_ptr<StandardTreeNode> taken = parent->take(row);
    endRemoveRows();
    return taken;
}

void StandardTreeModel::nodeChanged(const StandardTreeNode &node)
{
    const QModelIndex at = indexOf(&node);
    if (at.isValid())
        emit dataChanged(at, at);
}

StandardTreeNode *StandardTreeModel::nodeAt(const QModelIndex &index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<StandardTreeNode *>(index.internalPointer());
}

QModelIndex StandardTreeModel::indexOf(const StandardTreeNode *node) const
{
    if (!node || !root)
        return QModelIndex();
    if (node == root.get())
        return createIndex(0, 0, root.get());
    const StandardTreeNode *parentNode = node->getParent();
    if (!parentNode)
        return QModelIndex();
    const int row = parentNode->getIndex(node);
    // The recursion accepts a node only if its chain of parents ends at this root, so a detached
    // subtree gets no index. For the first child of the root's second child, row is 0 and the
    // recursive call checks row 1 under the root.
    if (row < 0 || !indexOf(parentNode).isValid())
        return QModelIndex();
    return createIndex(row, 0, const_cast<StandardTreeNode *>(node));
}

QModelIndex StandardTreeModel::index(int row, int column, const QModelIndex &parent) const
{
    if (column != 0 || row < 0)
        return QModelIndex();
    if (!parent.isValid())
        return row == 0 && root ? createIndex(0, 0, root.get()) : QModelIndex();
    StandardTreeNode *child = nodeAt(parent) ? nodeAt(parent)->getChildAt(row) : nullptr;
    return child ? createIndex(row, 0, child) : QModelIndex();
}

QModelIndex StandardTreeModel::parent(const QModelIndex &child) const
{
    const StandardTreeNode *node = nodeAt(child);
    if (!node || node == root.get())
        return QModelIndex();
    return indexOf(node->getParent());
}

int StandardTreeModel::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return root ? 1 : 0;
    if (parent.column() != 0)
        return 0;
    const StandardTreeNode *node = nodeAt(parent);
    // Counting builds the children, so this is where opening a node runs its populator.
    return node ? node->getChildCount() : 0;
}

bool StandardTreeModel::hasChildren(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return root != nullptr;
    if (parent.column() != 0)
        return false;
    const StandardTreeNode *node = nodeAt(parent);
    return node && node->hasChildren();
}

int StandardTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant StandardTreeModel::data(const QModelIndex &index, int role) const
{
    const StandardTreeNode *node = nodeAt(index);
    if (!node || role != Qt::DisplayRole)
        return QVariant();
    return node->getName();
}

} // namespace golf

#include "moc_StandardTreeModel.cpp"
