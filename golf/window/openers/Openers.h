#pragma once

#include "golf/ui/tree/TreeRecord.h"
#include "golf/window/MenuEntry.h"

#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace golf {

class MainAppWindow;

// What a menu command opens at the window's point, and what a pop-up entry
// of the tree (or a row of the diary) opens for its record.
using CommandOpener = std::function<void(MainAppWindow &, int x, int y)>;
using PopupOpener = std::function<void(MainAppWindow &, const TreeRecord &record, int x, int y)>;

// One subsystem's openers: its menu commands and its pop-up entries, each
// showing its dialog with exec(). An entry joins as its dialog lands.
struct OpenerList
{
    std::map<MenuEntry, CommandOpener> commands;
    std::map<QString, PopupOpener> popups;
};

// The lists of the subsystems, each in its own file beside this one.
OpenerList windowOpeners();
OpenerList playerOpeners();
OpenerList courseOpeners();
OpenerList cardOpeners();
OpenerList competitionOpeners();
OpenerList matchPlayOpeners();
OpenerList onlineOpeners();

// Every subsystem's list, in the order above.
std::vector<OpenerList> openerLists();

// The lists joined: the main window's table of commands and of pop-up
// entries. No command or entry belongs to two lists.
const std::map<MenuEntry, CommandOpener> &commandOpeners();
const std::map<QString, PopupOpener> &popupOpeners();

// The command's title in the command table.
QString commandTitle(MenuEntry entry);

} // namespace golf
