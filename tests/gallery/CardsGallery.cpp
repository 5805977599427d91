// Score cards over the society the reference classes wrote: the score-card
// panel of a practice and of a competition card, the practice card dialogs,
// the card search with its result table, the card window and the printed
// card.

#include "Gallery.h"

#include "tests/golf/screens/cards/PracticeCardNewChildren.h"
#include "tests/golf/screens/cards/PracticeCardSelectionChildren.h"

#include "golf/print/GolfPrint.h"
#include "golf/print/PrintPageFrame.h"
#include "golf/screens/cards/CardDisplay.h"
#include "golf/screens/cards/CardPrintOut.h"
#include "golf/screens/cards/CardView.h"
#include "golf/screens/cards/CardViewTable.h"
#include "golf/screens/cards/PracticeCardAmend.h"
#include "golf/screens/cards/PracticeCardDelete.h"
#include "golf/screens/cards/PracticeCardNew.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/screens/cards/StandardCardListBox.h"
#include "golf/screens/courses/StandardCourseListBox.h"
#include "golf/screens/players/StandardPlayerListBox.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/widgets/StandardComboBox.h"
#include "golf/ui/widgets/StandardTable.h"
#include "tests/golf/screens/cards/CardViewChildren.h"
#include "tests/golf/screens/cards/StandardCardChildren.h"

#include <stdexcept>

namespace {

using namespace golf;
using gallery::Item;

// Finds the first card that has a player, in list order, among the competitions of the given type.
// A competition of that type without such a card is passed over and the search goes on.
GolfCardPtr competitionCard(const GolfFile &file, int type)
{
    for (const auto &competition : file.getCompetitionList()->items()) {
        if (competition->getType() != type)
            continue;
        for (const GolfCardPtr &card : competition->getCompCardsList()->items()) {
            // Cards without a player are skipped, so the pictures show one with a player on it.
            if (card->getPlayer())
                return card;
        }
    }
    // Throwing instead of returning null lets the callers dereference the result without a check.
    throw std::runtime_error("no competition card");
}

// Prepares the amend and delete dialogs alike, through the player and card boxes they share as
// PracticeCardSelection. Takes ownership of a dialog just made with new.
template <typename Dialog> std::unique_ptr<QWidget> chosenCard(Dialog *dialog)
{
    // Owned before anything else happens, so the dialog is deleted if a later step throws.
    std::unique_ptr<QWidget> owned(dialog);
    // Index 0 is the first entry in each box, so the dialog is pictured with a choice made.
    platform::Children<PracticeCardSelection>::playerSelection(*dialog)->setCurrentIndex(0);
    platform::Children<PracticeCardSelection>::cardSelection(*dialog)->setCurrentIndex(0);
    return owned;
}

// A constant at namespace scope, so constructing it is what registers the group; no function here
// has to be called. Each entry pairs a picture's name with a function that makes its widget. Each
// function calls loadSociety itself, so no loaded society is held at this level, and the dialogs
// are only built here, not run.
const gallery::Registration cards(QStringLiteral("cards"),
    {
        { QStringLiteral("practice-card-panel"),
            [] {
                const GolfFilePtr file = gallery::loadSociety();
                // Takes the first practice card in the file; front() needs a list that is not
                // empty.
                return std::unique_ptr<QWidget>(
                    CardDisplay::viewPanel(nullptr, *file->getCardList()->items().front(), *file, nullptr));
            } },
        { QStringLiteral("stroke-play-card-panel"),
            [] {
                const GolfFilePtr file = gallery::loadSociety();
                // Type 0 selects a stroke play competition and type 1, in the next entry, a
                // Stableford one. Apart from that number the two entries are the same.
                return std::unique_ptr<QWidget>(
                    CardDisplay::viewPanel(nullptr, *competitionCard(*file, 0), *file, nullptr));
            } },
        { QStringLiteral("stableford-card-panel"),
            [] {
                const GolfFilePtr file = gallery::loadSociety();
                return std::unique_ptr<QWidget>(
                    CardDisplay::viewPanel(nullptr, *competitionCard(*file, 1), *file, nullptr));
            } },
        { QStringLiteral("practice-card-new"),
            [] {
                auto dialog = std::make_unique<PracticeCardNew>(nullptr, 0, 0, gallery::loadSociety());
                // The player and the course sit in the card panel inside the dialog, so they are
                // reached in two steps: first the panel, then its child widgets. Indexes count
                // from 0, so this is the second player entry and, below, the first course.
                children(*platform::Children<PracticeCardNew>::cardPanel(*dialog))
                    .playerNameListBox->setCurrentIndex(1);
                children(*platform::Children<PracticeCardNew>::cardPanel(*dialog))
                    .courseNameListBox->setCurrentIndex(0);
                // The lambda's return type is deduced from this line, so the pointer is converted
                // to the base type here. Deleting through QWidget is sound because its destructor
                // is virtual.
                return std::unique_ptr<QWidget>(std::move(dialog));
            } },
        { QStringLiteral("practice-card-amend"),
            [] { return chosenCard(new PracticeCardAmend(nullptr, 0, 0, gallery::loadSociety())); } },
        { QStringLiteral("practice-card-delete"),
            [] { return chosenCard(new PracticeCardDelete(nullptr, 0, 0, gallery::loadSociety())); } },
        { QStringLiteral("card-view"),
            [] {
                auto dialog = std::make_unique<CardView>(nullptr, QStringLiteral("Find Cards"),
                    StandardDialog::Modality::Modal, 0, 0, gallery::loadSociety());
                // Row 2 is the third row, so the picture shows a selection away from the top of
                // the table.
                platform::Children<CardView>::getTable(*dialog)->getTable()->selectRow(2);
                return std::unique_ptr<QWidget>(std::move(dialog));
            } },
        { QStringLiteral("golf-card"),
            [] {
                const GolfFilePtr file = gallery::loadSociety();
                // The card window is given the file pointer itself, where the card panels above
                // are given a reference to the file.
                return std::unique_ptr<QWidget>(
                    std::make_unique<CardDisplay>(nullptr, 0, 0, competitionCard(*file, 0), file));
            } },
        { QStringLiteral("printed-card"),
            [] {
                const GolfFilePtr file = gallery::loadSociety();
                // The print job stays in a local variable because the next line passes on a
                // reference to its frame, which has to remain valid while the picture is made.
                auto job = CardPrintOut::getPrintOut(*file->getCardList()->items().front(), *file);
                // Frame 0 is the first page, the only one pictured.
                return gallery::pagePicture(*job->frame(0));
            } },
    });

} // namespace
