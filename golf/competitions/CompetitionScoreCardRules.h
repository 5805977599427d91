#pragma once

#include "golf/model/ErrorMessage.h"
#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"

#include <QString>

#include <optional>

namespace golf {

class GolfFile;

// What the competition card dialogs commit: a competitor's card added to,
// amended in or deleted from its competition's cards, each followed by the
// playing handicap of every card of that player. The competition of a card
// is the one given or, without one, the file's competition the card names;
// a practice card goes to the file's own card list instead.
class CompetitionScoreCardRules
{
public:
    // "<date> - Round <n> - <course> (<holes> Holes)".
    static QString roundEntry(const GolfCard &roundCard);

    // Why a new card cannot be added: no round or no competitor chosen.
    static std::optional<ErrorMessage> missingChoice(bool roundChosen, bool playerChosen);

    // The competition the card belongs to: the given one, else the file's
    // competition named by the card; none for a practice card or a name the
    // file does not hold.
    static GolfCompetitionPtr competitionOf(
        const GolfFile &file, const GolfCompetitionPtr &given, const GolfCard &card);

    // Validates the card for the competition's scoring, counts it from its
    // own date, adds it to the competition's cards, applies the
    // competition's handicap rule to every card and recomputes the player.
    static bool add(
        GolfFile &file, GolfCompetition &competition, const GolfCardPtr &card, ErrorMessage &error);
    // Gives the stored card the edited values (validated for the
    // competition's scoring), applies the competition's handicap rule again
    // and recomputes the player. Refused, with nothing changed, when the
    // card's competition is not found.
    static bool amend(GolfFile &file, const GolfCompetitionPtr &given, const GolfCardPtr &stored,
        GolfCard &edited, ErrorMessage &error);
    // Removes the stored card (this very object) from its competition's
    // cards and recomputes the player. Refused, with nothing changed, when
    // the card's competition is not found.
    static bool remove(
        GolfFile &file, const GolfCompetitionPtr &given, const GolfCardPtr &stored, ErrorMessage &error);

    // The message of a card whose competition the file does not hold.
    static ErrorMessage competitionNotFound(const GolfCard &card);
};

} // namespace golf
