/*
 * Gathers the subsystems' opener lists and joins them into one table of commands and one of pop-up
 * entries. Each joined table is built on the first call and kept for the rest of the run, so later
 * calls return the same map and the references stay valid.
 */
#include "golf/window/openers/Openers.h"
#include "golf/shell/GolfFile.h"

#include "golf/window/CommandTable.h"

namespace golf {

std::vector<OpenerList> openerLists()
{
    std::vector<OpenerList> lists;
    lists.push_back(windowOpeners());
    lists.push_back(playerOpeners());
    lists.push_back(courseOpeners());
    lists.push_back(cardOpeners());
    lists.push_back(competitionOpeners());
    lists.push_back(matchPlayOpeners());
    lists.push_back(onlineOpeners());
    return lists;
}

const std::map<MenuEntry, CommandOpener> &commandOpeners()
{
    static const std::map<MenuEntry, CommandOpener> joined = [] {
        std::map<MenuEntry, CommandOpener> all;
        // merge() moves the map nodes out of the temporary lists without copying the functions. A
        // key already in the joined map stays behind in its list, so on a duplicate the earlier
        // list would win.
        for (OpenerList &list : openerLists())
            all.merge(list.commands);
        return all;
    }();
    return joined;
}

const std::map<QString, PopupOpener> &popupOpeners()
{
    static const std::map<QString, PopupOpener> joined = [] {
        std::map<QString, PopupOpener> all;
        for (OpenerList &list : openerLists())
            all.merge(list.popups);
        return all;
    }();
    return joined;
}

QString commandTitle(MenuEntry entry)
{
    return CommandTable::find(entry)->title;
}

} // namespace golf
