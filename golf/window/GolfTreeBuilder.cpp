#include "golf/window/GolfTreeBuilder.h"

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/model/GolfPlayer.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/shell/GolfFile.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace golf {

namespace {

QString counted(const QString &label, int count)
{
    return label + QStringLiteral(" (") + QString::number(count) + QLatin1Char(')');
}

} // namespace

std::vector<GolfCardPtr> GolfTreeBuilder::allCards(const GolfFile &file)
{
    // Sorted by date (compareTo) on keys beside the cards, so that the sort
    // does not reach into every card for each comparison.
    std::vector<std::pair<qint64, const GolfCardPtr *>> keyed;
    auto take = [&](const std::vector<GolfCardPtr> &held) {
        for (const GolfCardPtr &card : held)
            keyed.emplace_back(card->getDateTime(), &card);
    };
    take(file.getCardList()->items());
    for (const GolfCompetitionPtr &competition : file.getCompetitionList()->items())
        take(competition->getCompCardsList()->items());
    std::stable_sort(
        keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<GolfCardPtr> cards;
    cards.reserve(keyed.size());
    for (const auto &entry : keyed)
        cards.push_back(*entry.second);
    return cards;
}

TreeRecord GolfTreeBuilder::fileRecord(const GolfFile &file)
{
    return TreeRecord::of(std::shared_ptr<const GolfFile>(std::shared_ptr<const GolfFile>(), &file));
}

std::unique_ptr<StandardTreeNode> GolfTreeBuilder::getTree(GolfFile &file, bool includeCompetitions)
{
    const std::vector<GolfCardPtr> cards = allCards(file);
    auto root = std::make_unique<StandardTreeNode>(file.getFileName(), fileRecord(file));
    const GolfPlayerListPtr &players = file.getPlayerList();
    players->setName(counted(QStringLiteral("Players"), players->size()));
    root->add(playerListTree(players, cards, GolfPlayerList::MAIN_PLAYERS));
    root->add(courseListTree(file.getCourseList(), *file.getCourseCardList()));
    if (includeCompetitions) {
        const QString competitions = QStringLiteral("Competitions");
        StandardTreeNode &node = root->add(competitions, TreeRecord(competitions));
        node.add(competitionListTree(file.getCompetitionList()));
        node.add(matchPlayListTree(file.getMatchPlayCompetitionList()));
    }
    return root;
}

std::unique_ptr<StandardTreeNode> GolfTreeBuilder::playerListTree(
    const GolfPlayerListPtr &players, const std::vector<GolfCardPtr> &cards, int kind)
{
    if (kind == GolfPlayerList::COMPETITION_PLAYERS) {
        auto node = std::make_unique<StandardTreeNode>(
            players->getName(), TreeRecord(QStringLiteral("Competitors")));
        for (const GolfPlayerPtr &player : players->items())
            node->add(player->getFullName(true), TreeRecord::of(player));
        return node;
    }
    // Each player's cards in one pass over the cards, in their order.
    std::unordered_map<const GolfPlayer *, std::vector<const GolfCardPtr *>> cardsOfPlayer;
    for (const GolfCardPtr &card : cards) {
        if (card->getPlayer())
            cardsOfPlayer[card->getPlayer().get()].push_back(&card);
    }
    auto node = std::make_unique<StandardTreeNode>(players->getName(), TreeRecord::of(players));
    for (const GolfPlayerPtr &player : players->items()) {
        StandardTreeNode &playerNode = node->add(player->getFullName(true), TreeRecord::of(player));
        const auto held = cardsOfPlayer.find(player.get());
        if (held == cardsOfPlayer.end())
            continue;
        StandardTreeNode &group
            = playerNode.add(QStringLiteral("Cards"), TreeRecord(QStringLiteral("Cards")));
        for (const GolfCardPtr *card : held->second)
            group.add((*card)->toString(), TreeRecord::of(*card));
    }
    return node;
}

std::unique_ptr<StandardTreeNode> GolfTreeBuilder::courseListTree(
    const GolfCourseListPtr &courses, const GolfCourseCardList &courseCards)
{
    auto node = std::make_unique<StandardTreeNode>(
        counted(QStringLiteral("Courses"), courses->size()), TreeRecord::of(courses));
    for (const GolfCoursePtr &course : courses->items())
        node->add(courseTree(course, courseCards));
    return node;
}

std::unique_ptr<StandardTreeNode> GolfTreeBuilder::courseTree(
    const GolfCoursePtr &course, const GolfCourseCardList &courseCards)
{
    auto node = std::make_unique<StandardTreeNode>(course->getName(), TreeRecord::of(course));
    for (const GolfCourseCardPtr &card : courseCards.items()) {
        if (card->getCourse() && card->getCourse()->getName() == course->getName())
            node->add(card->toString(), TreeRecord::of(card));
    }
    return node;
}

std::unique_ptr<StandardTreeNode> GolfTreeBuilder::competitionListTree(const GolfCompetitionListPtr &list)
{
    list->setName(counted(QStringLiteral("Stroke Play Competitions"), list->size()));
    auto node = std::make_unique<StandardTreeNode>(list->getName(), TreeRecord::of(list));
    for (const GolfCompetitionPtr &competition : list->items())
        node->add(competitionTree(competition));
    return node;
}

std::unique_ptr<StandardTreeNode> GolfTreeBuilder::competitionTree(const GolfCompetitionPtr &competition)
{
    const QString state = competition->isClosed() ? QStringLiteral(" (Complete)") : QStringLiteral(" (Open)");
    auto node
        = std::make_unique<StandardTreeNode>(competition->toString() + state, TreeRecord::of(competition));
    const GolfPlayerListPtr &players = competition->getCompPlayerList();
    StandardTreeNode &competitors
        = node->add(counted(QStringLiteral("Competitiors"), players->size()), TreeRecord::of(players));
    for (const GolfPlayerPtr &player : players->items())
        competitors.add(player->getFullName(true), TreeRecord::of(player));
    const auto &rounds = competition->getCompRoundList()->items();
    StandardTreeNode &roundsNode = node->add(
        counted(QStringLiteral("Rounds"), int(rounds.size())), TreeRecord(QStringLiteral("Rounds")));
    for (const GolfCardPtr &roundCard : rounds) {
        const int round = roundCard->getRound();
        const QString course = roundCard->getCourse() ? roundCard->getCourse()->getName() : QString();
        StandardTreeNode &roundNode = roundsNode.add(
            QStringLiteral("Round ") + QString::number(round) + QStringLiteral(" - ") + course,
            TreeRecord::of(roundCard));
        const GolfCardListPtr roundCards = competition->getRoundCardList(round);
        for (const GolfCardPtr &card : roundCards->items()) {
            const QString name = card->getPlayer() ? card->getPlayer()->getFullName(true) : card->toString();
            roundNode.add(name, TreeRecord::of(card));
        }
    }
    return node;
}

std::unique_ptr<StandardTreeNode> GolfTreeBuilder::matchPlayListTree(
    const GolfMatchPlayCompetitionListPtr &list)
{
    list->setName(counted(QStringLiteral("Match Play Competitions"), list->size()));
    auto node = std::make_unique<StandardTreeNode>(list->getName(), TreeRecord::of(list));
    for (const GolfMatchPlayCompetitionPtr &competition : list->items())
        node->add(matchPlayTree(competition));
    return node;
}

std::unique_ptr<StandardTreeNode> GolfTreeBuilder::matchPlayTree(
    const GolfMatchPlayCompetitionPtr &competition)
{
    const GolfPlayerListPtr &players = competition->getCompetitors();
    players->setName(counted(QStringLiteral("Competitiors"), players->size()));
    auto node = std::make_unique<StandardTreeNode>(
        competition->toString() + QStringLiteral(" (Open)"), TreeRecord::of(competition));
    node->add(playerListTree(players, {}, GolfPlayerList::COMPETITION_PLAYERS));
    return node;
}

} // namespace golf
