#pragma once

#include <QWidget>

namespace golf {

// The bracket connector between two columns of a printed match-play draw:
// from a match entry across half the width, down (or up) the middle, and
// across to the next round's entry.
class StandardMatchplayPrintLinesPanel : public QWidget
{
    Q_OBJECT

public:
    // Column 1 to 4 of the draw; `top`: the entry at the upper left joins
    // the next round's entry at the lower right.
    StandardMatchplayPrintLinesPanel(int column, bool top, QWidget *parent = nullptr);

    // 28 wide, 13, 40, 101 or 225 high for columns 1 to 4; none otherwise.
    QSize sizeHint() const override;
    int getColumn() const { return column; }
    bool isTop() const { return top; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int column;
    bool top;
};

} // namespace golf
