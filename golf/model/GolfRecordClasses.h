#pragma once

#include "platform/objstream/ClassRegistry.h"

namespace golf {

// Every stored class of the golf records, with the growable lists (an
// ArrayList is read where a Vector is expected) and dates: the base of the
// allow-lists of the files that hold golf records.
platform::objstream::ClassRegistry golfRecordClasses();

} // namespace golf
