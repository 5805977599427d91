#pragma once

#include "golf/model/GolfCard.h"
#include "golf/screens/courses/StandardBlankCardTitle.h"

namespace golf {

// A totals row of a blank score card ("Out", "In", "Total", "Hcap",
// "Nett"): marker, caption, par, yards, score and stableford cells only.
class StandardBlankCardFooter : public StandardBlankCardRow
{
    Q_OBJECT
public:
    StandardBlankCardFooter(int type, int competitionType, const GolfCard &card, QWidget *parent = nullptr);
};

} // namespace golf
