/*
 * Compares two courses and finds or makes the address that typed contact details go into.
 */
#include "golf/screens/courses/StandardCourseRules.h"

namespace golf {

namespace {

// Gives a default Address for a missing one, so differences needs no null checks; it is static so
// that the reference outlives the call.
const Address &addressOf(const GolfCourse &course)
{
    static const Address none;
    return course.getCourseAddress() ? *course.getCourseAddress() : none;
}

} // namespace

Address *StandardCourseRules::addressFor(GolfCourse &course, const QString &text)
{
    // Empty text still returns an existing address, so a field can be cleared.
    if (!course.getCourseAddress() && !text.isEmpty())
        course.setCourseAddress(std::make_shared<Address>());
    return course.getCourseAddress().get();
}

StandardCourseRules::Differences StandardCourseRules::differences(
    const GolfCourse &mine, const GolfCourse &other)
{
    const Address &a = addressOf(mine);
    const Address &b = addressOf(other);
    Differences d;
    d.courseName = mine.getName() != other.getName();
    d.email = a.getEmail() != b.getEmail();
    d.website = mine.getWebsite() != other.getWebsite();
    d.telephone = a.getTelephone() != b.getTelephone();
    d.booking = a.getContactTelephone() != b.getContactTelephone();
    // Stops at the first differing line; lines count from 1.
    for (int line = 1; line <= Address::Lines && !d.address; ++line)
        d.address = a.getAddress(line) != b.getAddress(line);
    if (!d.address)
        d.address = a.getPC() != b.getPC();
    return d;
}

} // namespace golf
