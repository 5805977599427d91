/*
 * Ties the match-play menu commands and tree pop-up entries to the dialogs that carry them out.
 * matchPlayOpeners() only fills two tables with functions; a dialog is built when its function is
 * later called, with the window's current file read at that moment. A menu command has no record
 * to work from, so amend, delete and administer first ask hasMatchPlay() and then pass a null
 * competition. The matching pop-up entries take the competition from the tree record instead, and
 * stop when there is none. Each dialog is a local that lives until its exec() returns.
 */
#include "golf/shell/GolfFile.h"
#include "golf/window/openers/Openers.h"

#include "golf/competitions/matchplay/MatchPlayCompetitionAmend.h"
#include "golf/competitions/matchplay/MatchPlayCompetitionDelete.h"
#include "golf/competitions/matchplay/MatchPlayCompetitionEnter.h"
#include "golf/competitions/matchplay/MatchPlayCompetitionNew.h"
#include "golf/competitions/matchplay/MatchPlayCompetitionView.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/window/MainAppWindow.h"

namespace golf {

namespace {

// The file's knock-outs exist: a dialog over one of them has something to show.
bool hasMatchPlay(MainAppWindow &window)
{
    const GolfFilePtr &file = window.getCurrentFile();
    // The file is tested first, so the list is not asked for when no file is open; an open file
    // with an empty list gives false too.
    return file && file->getMatchPlayCompetitionList()->size() > 0;
}

void openMatchPlayView(MainAppWindow &window, const TreeRecord &record, int x, int y)
{
    const auto competition = record.as<GolfMatchPlayCompetition>();
    // The dialog is handed both the competition and the file, so it opens only when both are
    // there.
    if (!competition || !window.getCurrentFile())
        return;
    MatchPlayCompetitionView dialog(&window, QStringLiteral("View Match Play Competition"),
        StandardDialog::Modality::Modal, x, y, window.getCurrentFile(), competition);
    dialog.exec();
}

} // namespace

OpenerList matchPlayOpeners()
{
    OpenerList list;
    // These functions capture nothing and get the window as an argument, so the table can be kept
    // and used long after this call has returned.
    list.commands = {
        { MenuEntry::competitionsMatchNew,
            [](MainAppWindow &window, int x, int y) {
                // No hasMatchPlay() test here: the first competition is made in a file that has
                // none yet.
                MatchPlayCompetitionNew dialog(
                    &window, commandTitle(MenuEntry::competitionsMatchNew), x, y, window.getCurrentFile());
                dialog.exec();
            } },
        { MenuEntry::competitionsMatchAmend,
            [](MainAppWindow &window, int x, int y) {
                if (!hasMatchPlay(window))
                    return;
                // Null stands for no competition picked beforehand; the pop-up entry passes the
                // record's competition in the same place.
                MatchPlayCompetitionAmend dialog(&window, commandTitle(MenuEntry::competitionsMatchAmend), x,
                    y, window.getCurrentFile(), nullptr);
                dialog.exec();
            } },
        { MenuEntry::competitionsMatchDelete,
            [](MainAppWindow &window, int x, int y) {
                if (!hasMatchPlay(window))
                    return;
                MatchPlayCompetitionDelete dialog(&window, commandTitle(MenuEntry::competitionsMatchDelete),
                    x, y, window.getCurrentFile(), nullptr);
                dialog.exec();
            } },
        { MenuEntry::competitionsMatchAdminister,
            [](MainAppWindow &window, int x, int y) {
                if (!hasMatchPlay(window))
                    return;
                MatchPlayCompetitionEnter dialog(&window, x, y, window.getCurrentFile(), nullptr);
                dialog.exec();
            } },
    };
    // The key is the entry's text and has to match what is looked up letter for letter. The dialog
    // titles are separate strings and may differ from it.
    list.popups = {
        { QStringLiteral("New Match Play Competition"),
            [](MainAppWindow &window, const TreeRecord &, int x, int y) {
                // The record is left unnamed because a new competition does not depend on the tree
                // entry it was asked from.
                MatchPlayCompetitionNew dialog(&window, QStringLiteral("New Matchplay Competition Knockout"),
                    x, y, window.getCurrentFile());
                dialog.exec();
            } },
        { QStringLiteral("View Match Play Competition"), &openMatchPlayView },
        { QStringLiteral("Amend Match Play Competition"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                const auto competition = record.as<GolfMatchPlayCompetition>();
                // Without this return a null would reach the dialog, which is what the menu
                // command passes when nothing has been picked.
                if (!competition)
                    return;
                MatchPlayCompetitionAmend dialog(&window,
                    QStringLiteral("Amend Matchplay Knockout Competition"), x, y, window.getCurrentFile(),
                    competition);
                dialog.exec();
            } },
        { QStringLiteral("Delete Match Play Competition"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                const auto competition = record.as<GolfMatchPlayCompetition>();
                if (!competition)
                    return;
                MatchPlayCompetitionDelete dialog(&window,
                    QStringLiteral("Delete Matchplay Knockout Competition"), x, y, window.getCurrentFile(),
                    competition);
                dialog.exec();
            } },
        { QStringLiteral("Administer Match Play Competition"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                const auto competition = record.as<GolfMatchPlayCompetition>();
                if (!competition)
                    return;
                MatchPlayCompetitionEnter dialog(&window, x, y, window.getCurrentFile(), competition);
                dialog.exec();
            } },
    };
    return list;
}

} // namespace golf
