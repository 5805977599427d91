#pragma once

#include <QString>

class QWidget;

namespace golf {

// The skin's look for a window built from the toolkit's own controls (the
// help viewer's contents, index and search): the main window's light green
// behind them, white fields in the text fields' editable border, buttons on
// the skin's button faces, tabs as the tab panes draw them and one
// selection look.
class SkinnedWindow
{
public:
    SkinnedWindow() = delete;

    static QString styleSheet();
    // Gives `window` and all it holds the skin's look.
    static void apply(QWidget &window);
};

} // namespace golf
