#pragma once

#include "platform/objstream/Storable.h"

namespace golf {

// A record that can tell whether another record of its own class has the same
// content (each record decides which fields count). Used to compare a record
// with its copy from the online course database. Such records are all stored
// records; deriving from Storable here keeps them to one table pointer, which
// counts with a million holes in memory.
class Identicalable : public platform::objstream::Storable
{
public:
    // other must be of the implementer's own class: implementers take it with
    // dynamic_cast to a reference, so anything else throws std::bad_cast.
    virtual bool isIdentical(const Identicalable &other) const = 0;

protected:
    Identicalable() = default;
    Identicalable(const Identicalable &) = default;
    Identicalable &operator=(const Identicalable &) = default;
};

} // namespace golf
