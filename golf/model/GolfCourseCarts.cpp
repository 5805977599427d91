/*
 * Copies, compares and stores a record without fields of its own, whose presence is its whole
 * content.
 */
#include "golf/model/GolfCourseCarts.h"

#include "platform/objstream/ClassForm.h"

namespace golf {

GolfCourseCartsPtr GolfCourseCarts::clone() const
{
    return std::make_shared<GolfCourseCarts>(*this);
}

bool GolfCourseCarts::isIdentical(const Identicalable &other) const
{
    // The cast is there for its check: another type throws std::bad_cast instead of counting as
    // identical.
    static_cast<void>(dynamic_cast<const GolfCourseCarts &>(other));
    return true;
}

const platform::objstream::ClassForm &GolfCourseCarts::storedForm()
{
    static const auto form
        = platform::objstream::ClassForm::build<GolfCourseCarts>(QStringLiteral("golf.GolfCourseCarts"), 600);
    return form;
}

} // namespace golf
