#pragma once

#include "platform/objstream/ClassRegistry.h"

namespace golf {

// The allow-list of the .glf data file: every stored record class of the
// golf records and the file properties, growable lists (an ArrayList is
// read where a Vector is expected) and dates. The course records offered to
// and read from the online course database use the same list.
const platform::objstream::ClassRegistry &dataFileClasses();

} // namespace golf
