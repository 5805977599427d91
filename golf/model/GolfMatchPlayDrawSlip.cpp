/*
 * Orders the slips of a hand-made draw, putting byes ahead of named entries.
 */
#include "golf/model/GolfMatchPlayDrawSlip.h"

namespace golf {

namespace {
const QString slipByeName = QStringLiteral("Bye");
}

GolfMatchPlayDrawSlip::GolfMatchPlayDrawSlip(const QString &name, int thisTie, int parent1, int parent2)
    : name(name)
    , thisTie(thisTie)
    , parent1(parent1)
    , parent2(parent2)
{
}

int GolfMatchPlayDrawSlip::compareTo(const GolfMatchPlayDrawSlip &other) const
{
    const bool thisBye = name == slipByeName;
    const bool otherBye = other.name == slipByeName;
    // If only this slip is a bye the result is 0 - 1 = -1, if only the other 1 - 0 = 1.
    if (thisBye || otherBye)
        return int(otherBye) - int(thisBye);
    return name.compare(other.name, Qt::CaseSensitive);
}

} // namespace golf
