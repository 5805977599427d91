#pragma once

#include "patcher/windows/InternetProblemWindow.h"

namespace patcher {

// The children of InternetProblemWindow that its tests reach.
template <> struct Children<InternetProblemWindow>
{
    static QPlainTextEdit *statusArea(const InternetProblemWindow &w) { return w.Status; }
    static QCheckBox *checkBox(const InternetProblemWindow &w) { return w.inetCheck; }
    static QPushButton *button(const InternetProblemWindow &w) { return w.okButton; }
};

} // namespace patcher
