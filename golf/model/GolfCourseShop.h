#pragma once

#include "golf/model/Identicalable.h"
#include "platform/objstream/Storable.h"

#include <memory>

namespace golf {

class GolfCourseShop;
using GolfCourseShopPtr = std::shared_ptr<GolfCourseShop>;

// The course has a golf shop; the record's presence is all it says.
class GolfCourseShop : public Identicalable
{
public:
    // The fields the data file holds, in the protocol's stream form.
    static const platform::objstream::ClassForm &storedForm();

    GolfCourseShopPtr clone() const;

    // True for any other GolfCourseShop; other must be one (std::bad_cast otherwise).
    bool isIdentical(const Identicalable &other) const override;
};

} // namespace golf
