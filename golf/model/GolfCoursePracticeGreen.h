#pragma once

#include "golf/model/Identicalable.h"
#include "platform/objstream/Storable.h"

#include <memory>

namespace golf {

class GolfCoursePracticeGreen;
using GolfCoursePracticeGreenPtr = std::shared_ptr<GolfCoursePracticeGreen>;

// The course has a practice green; the record's presence is all it says.
class GolfCoursePracticeGreen : public platform::objstream::Storable, public Identicalable
{
public:
    GolfCoursePracticeGreenPtr clone() const;

    // True for any other GolfCoursePracticeGreen; other must be one (std::bad_cast otherwise).
    bool isIdentical(const Identicalable &other) const override;
};

} // namespace golf
