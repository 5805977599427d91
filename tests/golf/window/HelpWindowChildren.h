#pragma once

#include "golf/ui/widgets/Children.h"
#include "golf/window/HelpWindow.h"

namespace golf {

// HelpWindow's child widgets, for its tests.
template <> struct Children<HelpWindow>
{
    static QListWidget *getFavourites(const HelpWindow &s) { return s.favourites; }
    static QLineEdit *getIndexFilter(const HelpWindow &s) { return s.indexFilter; }
    static QTabWidget *getTabs(const HelpWindow &s) { return s.tabs; }
};

} // namespace golf
