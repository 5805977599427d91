/*
 * Handles a record without fields: clone() makes a new object, and equality rests on the type.
 */
#include "golf/model/GolfCourseShop.h"

#include "platform/objstream/ClassForm.h"

namespace golf {

GolfCourseShopPtr GolfCourseShop::clone() const
{
    return std::make_shared<GolfCourseShop>(*this);
}

bool GolfCourseShop::isIdentical(const Identicalable &other) const
{
    // Throws for another class, so the true below is reached for a shop only.
    static_cast<void>(dynamic_cast<const GolfCourseShop &>(other));
    return true;
}

const platform::objstream::ClassForm &GolfCourseShop::storedForm()
{
    static const auto form
        = platform::objstream::ClassForm::build<GolfCourseShop>(QStringLiteral("golf.GolfCourseShop"), 600);
    return form;
}

} // namespace golf
