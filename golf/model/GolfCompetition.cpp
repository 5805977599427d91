/*
 * Keeps a competition's rounds, competitors and cards in step and derives its standings, play-off
 * and diary entries from them. A round is a card in CompRoundList, and a competitor's card refers
 * to it by its position there, counted from 1. An edit is made on a clone, which notes in
 * roundOrigins the original of each copied round; amend uses those notes to renumber the cards and
 * then takes over the clone's lists. Standings are not stored but worked out from the current
 * cards at each call, while completeRounds and closed hold the progress.
 */
#include "golf/model/GolfCompetition.h"

#include "golf/model/DiaryLink.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfHandicapCardIndex.h"
#include "golf/model/GolfHandicapList.h"
#include "golf/model/GolfPlayerLeagueResultList.h"
#include "golf/model/GolfPlayerResultList.h"
#include "platform/Clock.h"
#include "platform/JavaText.h"
#include "platform/objstream/ClassForm.h"

#include <algorithm>

namespace golf {

namespace {

// Gives -1, 0 or 1. Returning a - b as an int could cut off a 64-bit difference and turn its sign.
int compareDates(qint64 a, qint64 b)
{
    return (a > b) - (a < b);
}

// The round cards for the diary: none when a damaged file left the list
// out. A missing round card gets no entry, and the others keep their place
// in the list as their round number, so dates, names and links stay in step.
const std::vector<GolfCardPtr> &diaryRounds(const GolfCardListPtr &rounds)
{
    // Static, because the function returns a reference: a local empty vector would be gone before
    // the caller reads it.
    static const std::vector<GolfCardPtr> none;
    return rounds && rounds->getStorage() ? rounds->items() : none;
}

} // namespace

GolfCompetition::GolfCompetition()
    : CompName(QStringLiteral("Practice"))
    , CompRoundList(std::make_shared<GolfCardList>())
    , CompCardsList(std::make_shared<GolfCardList>())
    , CompPlayerList(std::make_shared<GolfPlayerList>())
    , disqualifiedPlayerList(std::make_shared<GolfPlayerList>())
    , leagueScoringSystem(std::make_shared<GolfLeagueScoringSystem>())
    , trophyPicture(std::make_shared<GolfPicture>())
    , sponsor(std::make_shared<GolfSponsor>())
{
}

// The lists and the league table are null until the reader sets them; competitionProblem names
// those that must not stay so.
GolfCompetition::GolfCompetition(platform::objstream::FilledByStream)
{
}

void GolfCompetition::setName(const QString &name)
{
    // The cards carry the competition's name as text, so both the competitors' cards and the round
    // cards must be given the new one, or searches by name would lose them.
    CompName = name;
    for (const auto &card : CompCardsList->items())
        card->setCompetitionRef(name);
    for (const auto &card : CompRoundList->items())
        card->setCompetitionRef(name);
}

QString GolfCompetition::getTypeName() const
{
    // Any value other than STROKE_PLAY reads as Stableford.
    return CompType == STROKE_PLAY ? QStringLiteral("Stroke Play") : QStringLiteral("Stableford");
}

QString GolfCompetition::getLeague() const
{
    return leagueCumulative == LEAGUE ? QStringLiteral("League") : QStringLiteral("");
}

int GolfCompetition::getNoRounds() const
{
    return CompRoundList->size();
}

// The new list holds the competition's own card objects, not copies. It is empty for a round
// without cards.
GolfCardListPtr GolfCompetition::getRoundCardList(int round) const
{
    auto cards = std::make_shared<GolfCardList>();
    for (const auto &card : CompCardsList->items()) {
        if (card->getRound() == round)
            cards->add(card);
    }
    return cards;
}

// Looks at every round, so the result does not depend on their order. Without rounds it is the
// present time, and so differs from call to call.
qint64 GolfCompetition::getStartDate() const
{
    const auto &rounds = CompRoundList->items();
    if (rounds.empty())
        return platform::currentMSecsSinceEpoch();
    qint64 earliest = rounds.front()->getDateTime();
    for (const auto &round : rounds)
        earliest = std::min(earliest, round->getDateTime());
    return earliest;
}

qint64 GolfCompetition::getEndDate() const
{
    return endDateOr(platform::currentMSecsSinceEpoch());
}

// The caller supplies the date for a competition without rounds, so that two competitions can be
// measured against the same clock reading.
qint64 GolfCompetition::endDateOr(qint64 current) const
{
    const auto &rounds = CompRoundList->items();
    if (rounds.empty())
        return current;
    qint64 latest = rounds.front()->getDateTime();
    for (const auto &round : rounds)
        latest = std::max(latest, round->getDateTime());
    return latest;
}

QString GolfCompetition::getStartDateString() const
{
    return platform::formatDate(getStartDate(), QStringLiteral("dd MMM yyyy"));
}

QString GolfCompetition::getEndDateString() const
{
    return platform::formatDate(getEndDate(), QStringLiteral("dd MMM yyyy"));
}

int GolfCompetition::getTotalHolesPLayed() const
{
    int holes = 0;
    for (const auto &round : CompRoundList->items())
        holes += round->getHoles()->getEnabledHoles();
    return holes;
}

// The competitors with no card for the given round. Players are matched by object, not by name, so
// a card must point to the very player in CompPlayerList to count.
GolfPlayerListPtr GolfCompetition::getNoneCompletePlayers(const GolfCard &roundCard) const
{
    auto players = std::make_shared<GolfPlayerList>();
    const auto &cards = CompCardsList->items();
    for (const auto &player : CompPlayerList->items()) {
        const bool played = std::any_of(cards.begin(), cards.end(), [&](const GolfCardPtr &card) {
            return card->getPlayer() == player && card->getRound() == roundCard.getRound();
        });
        if (!played)
            players->add(player);
    }
    return players;
}

GolfCardListPtr GolfCompetition::getNoneCompleteRounds() const
{
    auto rounds = std::make_shared<GolfCardList>();
    for (const auto &round : CompRoundList->items()) {
        // completeRounds counts rounds from the first, so with a value of 2 only round 3 and later
        // ones are looked at.
        if (round->getRound() > completeRounds && getNoneCompletePlayers(*round)->size() > 0)
            rounds->add(round);
    }
    return rounds;
}

// Only an empty name is refused; one made of spaces passes. An earlier errorMsg is not cleared on
// success, so read it only after a false result.
bool GolfCompetition::isValid()
{
    if (CompName.isEmpty()) {
        errorMsg = ErrorMessage(QStringLiteral("Competition name is not valid"),
            QStringLiteral("Please enter a Competition name"));
        return false;
    }
    return true;
}

// Both tests come before the first change, so a refused amendment alters nothing here but
// errorMsg, where the caller finds the reason, even when it was newCompetition that failed.
bool GolfCompetition::amend(GolfCompetition &newCompetition, GolfCompetitionList &competitionList)
{
    for (const auto &other : competitionList.items()) {
        // Leaves out this competition itself, otherwise keeping the name unchanged would count as
        // a duplicate. The comparison is case-sensitive.
        if (other.get() != this && other->getName() == newCompetition.getName()) {
            errorMsg = ErrorMessage(QStringLiteral("Competition Already Exists"),
                QStringLiteral("This competition name is already taken, please choose another"));
            return false;
        }
    }
    if (!newCompetition.isValid()) {
        errorMsg = newCompetition.getError();
        return false;
    }
    AmendCompetition(newCompetition);
    // The amendment can move the end date, by which compareTo orders competitions.
    competitionList.sort();
    return true;
}

// Three outcomes: the original for a copied round, null when that original no longer exists, and
// the card itself when it has no entry. The last covers a round added after cloning, which is then
// not found among the old rounds.
GolfCardPtr GolfCompetition::originOf(const GolfCardPtr &roundCard) const
{
    for (const auto &[copy, original] : roundOrigins) {
        if (copy == roundCard)
            return original.lock();
    }
    return roundCard;
}

// Example: old rounds A, B, C are edited to B, a new round, C. The first result, old to new, is
// {0, 1, 3}; the second, new to old, is {2, 0, 3}. The vectors are indexed from 0 but hold
// positions from 1, which leaves 0 free to mean "none".
std::pair<std::vector<int>, std::vector<int>> GolfCompetition::roundPositions(
    const GolfCompetition &newCompetition) const
{
    const auto &oldRounds = CompRoundList->items();
    const auto &newRounds = newCompetition.CompRoundList->items();

    // 1-based positions of each round in the other list; 0 for a removed or
    // a new round.
    std::vector<int> oldToNew(oldRounds.size(), 0);
    std::vector<int> newToOld(newRounds.size(), 0);
    for (std::size_t j = 0; j < newRounds.size(); ++j) {
        const GolfCardPtr origin = newCompetition.originOf(newRounds[j]);
        const auto found = std::find(oldRounds.begin(), oldRounds.end(), origin);
        if (origin && found != oldRounds.end()) {
            const auto i = std::size_t(found - oldRounds.begin());
            newToOld[j] = int(i) + 1;
            // If two new rounds lead back to one old round, the old round's cards follow the first
            // of them.
            if (oldToNew[i] == 0)
                oldToNew[i] = int(j) + 1;
        }
    }
    return { oldToNew, newToOld };
}

// With two rounds complete and newToOld {2, 0, 3}, the loop stops at the new round at index 1, so
// one round stays complete. If nothing stops the loop, newCompetition's own count stands, cut to
// the number of rounds left: a count of 3 with only one old round kept becomes 1.
int GolfCompetition::completeRoundsKept(
    const GolfCompetition &newCompetition, const std::vector<int> &newToOld) const
{
    // Rounds stay complete up to the first one that is new or was not
    // complete before.
    int kept = newCompetition.completeRounds;
    for (std::size_t j = 0; j < newToOld.size(); ++j) {
        if (newToOld[j] == 0 || newToOld[j] > completeRounds) {
            kept = int(j);
            break;
        }
    }
    return std::min<int>(kept, int(newToOld.size()));
}

// Lists, as positions in the new order, the old complete rounds that now come after the kept ones.
// Putting a new round before two complete ones gives newToOld {0, 1, 2}, keeps 0 and returns {2,
// 3}. Call it before amend: afterwards CompRoundList is the edited list, and the originals are no
// longer found in it.
std::vector<int> GolfCompetition::roundsNoLongerComplete(const GolfCompetition &newCompetition) const
{
    const std::vector<int> newToOld = roundPositions(newCompetition).second;
    const int kept = completeRoundsKept(newCompetition, newToOld);
    std::vector<int> again;
    for (std::size_t j = std::size_t(kept); j < newToOld.size(); ++j) {
        if (newToOld[j] > 0 && newToOld[j] <= completeRounds)
            again.push_back(int(j) + 1);
    }
    return again;
}

// Works on a clone in the middle of an edit too. The round copies may have been renumbered there,
// while the cards keep their old numbers until the amendment, so the cards are counted by the
// original round's number.
int GolfCompetition::getCardCount(const GolfCardPtr &roundCard) const
{
    int round = roundCard->getRound();
    if (!roundOrigins.empty()) {
        const auto copied = std::find_if(roundOrigins.begin(), roundOrigins.end(),
            [&](const auto &origin) { return origin.first == roundCard; });
        // A round without an entry was added after cloning. It gets 0, even if its number equals
        // one that old cards still carry.
        const GolfCardPtr origin = copied == roundOrigins.end() ? nullptr : copied->second.lock();
        if (!origin)
            return 0;
        round = origin->getRound();
    }
    return int(std::count_if(CompCardsList->items().begin(), CompCardsList->items().end(),
        [&](const GolfCardPtr &card) { return card->getRound() == round; }));
}

// Carries out the amendment once amend has passed it. The order matters: first the positions, from
// both round lists, then the kept rounds, from the old completeRounds, then the renumbering of
// newCompetition's cards, and only then the replacement of this competition's fields.
void GolfCompetition::AmendCompetition(GolfCompetition &newCompetition)
{
    const auto &oldRounds = CompRoundList->items();
    const auto &newRounds = newCompetition.CompRoundList->items();
    const auto [oldToNew, newToOld] = roundPositions(newCompetition);
    newCompetition.completeRounds = completeRoundsKept(newCompetition, newToOld);

    GolfCardList &cards = *newCompetition.CompCardsList;
    cards.setFirst();
    // deleteCurrent steps the cursor back, so no card is skipped after a removal.
    while (cards.getNext()) {
        const GolfCardPtr card = cards.getCurrent();
        // Still the old number. Each card is visited once, so a number already changed is not
        // translated a second time.
        const int round = card->getRound();
        // A card on no round of this competition has no round to follow.
        if (round < 1 || round > int(oldRounds.size()))
            continue;
        // A card of old round 2 gets 1 when round 1 was removed. With 0 its round is gone, and the
        // card goes with it.
        const int position = oldToNew[std::size_t(round - 1)];
        if (position == 0) {
            cards.deleteCurrent();
            continue;
        }
        const GolfCardPtr &roundCard = newRounds[std::size_t(position - 1)];
        card->setRound(position);
        card->setRoundDetails(*roundCard->getCourseCard());
        card->setDateTime(roundCard->getDateTime());
    }
    // The new dates can upset the list's date order. Sorting waits until the loop is done, since
    // it would move cards under the cursor.
    cards.sort();

    // oldRounds must not be used from here on, as replacing CompRoundList can free the list it
    // refers to. The pointers are shared, not copied: a later change to newCompetition's lists
    // would show here as well. The play-offs, the disqualified players and roundTie keep this
    // competition's values, and roundOrigins is not taken over.
    CompName = newCompetition.CompName;
    CompType = newCompetition.CompType;
    CompRoundList = newCompetition.CompRoundList;
    CompCardsList = newCompetition.CompCardsList;
    CompPlayerList = newCompetition.CompPlayerList;
    HcapMultiplier = newCompetition.HcapMultiplier;
    closed = newCompetition.closed;
    handicapApplied = newCompetition.handicapApplied;
    firstPlaceTie = newCompetition.firstPlaceTie;
    secondPlaceTie = newCompetition.secondPlaceTie;
    otherPlaceTie = newCompetition.otherPlaceTie;
    leagueCumulative = newCompetition.leagueCumulative;
    completeRounds = newCompetition.completeRounds;
    leagueScoringSystem = newCompetition.leagueScoringSystem;
    trophyPicture = newCompetition.trophyPicture;
    sponsor = newCompetition.sponsor;

    // These three read the fields just replaced: the competitors, the allowance, and
    // handicapApplied with the round dates. Run any earlier, they would work from the old values.
    removeUnwantedCards();
    setAllCardsMultiplier();
    setHandicapAppliedDates();
}

// The copy constructor first makes the copy share every record with this competition; those that
// an edit may change are then replaced by clones. The play-offs and disqualifiedPlayerList stay
// shared.
GolfCompetitionPtr GolfCompetition::clone() const
{
    auto copy = std::make_shared<GolfCompetition>(*this);
    // The copy constructor also brought over this competition's own entries, which speak of an
    // earlier cloning.
    copy->roundOrigins.clear();

    copy->CompRoundList = std::make_shared<GolfCardList>();
    for (const auto &round : CompRoundList->items()) {
        GolfCardPtr roundCopy = round->clone();
        // Must come before the move below, which leaves roundCopy null.
        copy->roundOrigins.emplace_back(roundCopy, round);
        copy->CompRoundList->add(std::move(roundCopy));
    }
    copy->CompCardsList = std::make_shared<GolfCardList>();
    for (const auto &card : CompCardsList->items())
        copy->CompCardsList->add(card->clone());

    copy->CompPlayerList = CompPlayerList->clone();
    copy->leagueScoringSystem = leagueScoringSystem->clone();
    // The trophy and the sponsor may be missing from a data file. The lists and the league table
    // cloned above may not, and so are not tested.
    copy->trophyPicture = trophyPicture ? trophyPicture->clone() : nullptr;
    copy->sponsor = sponsor ? sponsor->clone() : nullptr;
    return copy;
}

int GolfCompetition::compareTo(const GolfCompetition &other) const
{
    // One clock reading, so that competitions without rounds compare equal.
    const qint64 current = platform::currentMSecsSinceEpoch();
    // The other competition goes first, which puts later ones ahead: ending at 200 against 100
    // gives compareDates(100, 200), that is -1.
    return compareDates(other.endDateOr(current), endDateOr(current));
}

// Sets the day from which each card counts for the handicap: none, the card's own date, or the
// date of the last round for all cards alike. A handicapApplied outside these three leaves the
// dates as they are.
void GolfCompetition::setHandicapAppliedDates()
{
    const qint64 end = getEndDate();
    for (const auto &card : CompCardsList->items()) {
        switch (handicapApplied) {
        case HCAP_APP_NEVER:
            card->setApplyHandicapDate(std::nullopt);
            break;
        case HCAP_APP_AFTER_ROUND:
            card->setApplyHandicapDate(card->getDateTime());
            break;
        case HCAP_APP_AFTER_COMP:
            card->setApplyHandicapDate(end);
            break;
        default:
            break;
        }
    }
}

// Only the competitors' cards get the allowance; the round cards are left alone.
void GolfCompetition::setAllCardsMultiplier()
{
    for (const auto &card : CompCardsList->items())
        card->getHoles()->setMultiplier(HcapMultiplier);
}

// Drops the cards of players who are no longer competitors. Each card must have a player, as it is
// dereferenced here; competitionProblem looks for cards without one when the data is described by
// storedForm.
void GolfCompetition::removeUnwantedCards()
{
    GolfCardList &cards = *CompCardsList;
    cards.setFirst();
    while (cards.getNext()) {
        if (!CompPlayerList->alreadyInList(*cards.getCurrent()->getPlayer()))
            cards.deleteCurrent();
    }
}

void GolfCompetition::resetHandicaps(GolfCardList &cardList, const GolfHandicapResetList &resetList,
    const GolfCompetitionList &competitionList)
{
    // The file's items grouped by player once for all competitors.
    const GolfHandicapCardIndex index(cardList, resetList, competitionList.getCardSources());
    for (const auto &player : CompPlayerList->items()) {
        // One history for each competitor, all drawn from the same index, which was built before
        // the first player is updated.
        const GolfHandicapList history(player, index);
        history.updateHandicaps(*player, index);
    }
}

// Gathers the players level with the first row of the standings. That row equals itself and is
// among them, so a play-off needs more than one: two level leaders make one, while a single leader
// or empty standings clear any earlier play-off.
void GolfCompetition::setWinnerPlayoffList()
{
    const GolfPlayerResultListPtr results = getResultsList();
    auto players = std::make_shared<GolfPlayerList>();
    if (results->size() > 0) {
        // The reference stays good because results holds the row until the method ends.
        const GolfPlayerResult &leader = *results->get(0);
        for (const auto &row : results->items()) {
            if (row->compareTo(leader) == 0)
                players->add(row->getPlayer());
        }
    }
    WinnerPlayoff = players->size() > 1 ? std::make_shared<GolfCompetitionPlayoff>(players) : nullptr;
}

void GolfCompetition::completeRound()
{
    // Stops at the number of rounds, so a further call after the last round changes nothing.
    completeRounds = std::min(completeRounds + 1, getNoRounds());
}

void GolfCompetition::reopenRound()
{
    completeRounds = std::max(completeRounds - 1, 0);
}

void GolfCompetition::completeCompetition()
{
    closed = true;
    completeRounds = getNoRounds();
}

// Drops both play-offs, since the result they settled is open again. completeRounds is left as it
// is, so the rounds stay complete until reopenRound lowers the count.
void GolfCompetition::reopenCompetition()
{
    WinnerPlayoff = nullptr;
    SecondPlayoff = nullptr;
    closed = false;
}

// Returns every player whose row has the position, so rows sharing it all count, and the list is
// empty when no row has it. League competitions take positions from the league table, others from
// the ordinary standings.
GolfPlayerListPtr GolfCompetition::getPlayersPlaced(int position) const
{
    auto players = std::make_shared<GolfPlayerList>();
    if (leagueCumulative == LEAGUE) {
        const GolfPlayerLeagueResultList league(*this);
        for (const auto &row : league.getResultRows()->items()) {
            if (row->getPos() == position)
                players->add(row->getPlayer());
        }
    } else {
        const GolfPlayerResultListPtr results = getResultsList();
        for (const auto &row : results->items()) {
            if (row->getPos() == position)
                players->add(row->getPlayer());
        }
    }
    return players;
}

GolfPlayerResultListPtr GolfCompetition::getResultsList() const
{
    return std::make_shared<GolfPlayerResultList>(*CompPlayerList, *CompCardsList, *this);
}

// All competitors are passed but only this round's cards. Unlike getCompetitionResultTable, this
// does not turn to the league table for a league.
GolfPlayerResultListPtr GolfCompetition::getRoundResultsList(int round) const
{
    return std::make_shared<GolfPlayerResultList>(
        *CompPlayerList, *getRoundCardList(round), *this, GolfPlayerResultList::RoundCells::InCardOrder);
}

QList<QStringList> GolfCompetition::getRoundResultTable(int round) const
{
    return getRoundResultsList(round)->resultTable();
}

QString GolfCompetition::getRoundResultHTMLTable(int round) const
{
    return getRoundResultsList(round)->resultHtmlTable();
}

QString GolfCompetition::getRoundResultXml(int round) const
{
    return getRoundResultsList(round)->resultXmlTable();
}

QList<QStringList> GolfCompetition::getCompetitionResultTable() const
{
    if (leagueCumulative == LEAGUE)
        return GolfPlayerLeagueResultList(*this).resultTable();
    return getResultsList()->resultTable();
}

// Dates, names and links are read side by side: entry i of each belongs to the same round. All
// three must therefore pass over missing rounds in the same way.
QList<qint64> GolfCompetition::getDiaryDates() const
{
    QList<qint64> dates;
    for (const auto &round : diaryRounds(CompRoundList)) {
        if (round)
            dates << round->getDateTime();
    }
    return dates;
}

QStringList GolfCompetition::getDiaryNames() const
{
    QStringList names;
    const auto &rounds = diaryRounds(CompRoundList);
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        // With the second of three rounds missing, the names end in R1 and R3.
        if (rounds[i])
            names << CompName + QStringLiteral(" - R") + QString::number(qsizetype(i) + 1);
    }
    return names;
}

QStringList GolfCompetition::getDiaryLinks() const
{
    QStringList links;
    const auto &rounds = diaryRounds(CompRoundList);
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        if (rounds[i])
            links << DiaryLink::competitionRound(CompName, int(i) + 1);
    }
    return links;
}

// Refers to the list's own storage. An amendment replaces CompCardsList, so don't hold the
// reference across one.
const std::vector<GolfCardPtr> &GolfCompetition::getCompetitionCards() const
{
    return CompCardsList->items();
}

namespace {

// Rounds, cards, standings and copies walk these lists and the league table
// unchecked; the play-offs, trophy and sponsor may be missing.
QString competitionProblem(const GolfCompetition &competition)
{
    if (!competition.getCompRoundList())
        return QStringLiteral("a competition with no round list");
    if (!competition.getCompCardsList())
        return QStringLiteral("a competition with no card list");
    if (!competition.getCompPlayerList())
        return QStringLiteral("a competition with no competitor list");
    if (!competition.getLeagueScoringSystem())
        return QStringLiteral("a competition with no league table");
    // The standings and the amend walk the players of the competition's cards.
    if (const auto &cards = competition.getCompCardsList()->getStorage()) {
        for (const GolfCardPtr &card : cards->items()) {
            if (card && !card->getPlayer())
                return QStringLiteral("a competition card with no player");
        }
    }
    return QString();
}

} // namespace

const platform::objstream::ClassForm &GolfCompetition::storedForm()
{
    using platform::objstream::ClassForm;
    // Built at the first call and shared afterwards. roundOrigins is not a stored field, so a
    // competition read from a file has no entries and getCardCount goes by the round's own number.
    static const auto form
        = ClassForm::build<GolfCompetition>(QStringLiteral("golf.GolfCompetition"), 1300)
              .text(QStringLiteral("CompName"), &GolfCompetition::CompName)
              .int32(QStringLiteral("CompType"), &GolfCompetition::CompType)
              .record(QStringLiteral("CompRoundList"), &GolfCompetition::CompRoundList)
              .record(QStringLiteral("CompCardsList"), &GolfCompetition::CompCardsList)
              .record(QStringLiteral("CompPlayerList"), &GolfCompetition::CompPlayerList)
              .record(QStringLiteral("disqualifiedPlayerList"), &GolfCompetition::disqualifiedPlayerList)
              .record(QStringLiteral("leagueScoringSystem"), &GolfCompetition::leagueScoringSystem)
              .record(QStringLiteral("WinnerPlayoff"), &GolfCompetition::WinnerPlayoff)
              .record(QStringLiteral("SecondPlayoff"), &GolfCompetition::SecondPlayoff)
              .float32(QStringLiteral("HcapMultiplier"), &GolfCompetition::HcapMultiplier)
              .int32(QStringLiteral("completeRounds"), &GolfCompetition::completeRounds)
              .int32(QStringLiteral("handicapApplied"), &GolfCompetition::handicapApplied)
              .int32(QStringLiteral("firstPlaceTie"), &GolfCompetition::firstPlaceTie)
              .int32(QStringLiteral("secondPlaceTie"), &GolfCompetition::secondPlaceTie)
              .int32(QStringLiteral("otherPlaceTie"), &GolfCompetition::otherPlaceTie)
              .int32(QStringLiteral("leagueCumulative"), &GolfCompetition::leagueCumulative)
              .int32(QStringLiteral("roundTie"), &GolfCompetition::roundTie)
              .record(QStringLiteral("trophyPicture"), &GolfCompetition::trophyPicture)
              .record(QStringLiteral("sponsor"), &GolfCompetition::sponsor)
              .boolean(QStringLiteral("closed"), &GolfCompetition::closed)
              .check(&competitionProblem);
    return form;
}

} // namespace golf
