#pragma once

#include "golf/ui/tree/GolfTreeObject.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace golf {

// A node of the record trees: its GolfTreeObject and its children, which it
// owns. The tree model shows a root node and everything below it.
//
// A node may leave its children to a populator that builds them the first
// time they are asked for, so that a large tree costs only what is looked
// at; every call that reads or changes the children builds them first.
class StandardTreeNode
{
public:
    // Adds the node's children to it.
    using Populator = std::function<void(StandardTreeNode &)>;

    // A node without user object.
    StandardTreeNode() = default;
    StandardTreeNode(const QString &name, TreeRecord record);

    StandardTreeNode(const StandardTreeNode &) = delete;
    StandardTreeNode &operator=(const StandardTreeNode &) = delete;

    // Replaces the record only while the node holds one.
    void setUserObject(TreeRecord record);
    // The node's record; null without user object.
    TreeRecord getUserObject() const;
    // Replaces the text only while the node holds a record.
    void setName(const QString &name);
    // Both records of the same class and either equal texts or the very same
    // object. Nodes without a record are equal to nothing.
    bool isEqual(const StandardTreeNode &other) const;
    QString getName() const;

    const std::optional<GolfTreeObject> &getTreeObject() const { return userObject; }

    // Appends a child and returns it.
    StandardTreeNode &add(std::unique_ptr<StandardTreeNode> child);
    StandardTreeNode &add(const QString &name, TreeRecord record);
    void removeAllChildren();
    // Puts a child at a position (0 to the child count) and returns it.
    StandardTreeNode &insert(int index, std::unique_ptr<StandardTreeNode> child);
    // Takes the child at a position out of this node.
    std::unique_ptr<StandardTreeNode> take(int index);
    // Takes every child out of this node, in order.
    std::vector<std::unique_ptr<StandardTreeNode>> takeChildren();

    // In place of the children: `populate` adds them on first demand. For a
    // node that is to have children: until then the node has children.
    void setPopulator(Populator populate);
    // Whether the children exist, rather than waiting for their populator.
    bool childrenBuilt() const { return !populator; }
    // Gives this node the children of `other` as they are there, built or
    // still to be built, and leaves `other` without children. For a node
    // whose children were never built, so that nothing showed them.
    void takeChildrenOf(StandardTreeNode &other);

    int getChildCount() const;
    StandardTreeNode *getChildAt(int index) const;
    // The child's position, or -1 when it is not a child of this node.
    int getIndex(const StandardTreeNode *child) const;
    StandardTreeNode *getParent() const { return parent; }
    // Whether there are children; does not build them.
    bool hasChildren() const { return populator || !children.empty(); }
    bool isLeaf() const { return !hasChildren(); }

private:
    // Runs the populator once; the children are built on reading as well.
    void build() const;

    std::optional<GolfTreeObject> userObject;
    StandardTreeNode *parent = nullptr;
    mutable std::vector<std::unique_ptr<StandardTreeNode>> children;
    mutable Populator populator;
};

} // namespace golf
