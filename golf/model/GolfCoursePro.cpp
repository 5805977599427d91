#include "golf/model/GolfCoursePro.h"

namespace golf {

GolfCourseProPtr GolfCoursePro::clone() const
{
    return std::make_shared<GolfCoursePro>(*this);
}

bool GolfCoursePro::isIdentical(const Identicalable &other) const
{
    static_cast<void>(dynamic_cast<const GolfCoursePro &>(other));
    return true;
}

} // namespace golf
