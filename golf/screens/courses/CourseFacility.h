#pragma once

#include "golf/model/GolfCourse.h"

#include <QString>

#include <array>

namespace golf {

// The seven facilities of a course, numbered as their facility buttons'
// image sets (StandardIconButton kinds). A facility is present exactly when
// the course holds a record for it.
enum class CourseFacility {
    ClubHouse = 0,
    Shop = 1,
    Range = 2,
    PracticeGround = 3,
    PracticeGreen = 4,
    Carts = 5,
    Pro = 6
};

inline constexpr std::array<CourseFacility, 7> allCourseFacilities { CourseFacility::ClubHouse,
    CourseFacility::Shop, CourseFacility::Range, CourseFacility::PracticeGround,
    CourseFacility::PracticeGreen, CourseFacility::Carts, CourseFacility::Pro };

namespace coursefacility {

bool isPresent(const GolfCourse &course, CourseFacility facility);
// Removes the record, or makes a new empty one when there is none; a
// record already there stays as it is.
void setPresent(GolfCourse &course, CourseFacility facility, bool present);
// The target gets a copy of the source's record of the facility, or none.
void copyFacility(const GolfCourse &source, GolfCourse &target, CourseFacility facility);

// "Course has a clubhouse", ... and "Clubhouse Details", ...
QString boxText(CourseFacility facility);
QString frameTitle(CourseFacility facility);
// The button's x in the row of facility buttons.
int buttonX(CourseFacility facility);

} // namespace coursefacility

} // namespace golf
