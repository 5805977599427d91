#pragma once

#include "platform/Outcome.h"

namespace golf {

// How a print ended: cancelling the printer dialog is not a failure. The
// detail of a failure is what went wrong, for the message box.
enum class PrintCause { Done, Cancelled, Failed };
using PrintOutcome = platform::Outcome<PrintCause>;

} // namespace golf
