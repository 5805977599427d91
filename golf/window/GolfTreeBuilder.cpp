/*
 * Turns a data file's lists into labelled nodes whose records point back at the objects shown.
 * getTree puts the whole together from the list builders, which call the builders for a single
 * course or competition. Players' cards and the contents of stroke play competitions are left to
 * populators, which hold their own copies of the card and player pointers, so a list changed later
 * does not alter them. Building also writes to the model: the player list and the competition
 * lists are renamed to carry their counts, and the labels are read from those names.
 */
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

// Cards sorted by date (compareTo), stably, on keys beside the cards, so
// that the sort does not reach into every card for each comparison.
std::vector<GolfCardPtr> inCardOrder(const std::vector<GolfCardPtr> &held)
{
    // The keys point into `held`, which must stay unchanged until the last loop has copied the
    // cards out. Cards dated 5, 3, 5 come out as second, first, third.
    std::vector<std::pair<qint64, const GolfCardPtr *>> keyed;
    keyed.reserve(held.size());
    for (const GolfCardPtr &card : held)
        keyed.emplace_back(card->getDateTime(), &card);
    std::stable_sort(
        keyed.begin(), keyed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<GolfCardPtr> cards;
    cards.reserve(keyed.size());
    for (const auto &entry : keyed)
        cards.push_back(*entry.second);
    return cards;
}

// A player's "Cards" group over his cards as the tree was built; the nodes,
// in card order (practice cards first among cards of the same date when
// they come first in `cards`), are made when the group is opened.
void addCardsGroup(StandardTreeNode &player, std::vector<GolfCardPtr> cards)
{
    StandardTreeNode &group = player.add(QStringLiteral("Cards"), TreeRecord(QStringLiteral("Cards")));
    // The populator owns its cards, as the caller's map is gone by the time it runs. The sort
    // waits until then too, so a group that is not opened costs none.
    group.setPopulator([cards = std::move(cards)](StandardTreeNode &node) {
        for (const GolfCardPtr &card : inCardOrder(cards))
            node.add(card->toString(), TreeRecord::of(card));
    });
}

// What a competition's subtree shows, as the tree was built.
struct CompetitionShown
{
    // The live list, used as the competitors node's record; the names shown come from the copy
    // below.
    GolfPlayerListPtr players;
    std::vector<GolfPlayerPtr> competitors;
    // One card per round, which gives the round's number and course.
    std::vector<GolfCardPtr> rounds;
    // The cards of all rounds together; addRounds sorts them out by round number.
    std::vector<GolfCardPtr> cards;
};

void addCompetitors(StandardTreeNode &competition, const std::shared_ptr<const CompetitionShown> &shown)
{
    StandardTreeNode &competitors
        = competition.add(counted(QStringLiteral("Competitiors"), int(shown->competitors.size())),
            TreeRecord::of(shown->players));
    if (shown->competitors.empty())
        return;
    // Sharing the snapshot keeps it alive for this node after the populator that called this
    // function is done.
    competitors.setPopulator([shown](StandardTreeNode &node) {
        for (const GolfPlayerPtr &player : shown->competitors)
            node.add(player->getFullName(true), TreeRecord::of(player));
    });
}

// The rounds, each over the competition's cards of its round in their order.
void addRounds(StandardTreeNode &competition, const std::shared_ptr<const CompetitionShown> &shown)
{
    StandardTreeNode &rounds = competition.add(
        counted(QStringLiteral("Rounds"), int(shown->rounds.size())), TreeRecord(QStringLiteral("Rounds")));
    if (shown->rounds.empty())
        return;
    rounds.setPopulator([shown](StandardTreeNode &node) {
        // Groups the cards in one pass instead of searching them again for each round. The
        // pointers lead into the snapshot, which the capture keeps alive and const.
        std::unordered_map<int, std::vector<const GolfCardPtr *>> cardsOfRound;
        for (const GolfCardPtr &card : shown->cards)
            cardsOfRound[card->getRound()].push_back(&card);
        for (const GolfCardPtr &roundCard : shown->rounds) {
            const int round = roundCard->getRound();
            // A round without a course still gets a node, with nothing after the dash: "Round 2 -
            // ".
            const QString course = roundCard->getCourse() ? roundCard->getCourse()->getName() : QString();
            StandardTreeNode &roundNode
                = node.add(QStringLiteral("Round ") + QString::number(round) + QStringLiteral(" - ") + course,
                    TreeRecord::of(roundCard));
            const auto held = cardsOfRound.find(round);
            if (held == cardsOfRound.end())
                continue;
            // The round's own populator runs after this map is gone, so it gets its own vector.
            // Copying also leaves the map's entry whole, so two rounds with the same number would
            // both show its cards.
            std::vector<GolfCardPtr> cards;
            cards.reserve(held->second.size());
            for (const GolfCardPtr *card : held->second)
                cards.push_back(*card);
            roundNode.setPopulator([cards = std::move(cards)](StandardTreeNode &round) {
                for (const GolfCardPtr &card : cards) {
                    const QString name
                        = card->getPlayer() ? card->getPlayer()->getFullName(true) : card->toString();
                    round.add(name, TreeRecord::of(card));
                }
            });
        }
    });
}

using CardLists = std::vector<const std::vector<GolfCardPtr> *>;

// The player list with a "Cards" group under each player who has cards in
// `lists`, taken in one pass over the lists, in their order.
std::unique_ptr<StandardTreeNode> playersWithCards(const GolfPlayerListPtr &players, const CardLists &lists)
{
    // Keyed by the player object, not the name, so namesakes keep their cards apart. A card whose
    // player is not in `players` is grouped here but appears nowhere in the tree.
    std::unordered_map<const GolfPlayer *, std::vector<GolfCardPtr>> cardsOfPlayer;
    for (const std::vector<GolfCardPtr> *cards : lists) {
        for (const GolfCardPtr &card : *cards) {
            if (card->getPlayer())
                cardsOfPlayer[card->getPlayer().get()].push_back(card);
        }
    }
    auto node = std::make_unique<StandardTreeNode>(players->getName(), TreeRecord::of(players));
    for (const GolfPlayerPtr &player : players->items()) {
        StandardTreeNode &playerNode = node->add(player->getFullName(true), TreeRecord::of(player));
        const auto held = cardsOfPlayer.find(player.get());
        if (held != cardsOfPlayer.end())
            addCardsGroup(playerNode, std::move(held->second));
    }
    return node;
}

} // namespace

TreeRecord GolfTreeBuilder::fileRecord(const GolfFile &file)
{
    // The aliasing constructor joins an empty owner to the file's address: the pointer is not
    // null, yet owns nothing. The record therefore cannot keep the file alive and must not be
    // followed once the file is gone.
    return TreeRecord::of(std::shared_ptr<const GolfFile>(std::shared_ptr<const GolfFile>(), &file));
}

std::unique_ptr<StandardTreeNode> GolfTreeBuilder::getTree(GolfFile &file, bool includeCompetitions)
{
    // The practice cards, then each competition's.
    CardLists cards { &file.getCardList()->items() };
    // Competition cards are gathered even when includeCompetitions is false, since the players'
    // groups show them too. The lists go in by address and must not change until playersWithCards
    // has read them.
    for (const GolfCompetitionPtr &competition : file.getCompetitionList()->items())
        cards.push_back(&competition->getCompCardsList()->items());
    auto root = std::make_unique<StandardTreeNode>(file.getFileName(), fileRecord(file));
    const GolfPlayerListPtr &players = file.getPlayerList();
    // Must come before playersWithCards, which labels its node with the list's name; the other way
    // round, the tree would show the previous count.
    players->setName(counted(QStringLiteral("Players"), players->size()));
    root->add(playersWithCards(players, cards));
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
    // The same grouping as for the whole file, with one list in place of many; its address is
    // needed just for this call.
    return playersWithCards(players, { &cards });
}

std::unique_ptr<StandardTreeNode> GolfTreeBuilder::courseListTree(
    const GolfCourseListPtr &courses, const GolfCourseCardList &courseCards)
{
    // Here the count goes into the label alone; the course list's own name is left as it was.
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
        // Cards are matched by course name, not by object, so a card that holds another course
        // object of the same name is listed too. Two courses of one name would each show the cards
        // of both.
        if (card->getCourse() && card->getCourse()->getName() == course->getName())
            node->add(card->toString(), TreeRecord::of(card));
    }
    return node;
}

std::unique_ptr<StandardTreeNode> GolfTreeBuilder::competitionListTree(const GolfCompetitionListPtr &list)
{
    // The name is stored on the list and read back for the label, so a list of 3 reads "Stroke
    // Play Competitions (3)" in both places.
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
    // Copies the three lists now, while the label and its state are also being fixed, so that what
    // opens later belongs to the same moment. The copies hold pointers: a card or player edited
    // afterwards shows its new text if its node is not yet made.
    auto shown = std::make_shared<CompetitionShown>();
    shown->players = competition->getCompPlayerList();
    shown->competitors = shown->players->items();
    shown->rounds = competition->getCompRoundList()->items();
    shown->cards = competition->getCompCardsList()->items();
    // Two levels of delay: opening the competition makes the competitors and rounds nodes, and
    // those fill themselves through populators of their own.
    node->setPopulator(
        [shown = std::shared_ptr<const CompetitionShown>(std::move(shown))](StandardTreeNode &node) {
            addCompetitors(node, shown);
            addRounds(node, shown);
        });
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
    // Has to precede playerListTree below, which takes the label from this name.
    players->setName(counted(QStringLiteral("Competitiors"), players->size()));
    // Complete once the final is played, as File Details counts it.
    const QString state
        = competition->getCompetitionComplete() ? QStringLiteral(" (Complete)") : QStringLiteral(" (Open)");
    auto node
        = std::make_unique<StandardTreeNode>(competition->toString() + state, TreeRecord::of(competition));
    // The competitors are added at once as leaves, with no populator. The card list is empty
    // because this kind does not read it.
    node->add(playerListTree(players, {}, GolfPlayerList::COMPETITION_PLAYERS));
    return node;
}

} // namespace golf
