#pragma once

#include <QColor>
#include <QStyledItemDelegate>

namespace golf {

// The standings' cells: bold, two pixels in from the left, the name
// left-aligned and every other column centred; even rows in the table's
// colours, odd rows on a fixed light grey. Selection and focus do not show.
class StandardCompetitionResultTableRenderer : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static constexpr int LEFTMARGIN = 2;
    static const QColor ODDROWBACKGROUND;

    explicit StandardCompetitionResultTableRenderer(QObject *parent = nullptr);

    // Bold, 11 pixels, in the skin's face.
    static QFont cellFont();

    void paint(
        QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace golf
