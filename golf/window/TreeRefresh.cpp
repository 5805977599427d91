#include "golf/window/TreeRefresh.h"

#include <vector>

namespace golf {

TreeRefresh::TreeRefresh(StandardTreeModel &model, std::set<const StandardTreeNode *> &expanded)
    : model(model)
    , expanded(expanded)
{
}

void TreeRefresh::forget(const StandardTreeNode &node)
{
    expanded.erase(&node);
    for (int i = 0; i < node.getChildCount(); ++i)
        forget(*node.getChildAt(i));
}

void TreeRefresh::refreshNodeList(StandardTreeNode &shown, StandardTreeNode &fresh)
{
    if (shown.getName() != fresh.getName()) {
        shown.setName(fresh.getName());
        model.nodeChanged(shown);
    }

    // Each fresh child takes the first shown child equal to it not yet taken.
    const int freshCount = fresh.getChildCount();
    std::vector<StandardTreeNode *> matched(std::size_t(freshCount), nullptr);
    std::vector<bool> taken(std::size_t(shown.getChildCount()), false);
    for (int j = 0; j < freshCount; ++j) {
        for (int i = 0; i < shown.getChildCount(); ++i) {
            if (!taken[std::size_t(i)] && shown.getChildAt(i)->isEqual(*fresh.getChildAt(j))) {
                taken[std::size_t(i)] = true;
                matched[std::size_t(j)] = shown.getChildAt(i);
                break;
            }
        }
    }
    for (int i = shown.getChildCount() - 1; i >= 0; --i) {
        if (taken[std::size_t(i)])
            continue;
        StandardTreeNode *gone = shown.getChildAt(i);
        forget(*gone);
        model.removeNodeFromParent(*gone);
    }

    // The remaining children are in their old order; put each fresh child
    // in its place, moving or inserting where it differs.
    std::vector<StandardTreeNode *> freshChildren;
    for (int j = 0; j < freshCount; ++j)
        freshChildren.push_back(fresh.getChildAt(j));
    for (int j = 0; j < freshCount; ++j) {
        StandardTreeNode *wanted = matched[std::size_t(j)];
        if (!wanted) {
            model.insertNodeInto(fresh.take(fresh.getIndex(freshChildren[std::size_t(j)])), shown, j);
            continue;
        }
        if (shown.getChildAt(j) != wanted) {
            std::unique_ptr<StandardTreeNode> moved = model.removeNodeFromParent(*wanted);
            model.insertNodeInto(std::move(moved), shown, j);
        }
        refreshNodeList(*wanted, *freshChildren[std::size_t(j)]);
    }
}

bool TreeRefresh::sameTree(const StandardTreeNode &a, const StandardTreeNode &b)
{
    if (a.getName() != b.getName() || !a.getUserObject().isEqual(b.getUserObject())
        || a.getChildCount() != b.getChildCount())
        return false;
    for (int i = 0; i < a.getChildCount(); ++i) {
        if (!sameTree(*a.getChildAt(i), *b.getChildAt(i)))
            return false;
    }
    return true;
}

} // namespace golf
