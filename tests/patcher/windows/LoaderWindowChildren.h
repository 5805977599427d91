#pragma once

#include "patcher/windows/LoaderWindow.h"

// The children of LoaderWindow that its tests reach.
template <> struct platform::Children<patcher::LoaderWindow>
{
    static QLabel *statusField(const patcher::LoaderWindow &w) { return w.Status; }
    static QProgressBar *progressBar(const patcher::LoaderWindow &w) { return w.jProgress; }
};
