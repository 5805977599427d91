#pragma once

#include "patcher/windows/LoaderWindow.h"

namespace patcher {

// The children of LoaderWindow that its tests reach.
template <> struct Children<LoaderWindow>
{
    static QLabel *statusField(const LoaderWindow &w) { return w.Status; }
    static QProgressBar *progressBar(const LoaderWindow &w) { return w.jProgress; }
};

} // namespace patcher
