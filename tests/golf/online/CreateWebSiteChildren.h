/*
 * Lets a test reach the cancel button, the host details panel (the member jPanel1) and the
 * progress dialog of a CreateWebSite it holds.
 */
#pragma once

#include "golf/online/CreateWebSite.h"
#include "platform/Children.h"

// CreateWebSite's child widgets, for its tests.
template <> struct platform::Children<golf::CreateWebSite>
{
    static golf::StandardButton *getCancel(const golf::CreateWebSite &s) { return s.Cancel; }
    static golf::StandardWebHostDetails *getDetails(const golf::CreateWebSite &s) { return s.jPanel1; }
    static golf::WebUpdateProgress *getProgress(const golf::CreateWebSite &s) { return s.progress; }
};
