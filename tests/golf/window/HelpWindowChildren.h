/*
 * Hands a test the help window's own widgets and actions through static functions that each take a
 * const window and return the stored member as a non-const pointer, so the test can click, type
 * and trigger on it directly.
 */
#pragma once

#include "golf/window/HelpWindow.h"
#include "platform/Children.h"

// HelpWindow's child widgets, for its tests.
template <> struct platform::Children<golf::HelpWindow>
{
    static QListWidget *getFavourites(const golf::HelpWindow &s) { return s.favourites; }
    static QLineEdit *getIndexFilter(const golf::HelpWindow &s) { return s.indexFilter; }
    static QTabWidget *getTabs(const golf::HelpWindow &s) { return s.tabs; }
    static golf::HelpBrowser *getBrowser(const golf::HelpWindow &s) { return s.browser; }
    static QAction *getBack(const golf::HelpWindow &s) { return s.back; }
    static QAction *getForward(const golf::HelpWindow &s) { return s.forward; }
    static QAction *getHome(const golf::HelpWindow &s) { return s.homeAction; }
};
