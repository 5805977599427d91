#pragma once

#include "patcher/UpdateProgress.h"

#include <QString>

namespace patcher {

// What the run sequence shows of its two windows: the progress window's
// bar, status and visibility and the error window's text. The windows
// implement it on the GUI thread; tests record it.
class LauncherScreens : public UpdateProgress
{
public:
    virtual void setProgressMaximum(qint64 maximum) = 0;
    virtual void showProgress() = 0;
    virtual void hideProgress() = 0;
    // Fills the error window with `message` and shows it.
    virtual void showError(const QString &message) = 0;

protected:
    LauncherScreens() = default;
};

} // namespace patcher
