/*
 * Gives tests the text area, check box and button of an InternetProblemWindow as the window's own
 * pointers, with no ownership passed on.
 */
#pragma once

#include "patcher/windows/InternetProblemWindow.h"

// The children of InternetProblemWindow that its tests reach.
template <> struct platform::Children<patcher::InternetProblemWindow>
{
    static QPlainTextEdit *statusArea(const patcher::InternetProblemWindow &w) { return w.Status; }
    static QCheckBox *checkBox(const patcher::InternetProblemWindow &w) { return w.inetCheck; }
    static QPushButton *button(const patcher::InternetProblemWindow &w) { return w.okButton; }
};
