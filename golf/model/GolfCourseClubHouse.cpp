#include "golf/model/GolfCourseClubHouse.h"

namespace golf {

GolfCourseClubHousePtr GolfCourseClubHouse::clone() const
{
    return std::make_shared<GolfCourseClubHouse>(*this);
}

bool GolfCourseClubHouse::isIdentical(const Identicalable &other) const
{
    const auto &house = dynamic_cast<const GolfCourseClubHouse &>(other);
    return bar == house.bar && food == house.food && changing == house.changing;
}

} // namespace golf
