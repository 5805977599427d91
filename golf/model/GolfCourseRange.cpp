/*
 * Copies and stores a record of three numbers, which its comparison leaves out. A caller that uses
 * isIdentical() to detect edits sees no change when, say, bays goes from 10 to 20.
 */
#include "golf/model/GolfCourseRange.h"

#include "platform/objstream/ClassForm.h"

namespace golf {

GolfCourseRangePtr GolfCourseRange::clone() const
{
    return std::make_shared<GolfCourseRange>(*this);
}

bool GolfCourseRange::isIdentical(const Identicalable &other) const
{
    // Cast for its type check alone.
    static_cast<void>(dynamic_cast<const GolfCourseRange &>(other));
    return true;
}

const platform::objstream::ClassForm &GolfCourseRange::storedForm()
{
    static const auto form
        = platform::objstream::ClassForm::build<GolfCourseRange>(QStringLiteral("golf.GolfCourseRange"), 600)
              .int32(QStringLiteral("bays"), &GolfCourseRange::bays)
              .float32(QStringLiteral("price"), &GolfCourseRange::price)
              .int32(QStringLiteral("balls"), &GolfCourseRange::balls);
    return form;
}

} // namespace golf
