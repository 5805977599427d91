/*
 * Supplies the openers of the card dialogs in two tables, one keyed by menu command and one by the
 * text of a popup entry. Each opener builds its dialog on the stack over the window's current file
 * and runs it with exec() before returning. The popup entries that view, amend or delete a card
 * share one function, which lets CardPopupRouting pick the dialog; "Golf Card" goes straight to
 * its display.
 */
#include "golf/shell/GolfFile.h"
#include "golf/window/openers/Openers.h"

#include "golf/competitions/CompetitionScoreCardAmend.h"
#include "golf/competitions/CompetitionScoreCardDelete.h"
#include "golf/competitions/CompetitionScoreCardView.h"
#include "golf/model/GolfCard.h"
#include "golf/screens/cards/CardDisplay.h"
#include "golf/screens/cards/CardView.h"
#include "golf/screens/cards/PracticeCardAmend.h"
#include "golf/screens/cards/PracticeCardDelete.h"
#include "golf/screens/cards/PracticeCardNew.h"
#include "golf/window/CardPopupRouting.h"
#include "golf/window/MainAppWindow.h"

namespace golf {

namespace {

// The card entries and the double click on a card, routed by the card's kind.
void openCardEntry(MainAppWindow &window, const QString &entry, const TreeRecord &record, int x, int y)
{
    using Dialog = CardPopupRouting::Dialog;
    const GolfFilePtr &file = window.getCurrentFile();
    const GolfCardPtr card = record.as<GolfCard>();
    // route() takes the file by reference, so a window without a current file must leave before
    // the dereference below.
    if (!file)
        return;
    // The entry's text and the card together decide the dialog. The route's competition is used
    // only by the two competition cases that change a card.
    const CardPopupRouting::Route route = CardPopupRouting::route(entry, card, *file);
    switch (route.dialog) {
    // An entry that does not apply to this card ends quietly, with no dialog and no message.
    case Dialog::None:
        return;
    case Dialog::CardView: {
        CompetitionScoreCardView dialog(&window, x, y, file, card);
        dialog.exec();
        return;
    }
    case Dialog::PracticeAmend: {
        PracticeCardAmend dialog(&window, x, y, file);
        // The card is chosen before exec(), so the dialog starts on it; when chooseCard() returns
        // false the dialog is never run.
        if (dialog.chooseCard(card))
            dialog.exec();
        return;
    }
    case Dialog::PracticeDelete: {
        PracticeCardDelete dialog(&window, x, y, file);
        // As with amending, a card the dialog cannot choose means that nothing opens.
        if (dialog.chooseCard(card))
            dialog.exec();
        return;
    }
    case Dialog::CompetitionAmend: {
        // Here the competition and the card go in through the constructor, so no choosing step
        // comes before exec().
        CompetitionScoreCardAmend dialog(&window, x, y, file, route.competition, card);
        dialog.exec();
        return;
    }
    case Dialog::CompetitionDelete: {
        CompetitionScoreCardDelete dialog(&window, x, y, file, route.competition, card);
        dialog.exec();
        return;
    }
    }
}

} // namespace

OpenerList cardOpeners()
{
    // The lambdas capture nothing: each asks the window for its current file when it runs, so the
    // table stays valid as files are opened and closed.
    OpenerList list;
    list.commands = {
        { MenuEntry::practiceNew,
            [](MainAppWindow &window, int x, int y) {
                PracticeCardNew dialog(&window, x, y, window.getCurrentFile());
                dialog.exec();
            } },
        { MenuEntry::practiceAmend,
            [](MainAppWindow &window, int x, int y) {
                // No card is handed over here, unlike the popup's amend, which calls chooseCard()
                // first.
                PracticeCardAmend dialog(&window, x, y, window.getCurrentFile());
                dialog.exec();
            } },
        { MenuEntry::practiceDelete,
            [](MainAppWindow &window, int x, int y) {
                PracticeCardDelete dialog(&window, x, y, window.getCurrentFile());
                dialog.exec();
            } },
        { MenuEntry::CardsView,
            [](MainAppWindow &window, int x, int y) {
                CardView dialog(&window, QStringLiteral("Find Cards"), StandardDialog::Modality::Modal, x, y,
                    window.getCurrentFile());
                dialog.exec();
            } },
    };
    list.popups = {
        { QStringLiteral("Golf Card"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                const GolfCardPtr card = record.as<GolfCard>();
                // A record that is not a card gives null and opens nothing.
                if (!card || !window.getCurrentFile())
                    return;
                CardDisplay dialog(&window, x, y, card, window.getCurrentFile());
                dialog.exec();
            } },
        { QStringLiteral("View Competition Card"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                // The routing decides by this text, so it must stay equal to the entry's key
                // above.
                openCardEntry(window, QStringLiteral("View Competition Card"), record, x, y);
            } },
        { QStringLiteral("View Card"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                openCardEntry(window, QStringLiteral("View Card"), record, x, y);
            } },
        { QStringLiteral("Amend Card"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                openCardEntry(window, QStringLiteral("Amend Card"), record, x, y);
            } },
        { QStringLiteral("Delete Card"),
            [](MainAppWindow &window, const TreeRecord &record, int x, int y) {
                openCardEntry(window, QStringLiteral("Delete Card"), record, x, y);
            } },
    };
    return list;
}

} // namespace golf
