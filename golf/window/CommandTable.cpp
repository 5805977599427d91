/*
 * Holds the fixed table that ties menu items to dialogs, with what happens before and after each
 * one. A caller looks an item up with find or walks the whole list through commands, and both work
 * on the same single table. The dialog is named by text only, so this code builds none itself.
 */
#include "golf/window/CommandTable.h"

namespace golf {

namespace {

using E = MenuEntry;
using F = FollowUp;

// Turns the table's literals into strings, so that a row can be written on one line. An empty
// literal gives an empty string, which marks a title or help id that the table does not supply.
Command command(
    E item, bool marksChanged, const char *dialog, const char *title, const char *helpId, F afterwards)
{
    return { item, marksChanged, QString::fromUtf8(dialog), QString::fromUtf8(title),
        QString::fromUtf8(helpId), afterwards };
}

} // namespace

// The table is built on the first call and stays unchanged until the program ends, so references
// and pointers into it remain valid. Rows that view, set options, deal with the website or show
// the About dialog do not mark the file changed; those for players, courses, competitions and
// practice cards do. Creating or deleting a player, course or practice card also sets the menus
// again, while the competition rows only refresh the tree.
const std::vector<Command> &CommandTable::commands()
{
    // clang-format off
    static const std::vector<Command> table {
        command(E::playersView,      false, "PlayerView",       "Players View",      "PlayerView",   F::None),
        command(E::coursesView,      false, "CoursesView",      "View Courses",      "CourseView",   F::None),
        command(E::CompetitionsView, false, "CompetitionsView", "View Competitions", "",             F::None),
        command(E::CardsView,        false, "CardView",         "Find Cards",        "",             F::None),
        command(E::playerNew,    true, "PlayerNew",    "New Player",    "PlayerCreate", F::SetMenusAndRefreshTree),
        command(E::playerAmend,  true, "PlayerAmend",  "Amend Player",  "",             F::RefreshTree),
        command(E::playerDelete, true, "PlayerDelete", "Delete Player", "",             F::SetMenusAndRefreshTree),
        command(E::playerHandicapAmend, true, "PlayerAmendHandicap", "Amend Player Handicap", "",
                F::SetMenusAndRefreshTree),
        command(E::jMenuItem8,  true, "CourseNew",    "New Golf Course",    "CourseCreate", F::SetMenusAndRefreshTree),
        command(E::jMenuItem44, true, "CourseAmend",  "Amend Golf Course",  "",             F::RefreshTree),
        command(E::jMenuItem45, true, "CourseDelete", "Delete Golf Course", "",             F::SetMenusAndRefreshTree),
        command(E::courseDownload, true, "CourseDownloadSearch", "", "", F::RefreshTree),
        command(E::competitionStrokeNew,    true, "CompetitionNew",    "New Competition",    "", F::RefreshTree),
        command(E::competitionStrokeAmend,  true, "CompetitionAmend",  "Amend Competition",  "", F::RefreshTree),
        command(E::competitionStrokeDelete, true, "CompetitionDelete", "Delete Competition", "", F::RefreshTree),
        command(E::competitionStrokeAdmin,  true, "CompetitionCurrentStanding", "", "", F::RefreshTree),
        command(E::competitionsMatchNew, true, "MatchPlayCompetitionNew", "New Matchplay Competition Knockout",
                "MatchPlayCreate", F::RefreshTree),
        command(E::competitionsMatchAmend, true, "MatchPlayCompetitionAmend",
                "Amend Matchplay Knockout Competition", "", F::RefreshTree),
        command(E::competitionsMatchDelete, true, "MatchPlayCompetitionDelete",
                "Delete Matchplay Knockout Competition", "", F::RefreshTree),
        command(E::competitionsMatchAdminister, true, "MatchPlayCompetitionEnter", "", "", F::RefreshTree),
        command(E::practiceNew,    true, "PracticeCardNew",    "", "", F::SetMenusAndRefreshTree),
        command(E::practiceAmend,  true, "PracticeCardAmend",  "", "", F::RefreshTree),
        command(E::practiceDelete, true, "PracticeCardDelete", "", "", F::SetMenusAndRefreshTree),
        command(E::inetOptions,        false, "ApplicationPropertiesAmend", "Options",                 "", F::SetMenus),
        command(E::prefferenceOptions, false, "LocationAmend",              "Application Preferences", "", F::SetMenus),
        command(E::websiteAmend,         false, "AmendWebSite",  "Amend Website Details", "", F::None),
        command(E::websiteCreateWebsite, false, "CreateWebSite", "Create Website",        "", F::None),
        command(E::jMenuHelpAbout, false, "About", "About Fairvale", "", F::None),
    };
    // clang-format on
    return table;
}

// Searches from the top, so the first row would win if an item were listed twice. For jMenuItem44
// it returns the CourseAmend row, which marks the file changed and refreshes the tree afterwards.
// The caller must check for null and must not delete the result, which belongs to the table.
const Command *CommandTable::find(MenuEntry item)
{
    // The loop variable has to be a reference: the address of a copy would be invalid once the
    // function returns.
    for (const Command &command : commands()) {
        if (command.item == item)
            return &command;
    }
    return nullptr;
}

} // namespace golf
