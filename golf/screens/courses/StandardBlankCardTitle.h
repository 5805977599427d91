#pragma once

#include "platform/Children.h"

#include <QLabel>
#include <QWidget>

#include <array>

namespace golf {

// One row of a blank score card, 290 x 17: nine bordered cells (marker,
// hole, par, yards, SI, strokes received, score, net, stableford) whose
// borders overlap by a pixel.
class StandardBlankCardRow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 290;
    static constexpr int HEIGHT = 17;
    // MARKERWIDTH and the other columns' widths.
    static constexpr int MARKERWIDTH = 51;
    static constexpr int COLUMNWIDTH = 31;

protected:
    explicit StandardBlankCardRow(QWidget *parent);

    std::array<QLabel *, 9> cells {};

private:
    friend struct platform::Children<StandardBlankCardRow>;
};

// The column headings of a blank score card.
class StandardBlankCardTitle : public StandardBlankCardRow
{
    Q_OBJECT
public:
    explicit StandardBlankCardTitle(QWidget *parent = nullptr);
};

} // namespace golf
