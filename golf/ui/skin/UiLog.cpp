#include "golf/ui/skin/UiLog.h"

namespace golf {

Q_LOGGING_CATEGORY(uiLog, "fairvale.ui")

} // namespace golf
