#pragma once

#include "golf/ui/tree/StandardTreeModel.h"

#include <memory>
#include <set>
#include <vector>

namespace golf {

// Brings a shown tree up to date with a freshly built one in one pass, level
// by level: nodes without an equal in the fresh tree go, fresh nodes come in
// at their places, nodes that remain keep their place in the fresh order and
// their own node objects (so a view keeps them), and take the fresh names.
// A shown node whose children were never built takes the fresh node's
// children, or what is to build them, as they are: no view has shown them.
class TreeRefresh
{
public:
    // `expanded` holds the shown nodes a view has open; nodes that go are
    // taken out of it, so every node left in it still exists afterwards.
    TreeRefresh(StandardTreeModel &model, std::set<const StandardTreeNode *> &expanded);

    // `shown` is a node of the model, `fresh` the node it is to match;
    // fresh nodes that come in are moved out of the fresh tree.
    void refreshNodeList(StandardTreeNode &shown, StandardTreeNode &fresh);

    // Both trees show the same names and records, level by level.
    static bool sameTree(const StandardTreeNode &a, const StandardTreeNode &b);

private:
    // For each fresh child, the row of the shown child it matches, or -1.
    static std::vector<int> match(
        const StandardTreeNode &shown, const std::vector<std::unique_ptr<StandardTreeNode>> &fresh);
    void forget(const StandardTreeNode &node);

    StandardTreeModel &model;
    std::set<const StandardTreeNode *> &expanded;
};

} // namespace golf
