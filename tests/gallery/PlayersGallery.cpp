// The player screens over the society the reference classes wrote: the
// player panel's forms, the player dialogs and views, the handicap
// amendment screens and the printed player page.

#include "Gallery.h"

#include "tests/golf/screens/players/PlayerAmendHandicapChildren.h"

#include "golf/model/GolfHandicapList.h"
#include "golf/print/GolfPrint.h"
#include "golf/print/PrintPageFrame.h"
#include "golf/screens/players/HandicapAmendmentDelete.h"
#include "golf/screens/players/HandicapAmendmentNew.h"
#include "golf/screens/players/PlayerAmend.h"
#include "golf/screens/players/PlayerAmendHandicap.h"
#include "golf/screens/players/PlayerAmendHandicapRules.h"
#include "golf/screens/players/PlayerDelete.h"
#include "golf/screens/players/PlayerDisplay.h"
#include "golf/screens/players/PlayerNew.h"
#include "golf/screens/players/PlayerPrintOut.h"
#include "golf/screens/players/PlayerView.h"
#include "golf/screens/players/StandardHandicapChangesTable.h"
#include "golf/screens/players/StandardPlayer.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/widgets/StandardTable.h"
#include "platform/DefaultLocale.h"

#include <QLocale>

namespace {

using namespace golf;
using gallery::society;
using Modal = StandardDialog::Modality;

// The items below ask for index 0 and, for the delete dialog, index 1, so these pictures count on
// a society of at least two players.
GolfPlayerPtr player(int index)
{
    return society()->getPlayerList()->get(index);
}

// The player with the most history rows, so the tables show something.
GolfPlayerPtr busiestPlayer()
{
    // Starting from -1 lets even a player with no rows win the first comparison, and the strict >
    // keeps the earlier player on a tie: sizes 2, 5, 5 give the second player. With no rows
    // anywhere the first player is returned.
    GolfPlayerPtr best = player(0);
    int rows = -1;
    for (const GolfPlayerPtr &p : society()->getPlayerList()->items()) {
        // An engine is built for every player just to read its row count, so the cost of a call
        // grows with the society.
        const int n = PlayerAmendHandicapRules::engineFor(*society(), p)->size();
        if (n > rows) {
            rows = n;
            best = p;
        }
    }
    return best;
}

std::unique_ptr<QWidget> panel(StandardPlayer::Mode mode)
{
    auto shown = std::make_unique<StandardPlayer>(mode, nullptr);
    shown->setBounds(0, 0);
    // The Add form stays as constructed, without a player; Amend and View are filled from the
    // first player.
    if (mode != StandardPlayer::Mode::Add)
        shown->changePlayer(*player(0));
    return shown;
}

std::unique_ptr<QWidget> amendmentDialog(bool deleting)
{
    // Static, so the engine outlives this call: the dialog is handed *engine and is still in use
    // after the function has returned. It is built on the first call, and the new and delete items
    // then share it, each with a reset of its own.
    static const std::unique_ptr<GolfHandicapList> engine
        = PlayerAmendHandicapRules::engineFor(*society(), busiestPlayer());
    const GolfHandicapResetPtr reset = PlayerAmendHandicapRules::newReset(*engine);
    // The figure is set before either dialog is built, so both are handed a reset that already
    // holds it.
    reset->setHandicapReset(16.7f);
    if (deleting)
        return std::make_unique<HandicapAmendmentDelete>(nullptr,
            QStringLiteral("Handicap Amendment Details"), Modal::Modal, 0, 0, society(), reset, *engine);
    return std::make_unique<HandicapAmendmentNew>(
        nullptr, QStringLiteral("Handicap Amendment Details"), Modal::Modal, 0, 0, society(), reset, *engine);
}

std::unique_ptr<QWidget> printedPage()
{
    // Frame 0 alone is drawn, so a print-out of several pages is shown by its first.
    const auto job = PlayerPrintOut::getPrintOut(player(0), *society());
    return gallery::pagePicture(*job->frame(0));
}

// Constructed before main() runs, so the entries are lambdas: nothing here asks for the society or
// makes a widget until an item is called.
const gallery::Registration players(QStringLiteral("players"),
    {
        { QStringLiteral("panel-add"), [] { return panel(StandardPlayer::Mode::Add); } },
        { QStringLiteral("panel-amend"), [] { return panel(StandardPlayer::Mode::Amend); } },
        { QStringLiteral("panel-view"), [] { return panel(StandardPlayer::Mode::View); } },
        { QStringLiteral("new"),
            []() -> std::unique_ptr<QWidget> {
                // A new player's address starts at the country chosen in
                // Preferences, as the program sets it at start; the other
                // items keep the locale they had.
                const QLocale before;
                // Has to come before the dialog is constructed, since the address takes its
                // starting country from this setting.
                platform::DefaultLocale::setCountry(QStringLiteral("GB"));
                auto dialog = std::make_unique<PlayerNew>(
                    nullptr, QStringLiteral("New Player"), Modal::Modal, 0, 0, society()->getPlayerList());
                platform::DefaultLocale::clearCountry();
                // A default-constructed QLocale copies the default of that moment, so `before`
                // holds the one from ahead of setCountry. Putting it back last undoes whatever the
                // two country calls did to the default.
                QLocale::setDefault(before);
                return dialog;
            } },
        { QStringLiteral("amend"),
            []() -> std::unique_ptr<QWidget> {
                return std::make_unique<PlayerAmend>(
                    nullptr, QStringLiteral("Amend Player"), Modal::Modal, 0, 0, society(), nullptr);
            } },
        { QStringLiteral("delete"),
            []() -> std::unique_ptr<QWidget> {
                return std::make_unique<PlayerDelete>(
                    nullptr, QStringLiteral("Delete Player"), Modal::Modal, 0, 0, society(), player(1));
            } },
        { QStringLiteral("view"),
            []() -> std::unique_ptr<QWidget> {
                auto view = std::make_unique<PlayerView>(nullptr, 0, 0, society());
                return view;
            } },
        { QStringLiteral("display"),
            []() -> std::unique_ptr<QWidget> {
                return std::make_unique<PlayerDisplay>(nullptr, 0, 0, player(0), society());
            } },
        { QStringLiteral("amend-handicap"),
            []() -> std::unique_ptr<QWidget> {
                // The last argument is the player: null here shows the dialog with none handed in,
                // while the next item passes one.
                return std::make_unique<PlayerAmendHandicap>(
                    nullptr, QStringLiteral("Amend Player Handicap"), Modal::Modal, 0, 0, society(), nullptr);
            } },
        { QStringLiteral("amend-handicap-of-player"),
            []() -> std::unique_ptr<QWidget> {
                auto dialog = std::make_unique<PlayerAmendHandicap>(nullptr,
                    QStringLiteral("Amend Player Handicap"), Modal::Modal, 0, 0, society(), busiestPlayer());
                // Row 0 can be selected only if the table has rows, which is why this item takes
                // the player with the longest history. The selection is made after construction,
                // through the test helper that reaches the dialog's inner table.
                platform::Children<PlayerAmendHandicap>::handicapAmendments(*dialog)->getTable()->selectRow(
                    0);
                return dialog;
            } },
        { QStringLiteral("amendment-new"), [] { return amendmentDialog(false); } },
        { QStringLiteral("amendment-delete"), [] { return amendmentDialog(true); } },
        { QStringLiteral("print-page"), [] { return printedPage(); } },
    });

} // namespace
