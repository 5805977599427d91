/*
 * Holds the menu bar as one flat table whose rows name their parent, and answers questions about
 * it. A menu's row stands before the rows that name it as parent, so the table can be turned into
 * menus in one pass from top to bottom. Looking up a row and then its parent climbs from an item
 * to the bar, and the toolkit's label is derived from the row's plain text and the letter chosen
 * for its entry. The table does not change once built; enabled states are kept in MenuState.
 */
#include "golf/window/MenuEntry.h"

#include <iterator>

namespace golf {

namespace {

using Kind = MenuNode::Kind;
using E = MenuEntry;

MenuNode menu(E entry, E parent, const char *text)
{
    return { Kind::Menu, entry, parent, QString::fromUtf8(text) };
}

MenuNode item(E entry, E parent, const char *text)
{
    return { Kind::Item, entry, parent, QString::fromUtf8(text) };
}

// Separators share the entry None, so they cannot be looked up by entry; their place in the table
// is what positions them.
MenuNode separator(E parent)
{
    return { Kind::Separator, E::None, parent, QString() };
}

} // namespace

// Built at the first call and kept until the program ends, so references and node pointers into it
// stay valid. A new submenu must stand above its own items, as jMenu14 does. Window has no rows
// under it here.
const std::vector<MenuNode> &MenuTree::nodes()
{
    // clang-format off
    static const std::vector<MenuNode> tree {
        menu(E::fileMenu, E::None, "File"),
        item(E::fileNew, E::fileMenu, "New"),
        separator(E::fileMenu),
        item(E::fileOpen, E::fileMenu, "Open..."),
        item(E::fileSave, E::fileMenu, "Save"),
        item(E::fileSaveAs, E::fileMenu, "Save As ..."),
        separator(E::fileMenu),
        item(E::fileClose, E::fileMenu, "Close"),
        item(E::jMenuFileExit, E::fileMenu, "Exit"),

        menu(E::viewMenu, E::None, "View"),
        item(E::playersView, E::viewMenu, "Players"),
        item(E::coursesView, E::viewMenu, "Courses"),
        item(E::CompetitionsView, E::viewMenu, "Competitions"),
        item(E::CardsView, E::viewMenu, "Cards"),

        menu(E::playerMenu, E::None, "Players"),
        item(E::playerNew, E::playerMenu, "New"),
        item(E::playerAmend, E::playerMenu, "Amend"),
        item(E::playerDelete, E::playerMenu, "Delete"),
        separator(E::playerMenu),
        item(E::playerHandicapAmend, E::playerMenu, "Amend Handicap"),

        menu(E::courseMenu, E::None, "Courses"),
        menu(E::jMenu14, E::courseMenu, "Course"),
        item(E::jMenuItem8, E::jMenu14, "New"),
        item(E::jMenuItem44, E::jMenu14, "Amend"),
        item(E::jMenuItem45, E::jMenu14, "Delete"),
        item(E::courseDownload, E::courseMenu, "Download Course"),

        menu(E::competitionMenu, E::None, "Competitions"),
        menu(E::competitionsNew, E::competitionMenu, "New"),
        item(E::competitionStrokeNew, E::competitionsNew, "Stroke Play/Stableford Competition"),
        item(E::competitionsMatchNew, E::competitionsNew, "Match Play Competition"),
        menu(E::competitionsAmend, E::competitionMenu, "Amend"),
        item(E::competitionStrokeAmend, E::competitionsAmend, "Stroke Play/Stableford Competition"),
        item(E::competitionsMatchAmend, E::competitionsAmend, "Match Play Competition"),
        menu(E::competitionsDelete, E::competitionMenu, "Delete"),
        item(E::competitionStrokeDelete, E::competitionsDelete, "Stroke Play/Stableford Competition"),
        item(E::competitionsMatchDelete, E::competitionsDelete, "Match Play Competition"),
        separator(E::competitionMenu),
        menu(E::competitionsAdminister, E::competitionMenu, "Administer"),
        item(E::competitionStrokeAdmin, E::competitionsAdminister, "Stroke Play/Stableford Competition"),
        item(E::competitionsMatchAdminister, E::competitionsAdminister, "Match Play Competition"),

        menu(E::cardsMenu, E::None, "Practice Cards"),
        item(E::practiceNew, E::cardsMenu, "New"),
        item(E::practiceAmend, E::cardsMenu, "Amend"),
        item(E::practiceDelete, E::cardsMenu, "Delete"),

        menu(E::optionsMenu, E::None, "Options"),
        item(E::inetOptions, E::optionsMenu, "Internet Options"),
        item(E::prefferenceOptions, E::optionsMenu, "Preferences..."),

        menu(E::websiteMenu, E::None, "Website"),
        item(E::websiteAmend, E::websiteMenu, "Amend Website Details"),
        item(E::websiteCreateWebsite, E::websiteMenu, "Upload Website"),

        menu(E::Window, E::None, "Window"),

        menu(E::jMenuHelp, E::None, "Help"),
        item(E::fairvaleHelp, E::jMenuHelp, "Help Contents"),
        item(E::jMenuHelpAbout, E::jMenuHelp, "About Fairvale"),
    };
    // clang-format on
    return tree;
}

// A linear scan of the table. The node belongs to the table, so the caller must not delete it.
const MenuNode *MenuTree::find(MenuEntry entry)
{
    // Separators carry None, so without this check the scan would return the first separator.
    // MenuState::isUsable relies on getting nothing here to end its climb at the bar.
    if (entry == MenuEntry::None)
        return nullptr;
    for (const MenuNode &node : nodes()) {
        if (node.entry == entry)
            return &node;
    }
    return nullptr;
}

// The entry's number is the index into the names, so they must stand in the order of the enum: an
// entry added in the middle of one needs its name at the same place in the other.
QString MenuTree::fieldName(MenuEntry entry)
{
    // clang-format off
    static const char *const names[] = {
        "fileMenu", "fileNew", "fileOpen", "fileSave", "fileSaveAs", "fileClose", "jMenuFileExit",
        "viewMenu", "playersView", "coursesView", "CompetitionsView", "CardsView",
        "playerMenu", "playerNew", "playerAmend", "playerDelete", "playerHandicapAmend",
        "courseMenu", "jMenu14", "jMenuItem8", "jMenuItem44", "jMenuItem45", "courseDownload",
        "competitionMenu", "competitionsNew", "competitionStrokeNew", "competitionsMatchNew",
        "competitionsAmend", "competitionStrokeAmend", "competitionsMatchAmend",
        "competitionsDelete", "competitionStrokeDelete", "competitionsMatchDelete",
        "competitionsAdminister", "competitionStrokeAdmin", "competitionsMatchAdminister",
        "cardsMenu", "practiceNew", "practiceAmend", "practiceDelete",
        "optionsMenu", "inetOptions", "prefferenceOptions",
        "websiteMenu", "websiteAmend", "websiteCreateWebsite",
        "Window",
        "jMenuHelp", "fairvaleHelp", "jMenuHelpAbout",
        "None",
    };
    // clang-format on
    static_assert(std::size(names) == std::size_t(MenuEntry::None) + 1);
    // The assertion above compares the counts and not the order, so two swapped names would still
    // compile. None is the last index and gives "None".
    return QString::fromLatin1(names[int(entry)]);
}

QChar MenuTree::mnemonic(MenuEntry entry)
{
    // The second of each pair that shares a first letter takes another.
    switch (entry) {
    case E::fileMenu:
        return u'F';
    case E::viewMenu:
        return u'V';
    case E::playerMenu:
        return u'P';
    case E::courseMenu:
        return u'C';
    // Courses has the C, so Competitions is opened by its third letter.
    case E::competitionMenu:
        return u'm';
    // Players has the P, so Practice Cards is opened by its second letter.
    case E::cardsMenu:
        return u'r';
    case E::optionsMenu:
        return u'O';
    // Website stands before Window in the bar, yet it is the one that gives up the W; its label
    // becomes "Web&site".
    case E::websiteMenu:
        return u's';
    case E::Window:
        return u'W';
    case E::jMenuHelp:
        return u'H';
    // Items, submenus such as jMenu14, separators and None get a null letter, which shownText
    // takes as "no mark".
    default:
        return QChar();
    }
}

QString MenuTree::shownText(const MenuNode &node)
{
    QString shown = node.text;
    // The doubling has to come before the mark is inserted, or the mark itself would be doubled
    // and shown as a plain "&".
    shown.replace(QLatin1Char('&'), QLatin1String("&&"));
    const QChar letter = mnemonic(node.entry);
    if (letter.isNull())
        return shown;
    // The search is case-sensitive and takes the first match: 'm' is found at index 2 of
    // "Competitions", which gives "Co&mpetitions". A letter in the wrong case is not found, and
    // the text then goes out without a mark.
    const qsizetype at = shown.indexOf(letter);
    return at < 0 ? shown : shown.insert(at, QLatin1Char('&'));
}

} // namespace golf
