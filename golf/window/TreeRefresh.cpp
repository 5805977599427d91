#include "golf/window/TreeRefresh.h"

#include <unordered_map>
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
    // Children never built were never shown, nor opened.
    if (!node.childrenBuilt())
        return;
    for (int i = 0; i < node.getChildCount(); ++i)
        forget(*node.getChildAt(i));
}

std::vector<int> TreeRefresh::match(
    const StandardTreeNode &shown, const std::vector<std::unique_ptr<StandardTreeNode>> &fresh)
{
    const int shownCount = shown.getChildCount();
    const int freshCount = int(fresh.size());
    std::vector<int> matched(std::size_t(freshCount), -1);
    // The common case, the same records in the same order: one step each.
    int same = 0;
    for (; same < shownCount && same < freshCount; ++same) {
        if (!shown.getChildAt(same)->isEqual(*fresh[std::size_t(same)]))
            break;
        matched[std::size_t(same)] = same;
    }
    if (same == shownCount || same == freshCount)
        return matched;

    // The rest: each fresh child takes the first shown child equal to it not
    // yet taken, looked up by the records' hash.
    struct Candidates
    {
        std::vector<int> rows;
        std::size_t next = 0;
    };
    std::unordered_map<std::size_t, Candidates> byRecord;
    for (int i = same; i < shownCount; ++i) {
        const TreeRecord record = shown.getChildAt(i)->getUserObject();
        if (!record.isNull())
            byRecord[record.hash()].rows.push_back(i);
    }
    for (int j = same; j < freshCount; ++j) {
        const StandardTreeNode &wanted = *fresh[std::size_t(j)];
        const auto found = byRecord.find(wanted.getUserObject().hash());
        if (found == byRecord.end())
            continue;
        Candidates &candidates = found->second;
        for (std::size_t k = candidates.next; k < candidates.rows.size(); ++k) {
            int &row = candidates.rows[k];
            if (row >= 0 && shown.getChildAt(row)->isEqual(wanted)) {
                matched[std::size_t(j)] = row;
                row = -1;
                break;
            }
        }
        while (candidates.next < candidates.rows.size() && candidates.rows[candidates.next] < 0)
            ++candidates.next;
    }
    return matched;
}

void TreeRefresh::refreshNodeList(StandardTreeNode &shown, StandardTreeNode &fresh)
{
    if (shown.getName() != fresh.getName()) {
        shown.setName(fresh.getName());
        model.nodeChanged(shown);
    }
    // Children that no view has asked for: the fresh ones (or what is to
    // build them) take their place as they are, as long as the node has
    // children, or has none, as the view was told.
    if (!shown.childrenBuilt() && shown.hasChildren() == fresh.hasChildren()) {
        shown.takeChildrenOf(fresh);
        return;
    }

    std::vector<std::unique_ptr<StandardTreeNode>> freshChildren = fresh.takeChildren();
    const std::vector<int> rows = match(shown, freshChildren);
    std::vector<bool> taken(std::size_t(shown.getChildCount()), false);
    std::vector<StandardTreeNode *> matched(rows.size(), nullptr);
    for (std::size_t j = 0; j < rows.size(); ++j) {
        if (rows[j] >= 0) {
            taken[std::size_t(rows[j])] = true;
            matched[j] = shown.getChildAt(rows[j]);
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
    for (std::size_t j = 0; j < freshChildren.size(); ++j) {
        StandardTreeNode *wanted = matched[j];
        const int at = int(j);
        if (!wanted) {
            model.insertNodeInto(std::move(freshChildren[j]), shown, at);
            continue;
        }
        if (shown.getChildAt(at) != wanted) {
            std::unique_ptr<StandardTreeNode> moved = model.removeNodeFromParent(*wanted);
            model.insertNodeInto(std::move(moved), shown, at);
        }
        refreshNodeList(*wanted, *freshChildren[j]);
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
