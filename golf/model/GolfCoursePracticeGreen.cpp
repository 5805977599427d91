/*
 * Handles a record without fields: the stored form carries just a class name and a number, and two
 * such records are equal by type alone.
 */
#include "golf/model/GolfCoursePracticeGreen.h"

#include "platform/objstream/ClassForm.h"

namespace golf {

GolfCoursePracticeGreenPtr GolfCoursePracticeGreen::clone() const
{
    return std::make_shared<GolfCoursePracticeGreen>(*this);
}

bool GolfCoursePracticeGreen::isIdentical(const Identicalable &other) const
{
    // The result is dropped; the reference cast is there to throw on another type.
    static_cast<void>(dynamic_cast<const GolfCoursePracticeGreen &>(other));
    return true;
}

const platform::objstream::ClassForm &GolfCoursePracticeGreen::storedForm()
{
    static const auto form = platform::objstream::ClassForm::build<GolfCoursePracticeGreen>(
        QStringLiteral("golf.GolfCoursePracticeGreen"), 600);
    return form;
}

} // namespace golf
