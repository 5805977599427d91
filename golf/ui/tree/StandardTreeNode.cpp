/*
 * Keeps a tree in which a node owns its children and each child points back to its parent; the
 * methods that add or move children update both sides. Children may wait in a populator, which
 * build runs on the first count, insertion or removal that needs them.
 */
#include "golf/ui/tree/StandardTreeNode.h"

#include <algorithm>

namespace golf {

StandardTreeNode::StandardTreeNode(const QString &name, TreeRecord record)
    : userObject(GolfTreeObject(name, std::move(record)))
{
}

void StandardTreeNode::setUserObject(TreeRecord record)
{
    // A null record can be stored here, but from then on this check stops both setUserObject and
    // setName from changing the node.
    if (!userObject || userObject->getObj().isNull())
        return;
    userObject->setObj(std::move(record));
}

TreeRecord StandardTreeNode::getUserObject() const
{
    return userObject ? userObject->getObj() : TreeRecord();
}

void StandardTreeNode::setName(const QString &name)
{
    if (!userObject || userObject->getObj().isNull())
        return;
    userObject->setName(name);
}

bool StandardTreeNode::isEqual(const StandardTreeNode &other) const
{
    return getUserObject().isEqual(other.getUserObject());
}

QString StandardTreeNode::getName() const
{
    return userObject ? userObject->getName() : QString();
}

void StandardTreeNode::build() const
{
    if (!populator)
        return;
    // The populator is moved out and cleared before it runs, because it fills the node through
    // methods such as add, which call build again. Were it still set, that call would start it
    // once more without end.
    const Populator populate = std::move(populator);
    populator = nullptr;
    // Only the mutable children change.
    populate(const_cast<StandardTreeNode &>(*this));
}

StandardTreeNode &StandardTreeNode::add(std::unique_ptr<StandardTreeNode> child)
{
    // Building first keeps the order: if the populator adds two children, the new one lands at
    // position 2, not in front of them.
    build();
    child->parent = this;
    children.push_back(std::move(child));
    return *children.back();
}

StandardTreeNode &StandardTreeNode::add(const QString &name, TreeRecord record)
{
    return add(std::make_unique<StandardTreeNode>(name, std::move(record)));
}

void StandardTreeNode::removeAllChildren()
{
    populator = nullptr;
    children.clear();
}

StandardTreeNode &StandardTreeNode::insert(int index, std::unique_ptr<StandardTreeNode> child)
{
    // Must come before the insertion below, where getChildCount and children.begin() share an
    // expression: a build at that point could invalidate the iterator.
    build();
    child->parent = this;
    const auto at
        = children.insert(children.begin() + std::clamp(index, 0, getChildCount()), std::move(child));
    return **at;
}

std::unique_ptr<StandardTreeNode> StandardTreeNode::take(int index)
{
    if (index < 0 || index >= getChildCount())
        return nullptr;
    std::unique_ptr<StandardTreeNode> child = std::move(children[std::size_t(index)]);
    children.erase(children.begin() + index);
    child->parent = nullptr;
    return child;
}

std::vector<std::unique_ptr<StandardTreeNode>> StandardTreeNode::takeChildren()
{
    build();
    std::vector<std::unique_ptr<StandardTreeNode>> taken = std::move(children);
    children.clear();
    for (const auto &child : taken)
        child->parent = nullptr;
    return taken;
}

void StandardTreeNode::setPopulator(Populator populate)
{
    children.clear();
    populator = std::move(populate);
}

void StandardTreeNode::takeChildrenOf(StandardTreeNode &other)
{
    children = std::move(other.children);
    other.children.clear();
    // A waiting populator moves over without running. It still fills the right node, since build
    // passes the node being built as its argument.
    populator = std::move(other.populator);
    other.populator = nullptr;
    for (const auto &child : children)
        child->parent = this;
}

int StandardTreeNode::getChildCount() const
{
    build();
    return int(children.size());
}

StandardTreeNode *StandardTreeNode::getChildAt(int index) const
{
    if (index < 0 || index >= getChildCount())
        return nullptr;
    return children[std::size_t(index)].get();
}

int StandardTreeNode::getIndex(const StandardTreeNode *child) const
{
    // A node's children are built before any of them is known.
    const auto found = std::find_if(
        children.begin(), children.end(), [child](const auto &held) { return held.get() == child; });
    return found == children.end() ? -1 : int(found - children.begin());
}

} // namespace golf
