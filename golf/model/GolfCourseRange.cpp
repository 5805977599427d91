#include "golf/model/GolfCourseRange.h"

namespace golf {

GolfCourseRangePtr GolfCourseRange::clone() const
{
    return std::make_shared<GolfCourseRange>(*this);
}

bool GolfCourseRange::isIdentical(const Identicalable &other) const
{
    static_cast<void>(dynamic_cast<const GolfCourseRange &>(other));
    return true;
}

} // namespace golf
