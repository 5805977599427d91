#pragma once

#include <QLoggingCategory>

namespace golf {

// "fairvale.ui": the screens' building blocks' messages (the skin's pictures,
// the dialogs).
Q_DECLARE_LOGGING_CATEGORY(uiLog)

} // namespace golf
