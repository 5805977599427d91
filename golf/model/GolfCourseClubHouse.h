#pragma once

#include "golf/model/Identicalable.h"
#include "platform/objstream/Storable.h"

#include <memory>

namespace golf {

class GolfCourseClubHouse;
using GolfCourseClubHousePtr = std::shared_ptr<GolfCourseClubHouse>;

// The course has a clubhouse, with or without bar, food and changing rooms.
class GolfCourseClubHouse : public Identicalable
{
public:
    // The fields the data file holds, in the protocol's stream form.
    static const platform::objstream::ClassForm &storedForm();

    GolfCourseClubHousePtr clone() const;

    // Equal bar, food and changing flags; other must be a
    // GolfCourseClubHouse (std::bad_cast otherwise).
    bool isIdentical(const Identicalable &other) const override;

    bool getBar() const { return bar; }
    bool getFood() const { return food; }
    bool getChanging() const { return changing; }
    void setBar(bool value) { bar = value; }
    void setFood(bool value) { food = value; }
    void setChanging(bool value) { changing = value; }

private:
    bool bar = false;
    bool food = false;
    bool changing = false;
};

} // namespace golf
