#pragma once

#include <QStyledItemDelegate>

namespace golf {

// Paints the tee-colour entries of a list: entry i in the skin's tee
// background and text colours i, selected or not; rows outside 0-8 keep the
// default look.
class MyRenderer : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit MyRenderer(QObject *parent = nullptr);

    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace golf
