#pragma once

#include "golf/window/MenuEntry.h"

#include <QString>

#include <map>

namespace golf {

class ApplicationPropertiesLocal;
class GolfFile;

// What the menu bar shows: each menu's and item's enabled state and the
// window title.
struct MenuState
{
    // As the menus are built: "Players", "Courses" and "Practice Cards"
    // disabled, everything else enabled, title "Fairvale".
    MenuState();

    bool isEnabled(MenuEntry entry) const;
    // Enabled together with every menu above it: the user can choose it.
    bool isUsable(MenuEntry entry) const;
    void setEnabled(MenuEntry entry, bool enabled) { enabled_[entry] = enabled; }

    QString title;

private:
    std::map<MenuEntry, bool> enabled_;
};

// The main window's enabling pass, run after every command that can change
// what is open or what the current file holds. Entries it does not name keep
// the state they had.
class MenuRules
{
public:
    MenuRules() = delete;

    // `current` is none when no file is open.
    static void setMenus(MenuState &state, const GolfFile *current, const ApplicationPropertiesLocal &local);

    // "Fairvale", or "Fairvale - " followed by the current file's name.
    static QString title(const GolfFile *current);
};

} // namespace golf
