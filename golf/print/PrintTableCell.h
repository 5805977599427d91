#pragma once

#include <QColor>
#include <QLabel>

namespace golf {

// One cell of a printed table: an opaque label with a one-unit border and a
// padding clear of the border on either side. A text wider than that room
// wraps, at a word where it can and anywhere in a word that has no room,
// over as many lines as the cell is tall enough for; only what still finds
// no line is shortened with an ellipsis. Header cells use the same label
// with the header's colours.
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
    // The text broken into lines of at most `width` units; joined they give
    // the text again.
    static QStringList wrapped(const QString &text, const QFont &font, int width);
    // The units a cell of `lines` lines is taller than a cell of one.
    static int extraHeight(const QFont &font, int lines);
    // The lines the cell draws, without the leading space.
    QStringList shownLines() const;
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
