#pragma once

#include <memory>

namespace golf {

// The data file by name only, for headers that pass it around by pointer or
// reference; what works on its records includes GolfFile.h.
class GolfFile;
using GolfFilePtr = std::shared_ptr<GolfFile>;

} // namespace golf
