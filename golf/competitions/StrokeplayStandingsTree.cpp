/*
 * Builds the tree from the competition's lists of players, cards and rounds, pairing each label
 * with a TreeRecord of the object it stands for or, for headings, of plain text. The card of a
 * listed competitor in a listed round gets two nodes, one under the competitor and one under the
 * round, both made from the same card. The tree is a snapshot, so later changes to the lists need
 * another build.
 */
#include "golf/competitions/StrokeplayStandingsTree.h"

#include "golf/model/GolfCourse.h"
#include "golf/model/GolfPlayer.h"

namespace golf {

namespace standingstree {

// A card without a course gives an empty name, so its label stops after the dash, as in "Round 2 -
// ".
QString courseOf(const GolfCard &card)
{
    return card.getCourse() ? card.getCourse()->getName() : QString();
}

QString counted(const QString &name, int count)
{
    return name + QStringLiteral(" (") + QString::number(count) + QLatin1Char(')');
}

} // namespace standingstree

// The competition must not be null. The caller owns the returned root.
std::unique_ptr<StandardTreeNode> StrokeplayStandingsTree::build(const GolfCompetitionPtr &competition)
{
    const QString state = competition->isClosed() ? QStringLiteral(" (Complete)") : QStringLiteral(" (Open)");
    auto root
        = std::make_unique<StandardTreeNode>(competition->getName() + state, TreeRecord::of(competition));

    const auto &players = competition->getCompPlayerList()->items();
    const auto &cards = competition->getCompCardsList()->items();
    StandardTreeNode &competitors
        = root->add(standingstree::counted(QStringLiteral("Competitiors"), int(players.size())),
            TreeRecord(QStringLiteral("Competitiors")));
    for (const GolfPlayerPtr &player : players) {
        StandardTreeNode &playerNode = competitors.add(player->getFullName(true), TreeRecord::of(player));
        StandardTreeNode &cardsNode
            = playerNode.add(QStringLiteral("Cards"), TreeRecord(QStringLiteral("Cards")));
        for (const GolfCardPtr &card : cards) {
            // Matched by the player pointer, not by name, so two competitors with equal names keep
            // their own cards. A card without a player matches nobody here.
            if (card->getPlayer() == player)
                cardsNode.add(QStringLiteral("Round ") + QString::number(card->getRound())
                        + QStringLiteral(" - ") + standingstree::courseOf(*card),
                    TreeRecord::of(card));
        }
    }

    const auto &rounds = competition->getCompRoundList()->items();
    StandardTreeNode &roundsNode
        = root->add(standingstree::counted(QStringLiteral("Rounds"), int(rounds.size())),
            TreeRecord(QStringLiteral("Rounds")));
    for (const GolfCardPtr &roundCard : rounds) {
        StandardTreeNode &roundNode = roundsNode.add(
            roundCard->getDate() + QStringLiteral(" - ") + standingstree::courseOf(*roundCard),
            TreeRecord::of(roundCard));
        for (const GolfCardPtr &card : cards) {
            // Cards belong to a round by its number alone, so a card whose number has no round
            // card gets no node in this branch.
            if (card->getRound() != roundCard->getRound())
                continue;
            const QString name = card->getPlayer() ? card->getPlayer()->getFullName(true) : QString();
            roundNode.add(
                QStringLiteral("Round ") + QString::number(card->getRound()) + QStringLiteral(" - ") + name,
                TreeRecord::of(card));
        }
    }
    return root;
}

} // namespace golf
