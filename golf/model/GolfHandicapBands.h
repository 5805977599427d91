#pragma once

#include <array>

namespace golf {

// One category band: handicaps strictly between from and to are cut by under
// for every stroke under the standard scratch score and raised by over for a
// net score at least minOver strokes over it.
struct GolfHandicapBand
{
    float from;
    float to;
    float under;
    float over;
    int minOver;
};

// The five category bands of one sex, with that sex's highest handicap.
class GolfHandicapBands
{
public:
    static constexpr int BandCount = 5;

    GolfHandicapBands(int sex, int type);

    // The cut for one stroke under the standard scratch score at handicap h;
    // 0.0 when no band holds h.
    float getUnderAdjustment(float h) const;
    // The increase at handicap h for a card diff strokes under the standard
    // scratch score (negative diff: over it); 0.0 inside the band's buffer or
    // when no band holds h.
    float getOverAdjustment(float h, int diff) const;

    float getMax() const { return max; }
    float getMin() const { return min; }
    int getSex() const { return sex; }
    int getType() const { return type; }

private:
    const GolfHandicapBand *bandFor(float h) const;

    int type;
    int sex;
    float max;
    float min;
    std::array<GolfHandicapBand, BandCount> band;
};

} // namespace golf
