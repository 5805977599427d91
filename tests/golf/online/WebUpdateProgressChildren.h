#pragma once

#include "golf/online/WebUpdateProgress.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// WebUpdateProgress's child widgets, for its tests.
template <> struct Children<WebUpdateProgress>
{
    static StandardButton *getCancel(const WebUpdateProgress &s) { return s.cancel; }
    static StandardTextArea *getErrorList(const WebUpdateProgress &s) { return s.errorList; }
    static QProgressBar *getItemProgress(const WebUpdateProgress &s) { return s.itemProgress; }
    static StandardButton *getOk(const WebUpdateProgress &s) { return s.ok; }
    static StandardTextField *getStatus(const WebUpdateProgress &s) { return s.Status; }
    static QProgressBar *getTotalProgress(const WebUpdateProgress &s) { return s.totalProgress; }
};

} // namespace golf
