/*
 * Completes the style option of each tree row: the Qt delegate fills in its defaults, then the
 * icon comes from the tree and the colours from the skin.
 */
#include "golf/ui/tree/StandardTreeRenderer.h"

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/tree/StandardTree.h"

namespace golf {

StandardTreeRenderer::StandardTreeRenderer(StandardTree &tree)
    : QStyledItemDelegate(&tree)
    , tree(tree)
{
}

void StandardTreeRenderer::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    // The base call comes first, since it fills the option from the model's data and could replace
    // values set before it.
    QStyledItemDelegate::initStyleOption(option, index);
    const QIcon &icon = tree.iconFor(index);
    if (!icon.isNull()) {
        option->icon = icon;
        option->features |= QStyleOptionViewItem::HasDecoration;
    }
    // Selected and plain text share one colour, so the background alone marks a selection.
    option->palette.setColor(QPalette::Text, StandardApplicationSkin::LABELFOREGROUNDCOLOR);
    option->palette.setColor(QPalette::HighlightedText, StandardApplicationSkin::LABELFOREGROUNDCOLOR);
    option->palette.setColor(QPalette::Highlight, StandardApplicationSkin::TREESELECTEDBACKGROUND);
}

} // namespace golf

#include "moc_StandardTreeRenderer.cpp"
