#pragma once

#include "golf/model/Identicalable.h"
#include "platform/objstream/Storable.h"

#include <QtGlobal>

#include <memory>

namespace golf {

class GolfCourseRange;
using GolfCourseRangePtr = std::shared_ptr<GolfCourseRange>;

// The course has a driving range.
class GolfCourseRange : public Identicalable
{
public:
    // The fields the data file holds, in the protocol's stream form.
    static const platform::objstream::ClassForm &storedForm();

    GolfCourseRangePtr clone() const;

    // True for any other range: bays, price and balls are not compared.
    // other must be a GolfCourseRange (std::bad_cast otherwise).
    bool isIdentical(const Identicalable &other) const override;

    qint32 getBays() const { return bays; }
    float getPrice() const { return price; }
    qint32 getBalls() const { return balls; }
    void setBays(qint32 value) { bays = value; }
    void setPrice(float value) { price = value; }
    void setBalls(qint32 value) { balls = value; }

private:
    qint32 bays = 0;
    float price = 0.0f;
    qint32 balls = 0;
};

} // namespace golf
