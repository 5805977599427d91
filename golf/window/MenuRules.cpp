/*
 * Works out which menu entries are enabled from what the current file holds, and keeps the answer
 * in a map apart from the widgets. The pass sets the course download and the title first. Without
 * a file it then disables the menus that need one and stops; with a file it enables them and takes
 * back what empty lists rule out. Disabling a menu leaves its children's own flags alone, so
 * whether an entry can be reached is found by climbing its parents.
 */
#include "golf/window/MenuRules.h"

#include "golf/shell/ApplicationPropertiesLocal.h"
#include "golf/shell/GolfFile.h"

namespace golf {

namespace {

// A missing list, a list without storage and a list without items all count as empty, so the rules
// below need no null checks of their own.
template <class List> bool isEmpty(const std::shared_ptr<List> &list)
{
    return !list || !list->getStorage() || list->getStorage()->items().empty();
}

} // namespace

MenuState::MenuState()
    : title(QStringLiteral("Fairvale"))
{
    for (const MenuNode &node : MenuTree::nodes()) {
        // Separators are left out, so None has no flag and isEnabled answers false for it.
        if (node.entry != MenuEntry::None)
            enabled_[node.entry] = true;
    }
    enabled_[MenuEntry::playerMenu] = false;
    enabled_[MenuEntry::courseMenu] = false;
    enabled_[MenuEntry::cardsMenu] = false;
}

bool MenuState::isEnabled(MenuEntry entry) const
{
    const auto found = enabled_.find(entry);
    return found != enabled_.end() && found->second;
}

bool MenuState::isUsable(MenuEntry entry) const
{
    // For jMenuItem8 the climb checks the item, jMenu14 and courseMenu, then ends because
    // courseMenu's parent is None.
    for (const MenuNode *node = MenuTree::find(entry); node; node = MenuTree::find(node->parent)) {
        if (!isEnabled(node->entry))
            return false;
    }
    // None has no node and skips the loop, so it must be refused here.
    return entry != MenuEntry::None;
}

QString MenuRules::title(const GolfFile *current)
{
    if (!current)
        return QStringLiteral("Fairvale");
    return QStringLiteral("Fairvale - ") + current->getFileName();
}

void MenuRules::setMenus(MenuState &state, const GolfFile *current, const ApplicationPropertiesLocal &local)
{
    using E = MenuEntry;
    state.setEnabled(E::courseDownload, local.mayUseCourseDatabase());
    state.title = title(current);
    if (!current) {
        state.setEnabled(E::fileNew, true);
        for (const E entry :
            { E::playerHandicapAmend, E::fileSaveAs, E::fileSave, E::fileClose, E::playerMenu, E::courseMenu,
                E::competitionMenu, E::cardsMenu, E::viewMenu, E::Window, E::websiteMenu })
            state.setEnabled(entry, false);
        // Entries not named above, such as playerNew, keep their old flags; the disabled menu over
        // them makes them unusable.
        return;
    }
    // This must come before the list checks, which switch cardsMenu off again. It stays enabled
    // only when the file has players, courses and course cards: one empty list of the three is
    // enough to disable it.
    for (const E entry : { E::Window, E::websiteMenu, E::fileNew, E::fileSaveAs, E::fileSave, E::fileClose,
             E::playerMenu, E::courseMenu, E::competitionMenu, E::cardsMenu, E::viewMenu })
        state.setEnabled(entry, true);

    const bool players = !isEmpty(current->getPlayerList());
    state.setEnabled(E::playerNew, true);
    for (const E entry : { E::playerAmend, E::playerDelete, E::playerHandicapAmend })
        state.setEnabled(entry, players);
    if (!players)
        state.setEnabled(E::cardsMenu, false);

    const bool courses = !isEmpty(current->getCourseList());
    state.setEnabled(E::jMenuItem44, courses);
    state.setEnabled(E::jMenuItem45, courses);
    if (!courses)
        state.setEnabled(E::cardsMenu, false);

    if (isEmpty(current->getCourseCardList()))
        state.setEnabled(E::cardsMenu, false);

    // Existing practice cards decide Amend and Delete but not the menu itself, so the first card
    // can still be added.
    const bool practiceCards = !isEmpty(current->getCardList());
    state.setEnabled(E::practiceNew, true);
    state.setEnabled(E::practiceAmend, practiceCards);
    state.setEnabled(E::practiceDelete, practiceCards);

    const bool strokePlay = !isEmpty(current->getCompetitionList());
    for (const E entry : { E::competitionStrokeAmend, E::competitionStrokeDelete, E::competitionStrokeAdmin })
        state.setEnabled(entry, strokePlay);

    const bool matchPlay = !isEmpty(current->getMatchPlayCompetitionList());
    for (const E entry :
        { E::competitionsMatchAmend, E::competitionsMatchDelete, E::competitionsMatchAdminister })
        state.setEnabled(entry, matchPlay);
}

} // namespace golf
