#pragma once

#include <QStyledItemDelegate>

namespace golf {

class StandardTree;

// Draws each row of a StandardTree with the icon its record kind and
// expanded state call for, in the skin's tree colours.
class StandardTreeRenderer : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit StandardTreeRenderer(StandardTree &tree);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    StandardTree &tree;
};

} // namespace golf
