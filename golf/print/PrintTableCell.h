#pragma once

#include <QColor>
#include <QLabel>

namespace golf {

// One cell of a printed table: an opaque label with a one-unit border whose
// text stays on one line, a padding clear of the border on either side,
// shortened with an ellipsis when it is wider than that room. Header cells
// use the same label with the header's colours.
class PrintTableCell : public QLabel
{
    Q_OBJECT

public:
    PrintTableCell(const QString &text, Qt::Alignment alignment, QWidget *parent = nullptr);

    // The row tone when shaded, else the page colour.
    void setBackground(bool shaded);
    void setColours(const QColor &background, const QColor &border);

    // The text as it fits into `width` units in `font`.
    static QString shortened(const QString &text, const QFont &font, int width);
    // The room the text has inside the border and the padding; the
    // padding stands for the text's leading space, which is not drawn.
    int textWidth() const { return width() - 2 * (Inset + Padding); }
    // Units kept clear between the text and the border on either side.
    static constexpr int Padding = 2;
    // The cell width that shows a text of this advance whole.
    static constexpr int widthFor(int advance) { return advance + 2 * (Inset + Padding); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static constexpr int Inset = 1;
    QColor background;
    QColor border;
};

} // namespace golf
