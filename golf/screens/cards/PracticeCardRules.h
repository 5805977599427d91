#pragma once

#include "golf/model/ErrorMessage.h"
#include "golf/model/GolfCard.h"
#include "golf/model/GolfPlayer.h"

#include <optional>

namespace golf {

class GolfFile;

// What the practice card dialogs commit to the file: a card added, amended
// or deleted, each followed by the recomputation of the playing handicap of
// every card of the card's player.
class PracticeCardRules
{
public:
    // Why a new card cannot be added yet: no player, course or course card
    // chosen, or a course card of another course; none when all three are
    // there and the course card is the course's.
    static std::optional<ErrorMessage> missingChoice(const GolfCard &card, bool playerChosen);

    // Validates the card as a stroke-play card, counts it from its own date,
    // adds it to the file's card list and recomputes the player's cards.
    // False with the card's reason when it is not valid.
    static bool add(GolfFile &file, const GolfCardPtr &card, ErrorMessage &error);
    // Validates the edited copy, gives the chosen card its values and
    // recomputes the player's cards. False with the reason when the copy is
    // not valid or no card is chosen.
    static bool amend(GolfFile &file, const GolfCardPtr &chosen, GolfCard &edited, ErrorMessage &error);
    // Removes the chosen card (this very object) from the file's card list
    // and recomputes its player's remaining cards; nothing for none.
    static void remove(GolfFile &file, const GolfCardPtr &chosen);

    // Writes the engine's playing handicap at its date onto every practice
    // and competition card of the player.
    static void recompute(const GolfFile &file, const GolfPlayerPtr &player);
};

} // namespace golf
