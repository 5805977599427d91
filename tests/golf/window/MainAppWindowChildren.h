/*
 * Opens the main window's widgets, menu actions and panels to its tests by specialising
 * platform::Children for that window. Each function is static and stateless: it takes the window,
 * asks it for one item and returns the raw pointer, which a test reads or triggers.
 */
#pragma once

#include "golf/ui/widgets/StandardLabel.h"
#include "golf/window/MainAppWindow.h"
#include "platform/Children.h"

// MainAppWindow's child widgets, for its tests.
template <> struct platform::Children<golf::MainAppWindow>
{
    static golf::StandardTree *getMainTree(const golf::MainAppWindow &s) { return s.MainTree; }
    static QAction *action(const golf::MainAppWindow &s, golf::MenuEntry entry) { return s.action(entry); }
    static QMenu *menu(const golf::MainAppWindow &s, golf::MenuEntry entry) { return s.menu(entry); }
    static QMenu *getWindowMenu(const golf::MainAppWindow &s) { return s.getWindowMenu(); }
    static QLabel *getVersionLabel(const golf::MainAppWindow &s) { return s.version; }
    static QLabel *getCornerImage(const golf::MainAppWindow &s) { return s.cornerImage; }
    // Unlike the functions above, this one and the two after it need a window that is not const.
    static QScrollArea *getTreeScrollPane(golf::MainAppWindow &s) { return s.getTreeScrollPane(); }
    static golf::StandardFileProperties *getStatsPanel(golf::MainAppWindow &s) { return s.getStatsPanel(); }
    static golf::StandardCalendarPanel *getCalendarPanel(golf::MainAppWindow &s)
    {
        return s.getCalendarPanel();
    }
};
