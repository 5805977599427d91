#pragma once

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"

#include <QStringList>

namespace golf {

// Which of the administration panel's seven buttons are enabled.
struct AdminButtons
{
    bool add = false;
    bool amend = false;
    bool remove = false;
    bool completeRound = false;
    bool completeCompetition = false;
    bool reopenRound = false;
    bool reopenCompetition = false;

    bool operator==(const AdminButtons &) const = default;
};

// The administration panel's rules: its buttons by the competition's state,
// which tree records are competitors' cards, and the card pop-up's entries.
class StrokeplayStandingsRules
{
public:
    // After every rebuild of the panel, when nothing is selected: "Add Card"
    // while some open round lacks a card, the round and competition buttons
    // by the completed rounds and the closed flag. Without a competition
    // every button is disabled.
    static AdminButtons buttons(const GolfCompetition *competition);
    // A card of a competitor: a card whose player has a surname. Round cards
    // have a player without one, or none at all.
    static bool isCompetitorCard(const GolfCard *card);
    // "Amend Card" and "Delete Card" for a selected record: a competitor's
    // card of an open competition.
    static bool cardChangeable(const GolfCompetition *competition, const GolfCard *card);
    // The pop-up of a tree record: "View", and "Amend" and "Delete" while
    // the competition is open, for a competitor's card; nothing otherwise.
    static QStringList popupEntries(const GolfCompetition *competition, const GolfCard *card);
};

} // namespace golf
