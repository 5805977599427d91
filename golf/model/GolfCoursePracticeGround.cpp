#include "golf/model/GolfCoursePracticeGround.h"

namespace golf {

GolfCoursePracticeGroundPtr GolfCoursePracticeGround::clone() const
{
    return std::make_shared<GolfCoursePracticeGround>(*this);
}

bool GolfCoursePracticeGround::isIdentical(const Identicalable &other) const
{
    static_cast<void>(dynamic_cast<const GolfCoursePracticeGround &>(other));
    return true;
}

} // namespace golf
