#include "golf/model/GolfHandicapBands.h"

#include "golf/model/GolfHandicap.h"

namespace golf {

namespace {

constexpr std::array<GolfHandicapBand, GolfHandicapBands::BandCount> categoryBands { {
    { -10.0f, 5.44f, 0.1f, 0.1f, 1 },
    { 5.46f, 12.44f, 0.2f, 0.1f, 2 },
    { 12.46f, 20.44f, 0.3f, 0.1f, 3 },
    { 20.46f, 28.44f, 0.4f, 0.1f, 4 },
    { 28.46f, 36.44f, 0.5f, 0.1f, 5 },
} };

const GolfHandicapBand *bandHolding(
    const std::array<GolfHandicapBand, GolfHandicapBands::BandCount> &bands, float h)
{
    for (const auto &b : bands) {
        if (b.from < h && h < b.to)
            return &b;
    }
    return nullptr;
}

} // namespace

GolfHandicapBands::GolfHandicapBands(int sex, int type)
    : type(type)
    , sex(sex)
    , max(sex == 0 ? 28.0f : 36.0f)
    , min(-10.0f)
    , band(categoryBands)
{
}

const GolfHandicapBand *GolfHandicapBands::bandFor(float h) const
{
    if (const auto *b = bandHolding(band, h))
        return b;
    // The bands leave narrow gaps (12.44 .. 12.46) that no one-decimal handicap
    // falls in, but a figure typed with two decimals may; it would then never
    // change again. Such a figure takes the band of the one decimal it shows.
    if (band.front().from < h && h < band.back().to)
        return bandHolding(band, GolfHandicap::roundToTenth(h));
    return nullptr;
}

float GolfHandicapBands::getUnderAdjustment(float h) const
{
    const auto *b = bandFor(h);
    return b ? b->under : 0.0f;
}

float GolfHandicapBands::getOverAdjustment(float h, int diff) const
{
    const auto *b = bandFor(h);
    // diff may be any int: it is not negated.
    return b && diff <= -b->minOver ? b->over : 0.0f;
}

} // namespace golf
