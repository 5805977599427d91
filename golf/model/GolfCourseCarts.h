#pragma once

#include "golf/model/Identicalable.h"
#include "platform/objstream/Storable.h"

#include <memory>

namespace golf {

class GolfCourseCarts;
using GolfCourseCartsPtr = std::shared_ptr<GolfCourseCarts>;

// The course has a carts for hire; the record's presence is all it says.
class GolfCourseCarts : public Identicalable
{
public:
    // The fields the data file holds, in the protocol's stream form.
    static const platform::objstream::ClassForm &storedForm();

    GolfCourseCartsPtr clone() const;

    // True for any other GolfCourseCarts; other must be one (std::bad_cast otherwise).
    bool isIdentical(const Identicalable &other) const override;
};

} // namespace golf
