/*
 * Works out button states, copies facilities and compares courses for the facilities panel, using
 * only its arguments and no stored state.
 */
#include "golf/screens/courses/StandardCourseFacilitiesRules.h"

namespace golf {

StandardCourseFacilitiesRules::ButtonState StandardCourseFacilitiesRules::buttonState(
    DialogMode mode, bool present, bool opened)
{
    ButtonState state;
    // In Add or Amend an absent facility's button stays enabled, so its frame can be opened and
    // the box ticked.
    state.enabled = boxesEnabled(mode) || present;
    state.selected = opened;
    state.hasInfo = present;
    return state;
}

// Absent facilities are passed too, so copyFacility decides what becomes of the target's record.
void StandardCourseFacilitiesRules::addDetailsToCourse(const GolfCourse &copy, GolfCourse &target)
{
    for (CourseFacility facility :
        { CourseFacility::Range, CourseFacility::PracticeGround, CourseFacility::ClubHouse,
            CourseFacility::Shop, CourseFacility::Carts, CourseFacility::PracticeGreen, CourseFacility::Pro })
        coursefacility::copyFacility(copy, target, facility);
}

StandardCourseFacilitiesRules::Differences StandardCourseFacilitiesRules::differences(
    const GolfCourse &mine, const GolfCourse &other)
{
    Differences d;
    for (CourseFacility facility : allCourseFacilities) {
        d.facility[std::size_t(facility)]
            = coursefacility::isPresent(mine, facility) != coursefacility::isPresent(other, facility);
    }
    const auto &a = mine.getClubHouse();
    const auto &b = other.getClubHouse();
    // If only the food flag differs, the flags become false, true, false, and ClubHouse, equal in
    // presence, is then marked as different.
    if (a && b) {
        d.clubHouseFlags = std::array<bool, 3> { a->getBar() != b->getBar(), a->getFood() != b->getFood(),
            a->getChanging() != b->getChanging() };
        for (bool flag : *d.clubHouseFlags)
            d.facility[std::size_t(CourseFacility::ClubHouse)] |= flag;
    }
    return d;
}

} // namespace golf
