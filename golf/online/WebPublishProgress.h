#pragma once

#include "platform/Outcome.h"

#include <QString>

namespace golf {

// How a publishing run ended, as its status line says: Done is complete
// with no errors; otherwise the detail is the run's error list.
enum class WebPublished { Done, CompleteWithErrors, Interrupted };
using WebPublishOutcome = platform::Outcome<WebPublished>;

// Where a publishing run shows its progress, from the run's own thread: the
// status line, the profile bar of the step's items, the total bar, the
// error list and which of "Cancel Update" and "OK" is shown. isInterrupted
// is the user's cancel request.
class WebPublishProgress
{
public:
    virtual ~WebPublishProgress() = default;

    virtual void setStatus(const QString &text) = 0;
    // Range min..max, value 0.
    virtual void setItemRange(int min, int max) = 0;
    virtual void setItemValue(int value) = 0;
    virtual void setTotalValue(int value) = 0;
    virtual void setErrors(const QString &text) = 0;
    // Running: "Cancel Update" shown and "OK" hidden; finished: the reverse.
    virtual void setRunning(bool running) = 0;
    virtual bool isInterrupted() const = 0;
};

} // namespace golf
