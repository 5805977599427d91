/*
 * Copies, compares and lays out for storage a record of three flags. A flag added to the class is
 * copied by clone() without further work, but isIdentical() and storedForm() name each field and
 * must be extended by hand.
 */
#include "golf/model/GolfCourseClubHouse.h"

#include "platform/objstream/ClassForm.h"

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

const platform::objstream::ClassForm &GolfCourseClubHouse::storedForm()
{
    // Built on the first call and kept for the life of the program.
    static const auto form = platform::objstream::ClassForm::build<GolfCourseClubHouse>(
        QStringLiteral("golf.GolfCourseClubHouse"), 600)
                                 .boolean(QStringLiteral("bar"), &GolfCourseClubHouse::bar)
                                 .boolean(QStringLiteral("food"), &GolfCourseClubHouse::food)
                                 .boolean(QStringLiteral("changing"), &GolfCourseClubHouse::changing);
    return form;
}

} // namespace golf
