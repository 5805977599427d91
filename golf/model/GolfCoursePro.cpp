/*
 * Handles a record without fields, whose stored form is a bare class entry.
 */
#include "golf/model/GolfCoursePro.h"

#include "platform/objstream/ClassForm.h"

namespace golf {

GolfCourseProPtr GolfCoursePro::clone() const
{
    return std::make_shared<GolfCoursePro>(*this);
}

bool GolfCoursePro::isIdentical(const Identicalable &other) const
{
    // Just the type is tested; once the cast succeeds there is nothing left to compare.
    static_cast<void>(dynamic_cast<const GolfCoursePro &>(other));
    return true;
}

const platform::objstream::ClassForm &GolfCoursePro::storedForm()
{
    static const auto form
        = platform::objstream::ClassForm::build<GolfCoursePro>(QStringLiteral("golf.GolfCoursePro"), 600);
    return form;
}

} // namespace golf
