/*
 * Handles a record without data of its own, so copying yields another bare object and the stored
 * form lists no fields.
 */
#include "golf/model/GolfCoursePracticeGround.h"

#include "platform/objstream/ClassForm.h"

namespace golf {

GolfCoursePracticeGroundPtr GolfCoursePracticeGround::clone() const
{
    return std::make_shared<GolfCoursePracticeGround>(*this);
}

bool GolfCoursePracticeGround::isIdentical(const Identicalable &other) const
{
    // Without this cast a record of another class would be reported as identical.
    static_cast<void>(dynamic_cast<const GolfCoursePracticeGround &>(other));
    return true;
}

const platform::objstream::ClassForm &GolfCoursePracticeGround::storedForm()
{
    static const auto form = platform::objstream::ClassForm::build<GolfCoursePracticeGround>(
        QStringLiteral("golf.GolfCoursePracticeGround"), 600);
    return form;
}

} // namespace golf
