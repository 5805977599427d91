/*
 * Lets tests reach the loader and problem windows of a PatcherApp by passing each request on to
 * the app's own accessors.
 */
#pragma once

#include "patcher/windows/PatcherApp.h"
#include "platform/Children.h"

// PatcherApp's child widgets, for its tests.
template <> struct platform::Children<patcher::PatcherApp>
{
    static patcher::LoaderWindow *loaderWindow(const patcher::PatcherApp &s) { return s.loaderWindow(); }
    static patcher::InternetProblemWindow *problemWindow(const patcher::PatcherApp &s)
    {
        return s.problemWindow();
    }
};
