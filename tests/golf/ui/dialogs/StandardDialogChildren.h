/*
 * Gives tests the banner, background and button pointers a dialog holds, by specializing
 * platform::Children for it. They are the dialog's own widgets, good only while it lives.
 */
#pragma once

#include "golf/ui/dialogs/StandardDialog.h"
#include "platform/Children.h"

// StandardDialog's child widgets, for its tests.
template <> struct platform::Children<golf::StandardDialog>
{
    static QLabel *getBackgroundBanner(const golf::StandardDialog &s) { return s.BackgroundBanner; }
    static QLabel *getBackgroundImage(const golf::StandardDialog &s) { return s.BackgroundImage; }
    static golf::StandardSmallButton *getHelpButton(const golf::StandardDialog &s) { return s.help; }
    static golf::StandardSmallButton *getPrintButton(const golf::StandardDialog &s) { return s.print; }
};
