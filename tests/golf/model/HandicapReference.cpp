/*
 * Works out a player's golf handicap at a given date by replaying a date-ordered history of cards
 * and resets, with the player at its front to supply the starting figure. The constructor picks
 * the entries and add places them; getHandicapStats carries one unrounded handicap through them,
 * sizing each rise or cut from the band table. The other getters round that result, and
 * updateHandicaps writes it onto cards.
 */
#include "HandicapReference.h"

#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfCourseCard.h"

#include <algorithm>
#include <cmath>

namespace handicaptest {

namespace {

// Both ends are exclusive. A card takes off under once for each stroke below the standard scratch
// score, but adds over just once, and only from minOver strokes above it.
struct Band
{
    float from;
    float to;
    float under;
    float over;
    int minOver;
};

const Band bands[] = {
    { -10.0f, 5.44f, 0.1f, 0.1f, 1 },
    { 5.46f, 12.44f, 0.2f, 0.1f, 2 },
    { 12.46f, 20.44f, 0.3f, 0.1f, 3 },
    { 20.46f, 28.44f, 0.4f, 0.1f, 4 },
    { 28.46f, 36.44f, 0.5f, 0.1f, 5 },
};

// Java's Math.floor(x * 10 + 0.5) / 10 of a float: the sum and the division in
// 64 bits, the result cast back to float.
float oneDecimal(float x)
{
    return float(std::floor(double(x * 10.0f) + 0.5) / 10.0);
}

int wholeNumber(double x)
{
    return int(std::floor(x + 0.5));
}

const Band *bandHolding(float h)
{
    for (const Band &b : bands) {
        if (b.from < h && h < b.to)
            return &b;
    }
    return nullptr;
}

// At -10 or below, and from 36.44 up, there is no band and so no adjustment. 5.44 itself lies
// between two bands, shows as 5.4 and takes the first.
const Band *bandOf(float h)
{
    if (const Band *b = bandHolding(h))
        return b;
    // Mended: a figure between two bands takes the band of the one decimal
    // it shows.
    if (bands[0].from < h && h < bands[4].to)
        return bandHolding(oneDecimal(h));
    return nullptr;
}

float underAdjustment(float h)
{
    const Band *b = bandOf(h);
    return b ? b->under : 0.0f;
}

// Strokes over the standard scratch score make diff negative: at 10.0 a diff of -2 adds 0.1, while
// -1 adds nothing.
float overAdjustment(float h, int diff)
{
    const Band *b = bandOf(h);
    return b && b->minOver <= -diff ? b->over : 0.0f;
}

qint64 dateOf(const HandicapReference::Item &item)
{
    if (const auto *card = std::get_if<golf::GolfCardPtr>(&item))
        return *(*card)->getApplyHandicapDate();
    return (*std::get_if<golf::GolfHandicapResetPtr>(&item))->getHandicapApplyDate();
}

} // namespace

HandicapReference::HandicapReference(const golf::GolfPlayerPtr &player, const golf::GolfCardList &cardList,
    const golf::GolfHandicapResetList &resetList, const golf::CompetitionCardSources &competitionList)
    : player(player)
    , sex(player->getSex())
    , rule(player->get3CardRule())
{
    add(player);
    for (const auto &card : cardList.items()) {
        if (card->getPlayer() == player && card->getHandicapFrom())
            add(card);
    }
    for (const auto &reset : resetList.items()) {
        // Resets are matched by both names, not by player pointer as cards are.
        const auto &owner = reset->getPlayer();
        if (owner && owner->getFirstName() == player->getFirstName()
            && owner->getSurname() == player->getSurname())
            add(reset);
    }
    for (const auto &competition : competitionList) {
        if (competition->getType() != 0)
            continue;
        for (const auto &card : competition->getCompetitionCards()) {
            if (card->getPlayer() == player)
                add(card);
        }
    }
}

bool HandicapReference::add(const Item &item)
{
    if (std::holds_alternative<golf::GolfPlayerPtr>(item)) {
        history.insert(history.begin(), item);
        return true;
    }
    // Has to come before dateOf, which reads the card's date unchecked.
    if (const auto *card = std::get_if<golf::GolfCardPtr>(&item); card && !(*card)->getApplyHandicapDate())
        return false;
    const qint64 date = dateOf(item);
    for (std::size_t i = 0; i < history.size(); ++i) {
        if (std::holds_alternative<golf::GolfPlayerPtr>(history[i]))
            continue;
        // Strictly later, so entries with equal dates keep the order they were added in: listed
        // cards, then resets, then competition cards.
        if (dateOf(history[i]) > date) {
            history.insert(history.begin() + std::ptrdiff_t(i), item);
            return true;
        }
    }
    history.push_back(item);
    return true;
}

HandicapReference::Figures HandicapReference::getHandicapStats(qint64 date) const
{
    const float max = sex == 0 ? 28.0f : 36.0f;
    const float min = -10.0f;
    float h = 0.0f;
    bool threeCard = rule;
    int remaining = rule ? 3 : 0;
    // Starting at 28 caps the first handicap: three cards worth 31, 30 and 33 give 28.
    int best = rule ? 28 : 0;
    Figures r;

    for (const Item &item : history) {
        if (const auto *itemPlayer = std::get_if<golf::GolfPlayerPtr>(&item)) {
            if (!threeCard) {
                h = (*itemPlayer)->getInitialHcap();
                r.lowest = r.highest = h;
            }
        } else if (const auto *itemCard = std::get_if<golf::GolfCardPtr>(&item)) {
            if (*itemCard == currentlyAmending)
                continue;
            const golf::GolfCardPtr copy = (*itemCard)->clone();
            // Mended: the holes take playing handicaps -10 to 36 only; outside
            // them the copy would keep whatever the stored card last held.
            copy->setHandicap(std::clamp(wholeNumber(h), -10, 36));
            // A card dated exactly at the queried moment does not count, so it cannot affect the
            // handicap it is itself played off.
            if (!(date > *copy->getApplyHandicapDate()))
                continue;
            if (threeCard) {
                remaining -= 1;
                best = std::min(best, copy->getHoles()->get3CardHandicap());
                if (remaining == 0) {
                    h = float(best);
                    r.lowest = r.highest = h;
                    threeCard = false;
                }
            } else {
                const int diff = copy->getCourseCard()->getSSS() - copy->getHoles()->getNetScore();
                // Without this test the limit below would pull a figure already above the maximum
                // down to it.
                if (h < max) {
                    h += overAdjustment(h, diff);
                    // Mended: a rise stops at the maximum.
                    h = std::min(h, max);
                }
                // The band is looked up afresh for each stroke, as a cut can cross into a lower
                // one: a diff of 3 takes 12.6 to 12.3, 12.1 and then 11.9.
                for (int i = 0; i < diff; ++i) {
                    const float under = underAdjustment(h);
                    h -= under;
                    // Mended: a cut stops at the minimum.
                    if (under > 0.0f)
                        h = std::max(h, min);
                }
                r.lowest = std::min(r.lowest, h);
                r.highest = std::max(r.highest, h);
            }
        } else {
            const auto &reset = *std::get<golf::GolfHandicapResetPtr>(item);
            if (date > reset.getHandicapApplyDate()) {
                h = reset.getHandicapReset();
                // Mended: a reset that ends the three-card phase is the first
                // handicap, as the best of three cards would be.
                if (threeCard) {
                    r.lowest = r.highest = h;
                } else {
                    r.lowest = std::min(r.lowest, h);
                    r.highest = std::max(r.highest, h);
                }
            }
            // This holds for a reset not yet due as well: entries behind it are dated no earlier,
            // so this query skips them too.
            threeCard = false;
        }
    }
    r.handicap = h;
    return r;
}

float HandicapReference::getFloatHandicap(qint64 date) const
{
    return oneDecimal(getHandicapStats(date).handicap);
}

// Rounds twice, first to one decimal: 12.46 becomes 12.5 and then 13, where rounding once would
// give 12.
int HandicapReference::getHandicap(qint64 date) const
{
    return wholeNumber(double(getFloatHandicap(date)));
}

int HandicapReference::getHandicap(qint64 date, float multiplier) const
{
    return wholeNumber(double(float(getHandicap(date)) * multiplier));
}

// cardsOf only selects the cards to write; the figures come from the player given to the
// constructor. Competitions of every type are covered, not just type 0.
void HandicapReference::updateHandicaps(const golf::GolfPlayer &cardsOf, const golf::GolfCardList &cardList,
    const golf::CompetitionCardSources &competitionList) const
{
    for (const auto &card : cardList.items()) {
        if (card->getPlayer().get() == &cardsOf)
            card->setHandicap(getHandicap(card->getDateTime()));
    }
    for (const auto &competition : competitionList) {
        for (const auto &card : competition->getCompetitionCards()) {
            if (card->getPlayer().get() == &cardsOf)
                card->setHandicap(getHandicap(card->getDateTime()));
        }
    }
}

} // namespace handicaptest
