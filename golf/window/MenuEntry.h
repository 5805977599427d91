#pragma once

#include <QString>

#include <vector>

namespace golf {

// Every menu, item and separator of the main window's menu bar, named after
// the window's field that holds it.
enum class MenuEntry {
    // clang-format off
    fileMenu, fileNew, fileOpen, fileSave, fileSaveAs, fileClose, jMenuFileExit,
    viewMenu, playersView, coursesView, CompetitionsView, CardsView,
    playerMenu, playerNew, playerAmend, playerDelete, playerHandicapAmend,
    courseMenu, jMenu14, jMenuItem8, jMenuItem44, jMenuItem45, courseDownload,
    competitionMenu, competitionsNew, competitionStrokeNew, competitionsMatchNew,
    competitionsAmend, competitionStrokeAmend, competitionsMatchAmend,
    competitionsDelete, competitionStrokeDelete, competitionsMatchDelete,
    competitionsAdminister, competitionStrokeAdmin, competitionsMatchAdminister,
    cardsMenu, practiceNew, practiceAmend, practiceDelete,
    optionsMenu, inetOptions, prefferenceOptions,
    websiteMenu, websiteAmend, websiteCreateWebsite,
    Window,
    jMenuHelp, fairvaleHelp, jMenuHelpAbout,
    // clang-format on
    None,
};

// One line of the menu tree: a menu (top-level or submenu), an item or a
// separator, under its parent menu, in bar and menu order.
struct MenuNode
{
    enum class Kind { Menu, Item, Separator };

    Kind kind;
    MenuEntry entry;
    MenuEntry parent;
    QString text;
};

// The menu tree as the window builds it.
class MenuTree
{
public:
    MenuTree() = delete;

    static const std::vector<MenuNode> &nodes();
    // The node of `entry`; none for MenuEntry::None.
    static const MenuNode *find(MenuEntry entry);
    // The field name ("fileNew"), for messages and tests.
    static QString fieldName(MenuEntry entry);
    // The letter of a menu of the bar that Alt opens it with: its first
    // letter, or for the second of two menus with one first letter another
    // letter of its text; none for anything else.
    static QChar mnemonic(MenuEntry entry);
    // The text the toolkit is given: the node's text with "&" before its
    // mnemonic letter (an "&" of the text itself doubled), so the shown text
    // and its width stay the node's text.
    static QString shownText(const MenuNode &node);
};

} // namespace golf
