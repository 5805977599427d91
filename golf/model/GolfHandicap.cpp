#include "golf/model/GolfHandicap.h"

#include <cmath>
#include <limits>

namespace golf {

GolfHandicap::GolfHandicap(float handicap, float highest, float lowest)
    : Handicap(handicap)
    , Highest(highest)
    , Lowest(lowest)
{
}

std::shared_ptr<GolfHandicap> GolfHandicap::clone() const
{
    return std::make_shared<GolfHandicap>(*this);
}

float GolfHandicap::roundToTenth(float value)
{
    return std::floor(value * 10.0f + 0.5f) / 10.0f;
}

int GolfHandicap::roundToWhole(float value)
{
    // As the original platform converted it: NaN gives 0 and figures beyond
    // the int range stop at its ends, where a plain cast is undefined.
    const float floored = std::floor(value + 0.5f);
    if (std::isnan(floored))
        return 0;
    if (floored >= float(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (floored <= float(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(floored);
}

float GolfHandicap::getValueFlt() const
{
    return roundToTenth(Handicap);
}

int GolfHandicap::getValue() const
{
    return roundToWhole(Handicap);
}

float GolfHandicap::getLowest() const
{
    return roundToTenth(Lowest);
}

float GolfHandicap::getHighest() const
{
    return roundToTenth(Highest);
}

const platform::objstream::ClassForm &GolfHandicap::storedForm()
{
    static const auto form
        = platform::objstream::ClassForm::build<GolfHandicap>(QStringLiteral("golf.GolfHandicap"), 1400)
              .float32(QStringLiteral("Handicap"), &GolfHandicap::Handicap)
              .float32(QStringLiteral("Highest"), &GolfHandicap::Highest)
              .float32(QStringLiteral("Lowest"), &GolfHandicap::Lowest);
    return form;
}

} // namespace golf
