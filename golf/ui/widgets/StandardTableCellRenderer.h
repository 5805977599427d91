#pragma once

#include <QColor>
#include <QStyledItemDelegate>

namespace golf {

// The body cells of the record tables: opaque, the value's text two pixels
// from the left edge (or centred, as the model aligns it), in the table's
// colours; a selected row reads in pale yellow on black.
class StandardTableCellRenderer : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int LEFTMARGIN = 2;
    static const QColor SELECTEDTEXT;
    static const QColor SELECTEDBACKGROUND;

    explicit StandardTableCellRenderer(QObject *parent = nullptr);

    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace golf
