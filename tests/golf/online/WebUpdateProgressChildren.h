/*
 * Specialises platform::Children for WebUpdateProgress, so that a test can read its widget
 * pointers directly; the getters are static, take the object by const reference and pass no
 * ownership, so the pointers last no longer than the widgets do.
 */
#pragma once

#include "golf/online/WebUpdateProgress.h"
#include "platform/Children.h"

// WebUpdateProgress's child widgets, for its tests.
template <> struct platform::Children<golf::WebUpdateProgress>
{
    static golf::StandardButton *getCancel(const golf::WebUpdateProgress &s) { return s.cancel; }
    static golf::StandardTextArea *getErrorList(const golf::WebUpdateProgress &s) { return s.errorList; }
    static QProgressBar *getItemProgress(const golf::WebUpdateProgress &s) { return s.itemProgress; }
    static golf::StandardButton *getOk(const golf::WebUpdateProgress &s) { return s.ok; }
    static golf::StandardTextField *getStatus(const golf::WebUpdateProgress &s) { return s.Status; }
    static QProgressBar *getTotalProgress(const golf::WebUpdateProgress &s) { return s.totalProgress; }
};
