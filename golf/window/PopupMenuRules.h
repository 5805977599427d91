#pragma once

#include "golf/ui/tree/TreeRecord.h"

#include <QString>

#include <optional>
#include <vector>

namespace golf {

class GolfFile;

// The objects that act on the entries of the tree's pop-up menus; each
// opens its records' dialogs.
enum class PopupListener {
    CompetitionPopupMenu,
    CompetitionMatchPlayPopupMenu,
    CoursePopupMenu,
    CourseCardPopupMenu,
    PlayerPopupMenu,
    CompetitionPlayerPopupMenu,
    CompetitionCardPopupMenu,
};

// What a row's record must be, beyond its class, for a row of the table.
enum class PopupCondition {
    Always,
    CompetitionOpen,
    CompetitionClosed,
    // A player list: of no stroke-play competition, of an open one, of a
    // closed one.
    MainPlayerList,
    CompetitorsOfOpenCompetition,
    CompetitorsOfClosedCompetition,
    // A player: under a player list of no competition, under anything else.
    PlayerOfMainList,
    PlayerElsewhere,
    // A card: of a player without surname (a round card), of no or an open
    // competition, of a closed competition.
    CardWithoutSurname,
    CardOpen,
    CardClosed,
};

// One row: the record class and condition, the entries (none: no menu) and
// the listener.
struct PopupRow
{
    QString recordClass;
    PopupCondition condition;
    std::vector<QString> entries;
    std::optional<PopupListener> listener;
};

struct PopupChoice
{
    std::vector<QString> entries;
    PopupListener listener;
};

// The pop-up menus of the navigation tree: the first row of the table whose
// class and condition fit the record under the pointer gives the menu.
class PopupMenuRules
{
public:
    PopupMenuRules() = delete;

    static const std::vector<PopupRow> &table();
    // The stream class name of a record ("golf.GolfCourse"); empty for a text
    // or a class without a row.
    static QString recordClass(const TreeRecord &record);
    // The menu for a row's record with its parent row's record; none for no
    // menu.
    static std::optional<PopupChoice> choose(
        const TreeRecord &record, const TreeRecord &parent, const GolfFile &file);
    // Every entry text of the table, each once, in table order.
    static std::vector<QString> allEntries();
};

} // namespace golf
