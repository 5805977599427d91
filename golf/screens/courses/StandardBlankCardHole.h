#pragma once

#include "golf/model/GolfCard.h"
#include "golf/screens/courses/StandardBlankCardTitle.h"

namespace golf {

// The row of one hole (1 to 18) of a blank score card.
class StandardBlankCardHole : public StandardBlankCardRow
{
    Q_OBJECT
public:
    StandardBlankCardHole(const GolfCard &card, int holeNo, QWidget *parent = nullptr);
};

} // namespace golf
