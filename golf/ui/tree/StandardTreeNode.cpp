#include "golf/ui/tree/StandardTreeNode.h"

#include <algorithm>

namespace golf {

StandardTreeNode::StandardTreeNode(const QString &name, TreeRecord record)
    : userObject(GolfTreeObject(name, std::move(record)))
{
}

void StandardTreeNode::setUserObject(TreeRecord record)
{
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

StandardTreeNode &StandardTreeNode::add(std::unique_ptr<StandardTreeNode> child)
{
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
    children.clear();
}

StandardTreeNode &StandardTreeNode::insert(int index, std::unique_ptr<StandardTreeNode> child)
{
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

StandardTreeNode *StandardTreeNode::getChildAt(int index) const
{
    if (index < 0 || index >= getChildCount())
        return nullptr;
    return children[std::size_t(index)].get();
}

int StandardTreeNode::getIndex(const StandardTreeNode *child) const
{
    const auto found = std::find_if(
        children.begin(), children.end(), [child](const auto &held) { return held.get() == child; });
    return found == children.end() ? -1 : int(found - children.begin());
}

} // namespace golf
