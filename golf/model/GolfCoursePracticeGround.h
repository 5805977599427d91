#pragma once

#include "golf/model/Identicalable.h"
#include "platform/objstream/Storable.h"

#include <memory>

namespace golf {

class GolfCoursePracticeGround;
using GolfCoursePracticeGroundPtr = std::shared_ptr<GolfCoursePracticeGround>;

// The course has a practice ground; the record's presence is all it says.
class GolfCoursePracticeGround : public Identicalable
{
public:
    // The fields the data file holds, in the protocol's stream form.
    static const platform::objstream::ClassForm &storedForm();

    GolfCoursePracticeGroundPtr clone() const;

    // True for any other GolfCoursePracticeGround; other must be one (std::bad_cast otherwise).
    bool isIdentical(const Identicalable &other) const override;
};

} // namespace golf
