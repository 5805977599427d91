#include "golf/model/GolfCoursePracticeGreen.h"

namespace golf {

GolfCoursePracticeGreenPtr GolfCoursePracticeGreen::clone() const
{
    return std::make_shared<GolfCoursePracticeGreen>(*this);
}

bool GolfCoursePracticeGreen::isIdentical(const Identicalable &other) const
{
    static_cast<void>(dynamic_cast<const GolfCoursePracticeGreen &>(other));
    return true;
}

} // namespace golf
