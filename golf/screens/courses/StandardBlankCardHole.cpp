/*
 * Fills the nine inherited cells with the texts holeCells gives for one hole; the base class has
 * already placed them, so index and column must agree.
 */
#include "golf/screens/courses/StandardBlankCardHole.h"

#include "golf/screens/courses/StandardBlankCardRules.h"

namespace golf {

StandardBlankCardHole::StandardBlankCardHole(const GolfCard &card, int holeNo, QWidget *parent)
    : StandardBlankCardRow(parent)
{
    const auto texts = StandardBlankCardRules::holeCells(*card.getHoles(), holeNo);
    for (int column = 0; column < 9; ++column)
        cells[std::size_t(column)]->setText(texts[std::size_t(column)]);
}

} // namespace golf

#include "moc_StandardBlankCardHole.cpp"
