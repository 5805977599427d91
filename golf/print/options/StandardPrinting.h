#pragma once

namespace golf {

// The print library's own part of what the program prints: every dialog's
// Print button asks the standard print request (the lists' kinds are built
// into the program's table). Made once at start; again changes nothing.
void registerStandardPrinting();

} // namespace golf
