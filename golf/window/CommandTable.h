#pragma once

#include "golf/window/MenuEntry.h"

#include <QString>

#include <vector>

namespace golf {

// What runs after a command's dialog closes.
enum class FollowUp { None, SetMenus, RefreshTree, SetMenusAndRefreshTree };

// One menu command that opens a dialog over the current file: whether it
// marks the file changed first, the dialog's class, its title and help id
// (empty where the dialog builds its own or has none) and the follow-up.
struct Command
{
    MenuEntry item;
    bool marksChanged;
    QString dialog;
    QString title;
    QString helpId;
    FollowUp afterwards;
};

// The commands of the menu bar that open dialogs, in menu order. The main
// window connects each to its dialog once that dialog is built.
class CommandTable
{
public:
    CommandTable() = delete;

    static const std::vector<Command> &commands();
    // The command of a menu item; none for items that open no dialog.
    static const Command *find(MenuEntry item);
};

} // namespace golf
