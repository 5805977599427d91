#include "golf/model/GolfHandicapList.h"

#include "golf/model/GolfHole.h"
#include "platform/JavaText.h"
#include "platform/SaturatingInt.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace golf {

namespace {

// The playing handicaps a hole accepts (GolfHole::setHandicap). A figure
// outside them would leave the holes of the working copy with whatever
// handicap the stored card last held, so the net score of a card would depend
// on the order in which cards were last rewritten; the nearest accepted
// figure is used instead.
constexpr int LowestHoleHandicap = GolfHole::MinHandicap;
constexpr int HighestHoleHandicap = GolfHole::MaxHandicap;

// Under the three-card rule the first handicap is the best three-card value
// of the first three counting cards, never above this.
constexpr int ThreeCardCount = 3;
constexpr int ThreeCardCeiling = 28;

const QString GraphDatePattern = QStringLiteral("dd/MM/yyyy");

// The date from which an item takes effect; players come before everything.
qint64 effectiveDate(const GolfHandicapList::Item &item)
{
    if (const auto *card = std::get_if<GolfCardPtr>(&item))
        return (*card)->getApplyHandicapDate().value_or(std::numeric_limits<qint64>::max());
    if (const auto *reset = std::get_if<GolfHandicapResetPtr>(&item))
        return (*reset)->getHandicapApplyDate();
    return std::numeric_limits<qint64>::min();
}

bool isNull(const GolfHandicapList::Item &item)
{
    return std::visit([](const auto &ptr) { return ptr == nullptr; }, item);
}

// The card's net score when played off the given handicap, worked out on a
// copy of its holes so that the stored card is not touched.
int netScoreAt(const GolfCard &card, int playingHandicap)
{
    return card.getHoles()->getNetScoreAt(
        std::clamp(playingHandicap, LowestHoleHandicap, HighestHoleHandicap));
}

const GolfPlayer &requirePlayer(const GolfPlayerPtr &player)
{
    if (!player)
        throw std::invalid_argument("a handicap history needs a player");
    return *player;
}

} // namespace

GolfHandicapList::GolfHandicapList(const GolfPlayerPtr &player, const GolfCardList &cardList,
    const GolfHandicapResetList &resetList, const CompetitionCardSources &competitionList)
    : GolfHandicapList(
        player, GolfHandicapCardIndex(requirePlayer(player), cardList, resetList, competitionList))
{
}

GolfHandicapList::GolfHandicapList(const GolfPlayerPtr &player, const GolfHandicapCardIndex &index)
    : HandicapList(std::make_shared<platform::JavaVector<Item>>())
    , player(player)
    , bands(requirePlayer(player).getSex(), 0)
    , Rule(player->get3CardRule())
{
    // Gathered in the order the items are added, then put in date order with a
    // stable sort: the same order as adding them one by one, without the cost
    // of inserting into the middle of a long history.
    const GolfHandicapCardIndex::PlayerItems mine = index.itemsOf(*player);
    std::vector<Item> items;
    items.reserve(1 + mine.practiceCards.size() + mine.resets.size() + mine.competitionCards.size());
    items.emplace_back(player);
    for (const GolfCardPtr &card : mine.practiceCards) {
        if (card->getHandicapFrom() && card->getApplyHandicapDate())
            items.emplace_back(card);
    }
    for (const GolfHandicapResetPtr &reset : mine.resets)
        items.emplace_back(reset);
    for (const GolfHandicapCardIndex::CompetitionCard &entry : mine.competitionCards) {
        if (entry.strokePlay && entry.card->getApplyHandicapDate())
            items.emplace_back(entry.card);
    }
    std::stable_sort(items.begin(), items.end(),
        [](const Item &a, const Item &b) { return effectiveDate(a) < effectiveDate(b); });
    for (Item &item : items)
        HandicapList->add(std::move(item));
    setFirst();
}

bool GolfHandicapList::add(const Item &item)
{
    if (isNull(item))
        return false;
    int index = 0;
    if (!std::holds_alternative<GolfPlayerPtr>(item)) {
        if (const auto *card = std::get_if<GolfCardPtr>(&item); card && !(*card)->getApplyHandicapDate())
            return false;
        // Before the first item that takes effect strictly later, so that
        // items of one date keep the order in which they were added.
        const auto &items = HandicapList->items();
        const auto at = std::upper_bound(items.begin(), items.end(), effectiveDate(item),
            [](qint64 date, const Item &other) { return date < effectiveDate(other); });
        index = int(at - items.begin());
    }
    HandicapList->insert(index, item);
    ItemCount = index;
    CurrentItem = item;
    cachedTimeline.reset();
    return true;
}

bool GolfHandicapList::setFirst()
{
    ItemCount = -1;
    CurrentItem.reset();
    return true;
}

bool GolfHandicapList::getNext()
{
    const int next = ItemCount + 1;
    if (next < 0 || next >= size()) {
        ItemCount = size();
        return false;
    }
    ItemCount = next;
    CurrentItem = HandicapList->at(next);
    return true;
}

bool GolfHandicapList::getItem(int index)
{
    if (index < 0 || index >= size())
        return false;
    ItemCount = index;
    CurrentItem = HandicapList->at(index);
    return true;
}

void GolfHandicapList::setCurrentlyAmending(GolfCardPtr card)
{
    currentlyAmending = std::move(card);
    cachedTimeline.reset();
}

const GolfHandicapList::Timeline &GolfHandicapList::timeline() const
{
    if (!cachedTimeline)
        cachedTimeline = computeTimeline();
    return *cachedTimeline;
}

// The history is in date order, so the items that take effect before any date
// are the first ones of it, and each of them meets the same running figures
// whatever date is asked: one pass in order gives the figures for every date.
GolfHandicapList::Timeline GolfHandicapList::computeTimeline() const
{
    float h = 0.0f;
    bool threeCard = Rule;
    int remaining = Rule ? ThreeCardCount : 0;
    int best = Rule ? ThreeCardCeiling : 0;
    float lowest = 0.0f;
    float highest = 0.0f;

    Timeline result;
    // The figures before the first dated item are those of the player alone.
    const auto beforeDatedItem = [&] {
        if (result.figures.empty())
            result.figures.push_back({ h, highest, lowest });
    };
    const auto takeEffect = [&](qint64 date) {
        result.dates.push_back(date);
        result.figures.push_back({ h, highest, lowest });
    };
    const auto lowestAndHighest = [&] {
        lowest = std::min(lowest, h);
        highest = std::max(highest, h);
    };

    for (const Item &item : HandicapList->items()) {
        if (const auto *itemPlayer = std::get_if<GolfPlayerPtr>(&item)) {
            // A player under the three-card rule starts from 0.0.
            if (!threeCard) {
                h = (*itemPlayer)->getInitialHcap();
                lowest = highest = h;
            }
        } else if (const auto *itemCard = std::get_if<GolfCardPtr>(&item)) {
            const GolfCard &card = **itemCard;
            if (*itemCard == currentlyAmending || !card.getApplyHandicapDate())
                continue;
            beforeDatedItem();
            if (threeCard) {
                --remaining;
                best = std::min(best, card.getHoles()->get3CardHandicap());
                if (remaining == 0) {
                    h = float(best);
                    lowest = highest = h;
                    threeCard = false;
                }
            } else {
                // A file may hold any int in a hole or an SSS: the difference
                // ends at the int range.
                const int diff = platform::saturatedDifference(
                    card.getCourseCard()->getSSS(), netScoreAt(card, GolfHandicap::roundToWhole(h)));
                if (h < bands.getMax()) {
                    // Rounding of the 32-bit sums can leave a figure a hair
                    // below the maximum; a rise still stops at the maximum.
                    if (const float over = bands.getOverAdjustment(h, diff); over > 0.0f)
                        h = std::min(h + over, bands.getMax());
                }
                // The band is looked up again before every stroke, so a cut
                // that crosses into the next band goes on with its cut; it
                // stops at the minimum for the same reason as the rise.
                // At the minimum no further stroke changes it.
                for (int stroke = 0; stroke < diff && h > bands.getMin(); ++stroke) {
                    if (const float under = bands.getUnderAdjustment(h); under > 0.0f)
                        h = std::max(h - under, bands.getMin());
                }
                lowestAndHighest();
            }
            takeEffect(*card.getApplyHandicapDate());
        } else if (const auto *itemReset = std::get_if<GolfHandicapResetPtr>(&item)) {
            const GolfHandicapReset &reset = **itemReset;
            beforeDatedItem();
            h = reset.getHandicapReset();
            // A reset that ends the three-card phase is the player's first
            // handicap, like the best of three cards: the 0.0 he held until
            // then is no handicap he reached.
            if (threeCard)
                lowest = highest = h;
            else
                lowestAndHighest();
            threeCard = false;
            takeEffect(reset.getHandicapApplyDate());
        }
    }
    beforeDatedItem();
    return result;
}

const GolfHandicapList::Figures &GolfHandicapList::figuresAt(qint64 date) const
{
    const Timeline &t = timeline();
    // An item counts only strictly after the date from which it takes effect.
    const auto counted = std::lower_bound(t.dates.begin(), t.dates.end(), date) - t.dates.begin();
    return t.figures[std::size_t(counted)];
}

GolfHandicapPtr GolfHandicapList::getHandicapStats(qint64 date) const
{
    const Figures &f = figuresAt(date);
    return std::make_shared<GolfHandicap>(f.handicap, f.highest, f.lowest);
}

float GolfHandicapList::getFloatHandicap(qint64 date) const
{
    return GolfHandicap::roundToTenth(figuresAt(date).handicap);
}

int GolfHandicapList::getHandicap(qint64 date) const
{
    return GolfHandicap::roundToWhole(getFloatHandicap(date));
}

int GolfHandicapList::getHandicap(qint64 date, float multiplier) const
{
    return GolfHandicap::roundToWhole(float(getHandicap(date)) * multiplier);
}

void GolfHandicapList::updateHandicaps(const GolfPlayer &cardsOf, const GolfCardList &cardList,
    const CompetitionCardSources &competitionList) const
{
    rewriteCards(cardsOf, cardList.items());
    for (const CompetitionCardSourcePtr &competition : competitionList) {
        if (competition)
            rewriteCards(cardsOf, competition->getCompetitionCards());
    }
}

void GolfHandicapList::updateHandicaps(const GolfPlayer &cardsOf, const GolfHandicapCardIndex &index) const
{
    const GolfHandicapCardIndex::PlayerItems items = index.itemsOf(cardsOf);
    for (const GolfCardPtr &card : items.practiceCards)
        card->setHandicap(getHandicap(card->getDateTime()));
    for (const GolfHandicapCardIndex::CompetitionCard &entry : items.competitionCards)
        entry.card->setHandicap(getHandicap(entry.card->getDateTime()));
}

void GolfHandicapList::rewriteCards(const GolfPlayer &cardsOf, const std::vector<GolfCardPtr> &cards) const
{
    for (const GolfCardPtr &card : cards) {
        if (card->getPlayer().get() == &cardsOf)
            card->setHandicap(getHandicap(card->getDateTime()));
    }
}

platform::JavaVectorPtr<GolfGraphPlot> GolfHandicapList::getGraphList() const
{
    auto plots = std::make_shared<platform::JavaVector<GolfGraphPlot>>();
    for (const Item &item : HandicapList->items()) {
        if (const auto *card = std::get_if<GolfCardPtr>(&item)) {
            const qint64 date = (*card)->getDateTime();
            plots->add(GolfGraphPlot(double(date), double(getFloatHandicap(date)), QStringLiteral(""),
                platform::formatDate(date, GraphDatePattern)));
        }
    }
    return plots;
}

platform::JavaVectorPtr<GolfGraphPlot> GolfHandicapList::getCardGraphList() const
{
    auto plots = std::make_shared<platform::JavaVector<GolfGraphPlot>>();
    for (const Item &item : HandicapList->items()) {
        if (const auto *card = std::get_if<GolfCardPtr>(&item)) {
            const qint64 date = (*card)->getDateTime();
            const GolfCardHoles &holes = *(*card)->getHoles();
            plots->add(GolfGraphPlot(double(date), double(holes.getScore() - holes.getPar()),
                QStringLiteral(""), platform::formatDate(date, GraphDatePattern)));
        }
    }
    return plots;
}

int GolfHandicapList::getUSACardsCount(int n)
{
    static constexpr int bestCards[] = { 0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 8, 9 };
    if (n < 0 || n >= int(std::size(bestCards)))
        return 10;
    return bestCards[n];
}

} // namespace golf
