#pragma once

#include "golf/ui/tree/GolfTreeObject.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace golf {

// A node of the record trees: its GolfTreeObject and its children, which it
// owns. The tree model shows a root node and everything below it.
class StandardTreeNode
{
public:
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

    int getChildCount() const { return int(children.size()); }
    StandardTreeNode *getChildAt(int index) const;
    // The child's position, or -1 when it is not a child of this node.
    int getIndex(const StandardTreeNode *child) const;
    StandardTreeNode *getParent() const { return parent; }
    bool isLeaf() const { return children.empty(); }

private:
    std::optional<GolfTreeObject> userObject;
    StandardTreeNode *parent = nullptr;
    std::vector<std::unique_ptr<StandardTreeNode>> children;
};

} // namespace golf
