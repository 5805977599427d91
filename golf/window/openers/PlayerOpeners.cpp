/*
 * Ties the player menu commands and the tree's pop-up entries to the player dialogs. Both tables
 * lead to the same amend, delete and handicap dialogs; the difference is the last argument, which
 * is null from the menu and the record's player from the tree. Viewing differs more: the menu
 * opens PlayerView on the whole file, while a tree record opens PlayerDisplay on one player.
 * Nothing opens while the tables are being filled, and each function reads the window's current
 * file when it runs.
 */
#include "golf/shell/GolfFile.h"
#include "golf/window/openers/Openers.h"

#include "golf/model/GolfPlayer.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/screens/players/PlayerAmend.h"
#include "golf/screens/players/PlayerAmendHandicap.h"
#include "golf/screens/players/PlayerDelete.h"
#include "golf/screens/players/PlayerDisplay.h"
#include "golf/screens/players/PlayerNew.h"
#include "golf/screens/players/PlayerView.h"
#include "golf/window/MainAppWindow.h"

namespace golf {

namespace {

// Shared by two pop-up entries, so a player opens in the same dialog whether the entry speaks of a
// player or a competitor.
void openPlayerDisplay(MainAppWindow &window, const TreeRecord &record, int x, int y)
{
    const GolfPlayerPtr player = record.as<GolfPlayer>();
    // The display is about one player, so a record that gives none opens nothing.
    if (!player)
        return;
    PlayerDisplay dialog(&window, x, y, player, window.getCurrentFile());
    dialog.exec();
}

} // namespace

OpenerList playerOpeners()
{
    OpenerList list;
    list.commands = {
        { MenuEntry::playersView,
            [](MainAppWindow &window, int x, int y) {
                // No player is passed, only the file, since no record comes with a menu command.
                PlayerView dialog(&window, x, y, window.getCurrentFile());
                dialog.exec();
            } },
        { MenuEntry::playerNew,
            [](MainAppWindow &window, int x, int y) {
                PlayerNew dialog(&window, QStringLiteral("New Player"), StandardDialog::Modality::Modal, x, y,
                    window.getCurrentFile()->getPlayerList());
                dialog.exec();
            } },
        { MenuEntry::playerAmend,
            [](MainAppWindow &window, int x, int y) {
                // The null player means that none was picked beforehand; the pop-up entry of the
                // same name fills this place from its record.
                PlayerAmend dialog(&window, QStringLiteral("Amend Player"), StandardDialog::Modality::Modal,
                    x, y, window.getCurrentFile(), nullptr);
                dialog.exec();
            } },
        { MenuEntry::playerDelete,
            [](MainAppWindow &window, int x, int y) {
                PlayerDelete dialog(&window, QStringLiteral("Delete Player"), StandardDialog::Modality::Modal,
                    x, y, window.getCurrentFile(), nullptr);
                dialog.exec();
            } },
        { MenuEntry::playerHandicapAmend,
            [](MainAppWindow &window, int x, int y) {
                PlayerAmendHandicap dialog(&window, QStringLiteral("Amend Player Handicap"),
                    StandardDialog::Modality::Modal, x, y, window.getCurrentFile(), nullptr);
                dialog.exec();
            } },
    };
    // Entries are found by their exact text, so a change to a key here must be made wherever the
    // pop-up menus name the entry.
    list.popups = {
        { QStringLiteral("View Player"), &openPlayerDisplay },
        { QStringLiteral("View Competitor"), &openPlayerDisplay },
        { QStringLiteral("New Player"),
            [](MainAppWindow &window, const TreeRecord &, int x, int y) {
                // The record is not used: the new player goes with the file's player list, not
                // with the tree entry the command came from.
                PlayerNew dialog(&window, QStringLiteral("New Player"), StandardDialog::Modality::Modal, x, y,
                    window.getCurrentFile()->getPlayerList());
                dialog.exec();
            } },
        { QStringLiteral("Amend Player"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                // The record's player goes straight to the dialog. A record that gives no player
                // passes null, the same argument as the menu command.
                PlayerAmend dialog(&window, QStringLiteral("Amend Player"), StandardDialog::Modality::Modal,
                    x, y, window.getCurrentFile(), record.as<GolfPlayer>());
                dialog.exec();
            } },
        { QStringLiteral("Delete Player"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                PlayerDelete dialog(&window, QStringLiteral("Delete Player"), StandardDialog::Modality::Modal,
                    x, y, window.getCurrentFile(), record.as<GolfPlayer>());
                dialog.exec();
            } },
        { QStringLiteral("Amend Player Handicap"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                // Title and arguments match the menu command's, so both ways lead to the same
                // dialog and only the player handed over differs.
                PlayerAmendHandicap dialog(&window, QStringLiteral("Amend Player Handicap"),
                    StandardDialog::Modality::Modal, x, y, window.getCurrentFile(), record.as<GolfPlayer>());
                dialog.exec();
            } },
    };
    return list;
}

} // namespace golf
