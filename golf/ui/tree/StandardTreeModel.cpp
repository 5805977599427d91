#include "golf/ui/tree/StandardTreeModel.h"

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
    root = std::move(newRoot);
    endResetModel();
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
    return node ? node->getChildCount() : 0;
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
