#pragma once

#include <QWidget>

namespace golf {

// One piece of the bracket's connector lines between two columns of ties:
// from a feeding tie's mid-height across, along the middle and across into
// the tie it feeds. Column 1 pieces are 23 x 20, column 2 pieces 23 x 57.
class StandardMatchplayLinesPanel : public QWidget
{
    Q_OBJECT

public:
    StandardMatchplayLinesPanel(int column, bool top, QWidget *parent = nullptr);

    int getColumn() const { return column; }
    bool isTop() const { return top; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int column;
    bool top;
};

} // namespace golf
