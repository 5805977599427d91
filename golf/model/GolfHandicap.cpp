/*
 * Keeps three unrounded float figures and rounds them only when they are read, so that no rounding
 * error builds up in the stored values.
 */
#include "golf/model/GolfHandicap.h"

#include "platform/JavaNumbers.h"
#include "platform/objstream/ClassForm.h"

#include <cmath>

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
    // Halves go up, also below zero: 12.36 gives 12.4 and -1.25 gives -1.2.
    return std::floor(value * 10.0f + 0.5f) / 10.0f;
}

int GolfHandicap::roundToWhole(float value)
{
    return platform::toInt(std::floor(value + 0.5f));
}

float GolfHandicap::getValueFlt() const
{
    return roundToTenth(Handicap);
}

int GolfHandicap::getValue() const
{
    // Rounds the exact figure, not the one-decimal one: 12.46 gives 12 here, while rounding
    // getValueFlt(), 12.5, would give 13.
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
