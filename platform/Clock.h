#pragma once

#include <QtGlobal>

#include <optional>

namespace platform {

// The time now, in milliseconds since 1970-01-01 UTC: the one clock the
// program reads for today's date and for the moments it stamps. The system
// clock, unless setFixedTime has fixed it.
qint64 currentMSecsSinceEpoch();

// For pictures that must be the same on every run (the screen gallery):
// from here on the clock reads `msecsSinceEpoch`; none gives the system
// clock back.
void setFixedTime(std::optional<qint64> msecsSinceEpoch);

} // namespace platform
