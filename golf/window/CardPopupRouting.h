#pragma once

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"

#include <QString>

namespace golf {

class GolfFile;

// Where the tree's card entries ("View Card", "Amend Card", "Delete Card")
// and its double click on a card ("View Competition Card") lead. A practice
// card of the file is amended and deleted as a practice card; a competition
// card through the competition card dialogs, with its competition looked up
// by name (none when the file no longer holds it, which those dialogs
// report). A card without a player, or whose player has no surname (a
// round card), leads nowhere.
class CardPopupRouting
{
public:
    enum class Dialog { None, CardView, PracticeAmend, PracticeDelete, CompetitionAmend, CompetitionDelete };

    struct Route
    {
        Dialog dialog = Dialog::None;
        // The card's competition; none for a practice card or a name not
        // found.
        GolfCompetitionPtr competition;
    };

    CardPopupRouting() = delete;

    static Route route(const QString &entry, const GolfCardPtr &card, const GolfFile &file);
    // The card is this very object of the file's practice cards.
    static bool isPracticeCard(const GolfCard &card, const GolfFile &file);
    // The first competition of the card's CompetitionRef; none for an empty
    // or unknown name. The list's cursor does not move.
    static GolfCompetitionPtr competitionOf(const GolfCard &card, const GolfFile &file);
};

} // namespace golf
