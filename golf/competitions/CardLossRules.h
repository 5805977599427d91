#pragma once

#include "golf/model/ErrorMessage.h"
#include "golf/model/GolfPlayer.h"

#include <QString>

#include <vector>

namespace golf {

class GolfCompetition;
class GolfPlayerList;

// The questions asked before an edit of a competition takes score cards
// with it, and the word after an edit that takes back completed rounds.
// Each question is answered "OK" to go ahead; "Cancel" keeps everything.
class CardLossRules
{
public:
    CardLossRules() = delete;

    // "1 score card", "14 score cards".
    static QString cards(int count);

    static ErrorMessage deleteCompetition(const QString &name, int cardCount);
    static ErrorMessage deleteRound(int round, int cardCount);
    static ErrorMessage removeCompetitors(int players, int cardCount);

    // The cards of `competition` whose players were among `before` and are
    // no longer on `after`, and how many such players hold them.
    struct Removed
    {
        int players = 0;
        int cards = 0;
    };
    static Removed removedCompetitorCards(const GolfCompetition &competition,
        const std::vector<GolfPlayerPtr> &before, const GolfPlayerList &after);

    // Rounds, by their new numbers, that are to be completed again.
    static ErrorMessage completeAgain(const std::vector<int> &rounds);
};

} // namespace golf
