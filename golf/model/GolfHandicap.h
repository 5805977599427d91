#pragma once

#include "platform/objstream/Storable.h"

#include <memory>

namespace golf {

// A player's handicap at one moment: the exact figure and the highest and
// lowest exact figures reached up to then. Every card stores one.
class GolfHandicap : public platform::objstream::Storable
{
public:
    // The fields the data file holds, in the protocol's stream form.
    static const platform::objstream::ClassForm &storedForm();

    GolfHandicap() = default;
    GolfHandicap(float handicap, float highest, float lowest);

    std::shared_ptr<GolfHandicap> clone() const;

    // The exact handicap to one decimal, floor(x * 10 + 0.5) / 10.
    float getValueFlt() const;
    // The playing handicap, floor(x + 0.5).
    int getValue() const;
    float getLowest() const;
    float getHighest() const;

    // The unrounded figures, as stored.
    float getExactHandicap() const { return Handicap; }
    float getExactHighest() const { return Highest; }
    float getExactLowest() const { return Lowest; }

    void setHandicap(float value) { Handicap = value; }

    // One decimal as the handicap figures are shown: floor(x * 10 + 0.5) / 10
    // in 32-bit float.
    static float roundToTenth(float value);
    // A whole playing handicap: floor(x + 0.5).
    static int roundToWhole(float value);

private:
    float Handicap = 0.0f;
    float Highest = 0.0f;
    float Lowest = 0.0f;
};

using GolfHandicapPtr = std::shared_ptr<GolfHandicap>;

} // namespace golf
