/*
 * Supplies the openers of the competition dialogs, keyed by menu command and by popup entry text.
 * The commands start without a competition, passing null where a dialog takes one, while the popup
 * entries take it from the clicked tree record. Most popup entries that work on a record convert
 * it first and do nothing when it is of another kind. Viewing is shared by two entries and covers
 * both stroke play and match play, and the competitors entry first has to find the competition
 * that its list belongs to.
 */
#include "golf/shell/GolfFile.h"
#include "golf/window/openers/Openers.h"

#include "golf/competitions/CompetitionAmend.h"
#include "golf/competitions/CompetitionCurrentStanding.h"
#include "golf/competitions/CompetitionDelete.h"
#include "golf/competitions/CompetitionNew.h"
#include "golf/competitions/CompetitionView.h"
#include "golf/competitions/CompetitionsView.h"
#include "golf/competitions/StandardCompetition.h"
#include "golf/competitions/matchplay/MatchPlayCompetitionView.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/window/CommandTable.h"
#include "golf/window/MainAppWindow.h"

namespace golf {

namespace {

// The diary's "View Competition": the view of the entry's kind.
void openCompetitionView(MainAppWindow &window, const TreeRecord &record, int x, int y)
{
    // Both views below need a file, so the check comes before the record's kind is looked at.
    const GolfFilePtr &file = window.getCurrentFile();
    if (!file)
        return;
    const QString title = QStringLiteral("View Competition");
    // The record is tried as each kind in turn. One that is neither a GolfCompetition nor a
    // GolfMatchPlayCompetition falls through both branches and opens nothing.
    if (const GolfCompetitionPtr competition = record.as<GolfCompetition>()) {
        CompetitionView dialog(&window, title, StandardDialog::Modality::Modal, x, y, file, competition);
        dialog.exec();
    } else if (const auto knockout = record.as<GolfMatchPlayCompetition>()) {
        // The knockout has a dialog class of its own but gets the same title, so the user sees
        // "View Competition" for either kind.
        MatchPlayCompetitionView dialog(
            &window, title, StandardDialog::Modality::Modal, x, y, file, knockout);
        dialog.exec();
    }
}

} // namespace

OpenerList competitionOpeners()
{
    // The lambdas keep no state; window, record and position all arrive with the call, and the
    // current file is read at that moment.
    OpenerList list;
    list.commands = {
        { MenuEntry::CompetitionsView,
            [](MainAppWindow &window, int x, int y) {
                // Without a current file there are no competitions to list, so the command does
                // nothing.
                if (!window.getCurrentFile())
                    return;
                CompetitionsView dialog(&window, commandTitle(MenuEntry::CompetitionsView),
                    StandardDialog::Modality::Modal, x, y, window.getCurrentFile());
                dialog.exec();
            } },
        { MenuEntry::competitionStrokeNew,
            [](MainAppWindow &window, int x, int y) {
                // The title is read through the result of find(), so this entry must have a row in
                // the command table. The same holds for the amend and delete commands below.
                CompetitionNew dialog(&window, CommandTable::find(MenuEntry::competitionStrokeNew)->title,
                    StandardDialog::Modality::Modal, x, y, window.getCurrentFile());
                dialog.exec();
            } },
        { MenuEntry::competitionStrokeAmend,
            [](MainAppWindow &window, int x, int y) {
                // The null stands for the competition: the command has no record to take it from,
                // whereas the popup entry passes the one clicked.
                CompetitionAmend dialog(&window, CommandTable::find(MenuEntry::competitionStrokeAmend)->title,
                    StandardDialog::Modality::Modal, x, y, window.getCurrentFile(), nullptr);
                dialog.exec();
            } },
        { MenuEntry::competitionStrokeDelete,
            [](MainAppWindow &window, int x, int y) {
                CompetitionDelete dialog(&window,
                    CommandTable::find(MenuEntry::competitionStrokeDelete)->title,
                    StandardDialog::Modality::Modal, x, y, window.getCurrentFile(), nullptr);
                dialog.exec();
            } },
        { MenuEntry::competitionStrokeAdmin,
            [](MainAppWindow &window, int x, int y) {
                if (!window.getCurrentFile())
                    return;
                // Null again for the competition; "Administer Stroke Play Competition" below runs
                // the same dialog with the clicked one.
                CompetitionCurrentStanding dialog(&window, x, y, window.getCurrentFile(), nullptr);
                dialog.exec();
            } },
    };
    list.popups = {
        { QStringLiteral("New Stroke Play Competition"),
            [](MainAppWindow &window, const TreeRecord &, int x, int y) {
                // The record is ignored, since a new competition takes nothing from the node that
                // was clicked. The title is also shorter than the entry's text.
                CompetitionNew dialog(&window, QStringLiteral("New Competition"),
                    StandardDialog::Modality::Modal, x, y, window.getCurrentFile());
                dialog.exec();
            } },
        { QStringLiteral("Amend Stroke Play Competition"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                const GolfCompetitionPtr competition = record.as<GolfCompetition>();
                // A match play record gives null here as well, so this entry works for a
                // GolfCompetition only.
                if (!competition || !window.getCurrentFile())
                    return;
                CompetitionAmend dialog(&window, QStringLiteral("Amend Competition"),
                    StandardDialog::Modality::Modal, x, y, window.getCurrentFile(), competition);
                dialog.exec();
            } },
        { QStringLiteral("View Stroke Play Competition"), &openCompetitionView },
        { QStringLiteral("Amend Competitors"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                // The clicked node holds a player list, not a competition, so the competition has
                // to be looked up from it.
                const GolfPlayerListPtr competitors = record.as<GolfPlayerList>();
                const GolfFilePtr &file = window.getCurrentFile();
                // The file must be checked before the lookup, which dereferences it to reach the
                // competition list.
                if (!competitors || !file)
                    return;
                // The editor's amend drops the cards of players taken off
                // the list, which moving them on the stored list would keep.
                const GolfCompetitionPtr competition
                    = competitors->getCompetition(*file->getCompetitionList());
                // A list that belongs to no competition of this file leaves nothing to amend.
                if (!competition)
                    return;
                CompetitionAmend dialog(&window, QStringLiteral("Amend Competition"),
                    StandardDialog::Modality::Modal, x, y, file, competition);
                // The page is turned before exec(), which returns only once the dialog is closed.
                // The result is the ordinary amend dialog, opened at its competitors.
                dialog.getEditor()->showPage(QStringLiteral("Competitors"));
                dialog.exec();
            } },
        { QStringLiteral("Delete Stroke Play Competition"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                const GolfCompetitionPtr competition = record.as<GolfCompetition>();
                // Leaving here keeps a record of another kind from reaching the dialog as null,
                // which is how the delete command opens it without a competition.
                if (!competition || !window.getCurrentFile())
                    return;
                CompetitionDelete dialog(&window, QStringLiteral("Delete Competition"),
                    StandardDialog::Modality::Modal, x, y, window.getCurrentFile(), competition);
                dialog.exec();
            } },
        { QStringLiteral("Administer Stroke Play Competition"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                const GolfCompetitionPtr competition = record.as<GolfCompetition>();
                if (!competition || !window.getCurrentFile())
                    return;
                // The dialog takes no title from here, unlike the others in this table.
                CompetitionCurrentStanding dialog(&window, x, y, window.getCurrentFile(), competition);
                dialog.exec();
            } },
        // The diary's entry of a competition of either kind.
        { QStringLiteral("View Competition"), &openCompetitionView },
    };
    return list;
}

} // namespace golf
