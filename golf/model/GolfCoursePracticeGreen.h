#pragma once

#include "golf/model/Identicalable.h"
#include "platform/objstream/Storable.h"

#include <memory>

namespace golf {

class GolfCoursePracticeGreen;
using GolfCoursePracticeGreenPtr = std::shared_ptr<GolfCoursePracticeGreen>;

// The course has a practice green; the record's presence is all it says.
class GolfCoursePracticeGreen : public Identicalable
{
public:
    // The fields the data file holds, in the protocol's stream form.
    static const platform::objstream::ClassForm &storedForm();

    GolfCoursePracticeGreenPtr clone() const;

    // True for any other GolfCoursePracticeGreen; other must be one (std::bad_cast otherwise).
    bool isIdentical(const Identicalable &other) const override;
};

} // namespace golf
