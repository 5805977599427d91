#pragma once

#include <QStyledItemDelegate>

namespace golf {

// Draws one cell of the course search's hits: 2 pixels in from the left,
// opaque; a hit already in the open file in the skin's green on the table
// colour, selected or not; any other in the table colours, or light yellow
// on black when selected. "Cards" is centred.
class MyTableCellRenderer : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int LEFTMARGIN = 2;

    explicit MyTableCellRenderer(QObject *parent = nullptr);

    // The text and background colours of a cell.
    struct Look
    {
        QColor text;
        QColor background;
    };
    static Look getTableCellRendererComponent(bool present, bool selected);

    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace golf
