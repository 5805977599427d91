#pragma once

#include "golf/model/Identicalable.h"
#include "platform/objstream/Storable.h"

#include <memory>

namespace golf {

class GolfCoursePro;
using GolfCourseProPtr = std::shared_ptr<GolfCoursePro>;

// The course has a resident professional; the record's presence is all it says.
class GolfCoursePro : public Identicalable
{
public:
    // The fields the data file holds, in the protocol's stream form.
    static const platform::objstream::ClassForm &storedForm();

    GolfCourseProPtr clone() const;

    // True for any other GolfCoursePro; other must be one (std::bad_cast otherwise).
    bool isIdentical(const Identicalable &other) const override;
};

} // namespace golf
