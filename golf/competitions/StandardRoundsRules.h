#pragma once

#include "golf/model/ErrorMessage.h"
#include "golf/model/GolfCard.h"
#include "golf/model/GolfCardList.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace golf {

// The "Rounds" list of the competition editor: each round card's caption,
// the numbering of the rounds by their date order, and what a new round
// needs before it is added.
class StandardRoundsRules
{
public:
    StandardRoundsRules() = delete;

    // The card's full name and " (<enabled holes> Holes)".
    static QString caption(const GolfCard &roundCard);
    // Numbers every round card by its position in the list (from 1) and
    // gives their captions, in list order. Walks the list without moving
    // its cursor, which the data file keeps.
    static QStringList renumber(const GolfCardList &rounds);
    // Why a round card cannot be added: no course, no course card, or a
    // course card of another course; none when the card's tees are its
    // course's.
    static std::optional<ErrorMessage> missingChoice(const GolfCard &roundCard);
};

} // namespace golf
