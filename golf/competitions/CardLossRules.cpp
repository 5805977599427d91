/*
 * Words the messages about score cards that an edit deletes and rounds it reopens, and counts the
 * cards lost with players taken off. The functions hold no state and delete nothing themselves.
 * removedCompetitorCards yields the two numbers that removeCompetitors takes.
 */
#include "golf/competitions/CardLossRules.h"

#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfPlayerList.h"

#include <QStringList>

#include <algorithm>

namespace golf {

namespace {

// Begins with a space because it is appended straight after a full stop.
const QString Sure = QStringLiteral(" Are you sure you wish to do this ?");

} // namespace

QString CardLossRules::cards(int count)
{
    return count == 1 ? QStringLiteral("1 score card") : QStringLiteral("%1 score cards").arg(count);
}

ErrorMessage CardLossRules::deleteCompetition(const QString &name, int cardCount)
{
    // The two-argument arg fills both places in one pass, so a competition name that itself
    // contains "%2" stays as typed.
    return ErrorMessage(QStringLiteral("Competition Has Score Cards"),
        QStringLiteral("The competition \"%1\" holds %2; they are deleted with it.")
                .arg(name, cards(cardCount))
            + Sure);
}

ErrorMessage CardLossRules::deleteRound(int round, int cardCount)
{
    return ErrorMessage(QStringLiteral("Round Has Score Cards"),
        QStringLiteral("Round %1 holds %2; they are deleted with it when the competition is amended.")
                .arg(QString::number(round), cards(cardCount))
            + Sure);
}

ErrorMessage CardLossRules::removeCompetitors(int players, int cardCount)
{
    const QString who = players == 1
        ? QStringLiteral("The player taken off holds %1 in this competition").arg(cards(cardCount))
        : QStringLiteral("The %1 players taken off hold %2 in this competition")
              .arg(QString::number(players), cards(cardCount));
    return ErrorMessage(QStringLiteral("Competitors Have Score Cards"),
        who + QStringLiteral("; they are deleted when the competition is amended.") + Sure);
}

// Works in two passes: first the players of `before` that `after` no longer lists, then the cards
// those players hold. With A, B and C before and only A after, where B has 3 cards and C none, the
// result is 3 cards and 1 player.
CardLossRules::Removed CardLossRules::removedCompetitorCards(
    const GolfCompetition &competition, const std::vector<GolfPlayerPtr> &before, const GolfPlayerList &after)
{
    std::vector<const GolfPlayer *> gone;
    for (const GolfPlayerPtr &player : before) {
        if (player && !after.alreadyInList(*player))
            gone.push_back(player.get());
    }
    Removed removed;
    std::vector<const GolfPlayer *> holding;
    for (const GolfCardPtr &card : competition.getCompCardsList()->items()) {
        // Cards are matched by the player object's address, not by name. A card without a player
        // is passed over, since null entries were kept out of `gone`.
        const GolfPlayer *player = card->getPlayer().get();
        if (std::find(gone.begin(), gone.end(), player) == gone.end())
            continue;
        ++removed.cards;
        if (std::find(holding.begin(), holding.end(), player) == holding.end())
            holding.push_back(player);
    }
    removed.players = int(holding.size());
    return removed;
}

// Callers check for an empty list first, as it would give the plural text without numbers. Rounds
// 2 and 3 read "Rounds 2, 3 were complete".
ErrorMessage CardLossRules::completeAgain(const std::vector<int> &rounds)
{
    QStringList numbers;
    for (const int round : rounds)
        numbers.append(QString::number(round));
    const QString which = rounds.size() == 1
        ? QStringLiteral("Round %1 was complete and now comes after a "
                         "round not yet complete: it must be completed again.")
        : QStringLiteral("Rounds %1 were complete and now come after a round "
                         "not yet complete: they must be completed again.");
    return ErrorMessage(
        QStringLiteral("Round To Be Completed Again"), which.arg(numbers.join(QStringLiteral(", "))));
}

} // namespace golf
