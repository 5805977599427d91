/*
 * Builds a knock-out bracket, draws competitors into it and carries winners and byes inward to the
 * final. setTies lays the ties out from the final outward and hands over to doRandomDraw, which
 * fills the outermost round from the competitor list or reshuffles the feeders of a later one;
 * completeResults then settles what follows from the draw. The steps share the `ties` list, whose
 * indexes serve as links between ties, and `rounds`, which has to agree with the list's length.
 * The rest labels ties, takes over edits, feeds the diary and describes the stored record.
 */
#include "golf/model/GolfMatchPlayCompetition.h"

#include "golf/model/DiaryLink.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/model/RecordList.h"
#include "platform/Clock.h"
#include "platform/JavaText.h"
#include "platform/objstream/ClassForm.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace golf {

namespace {

using Tie = GolfMatchPlayTie;

const QString byeName = QStringLiteral("Bye");

// Beyond this a round's tie count no longer fits a 32-bit number.
constexpr int MaxRound = 31;

// Competitors are numbered from 0, so side 0 is a real player and must not be taken for an empty
// one.
bool isPlayer(int side)
{
    return side >= 0;
}

} // namespace

// Members are initialised in the order the class declares them, and endDate is declared before
// startDate, so startDate can copy it here. Swapping the two declarations would make startDate
// read a value not yet set.
GolfMatchPlayCompetition::GolfMatchPlayCompetition()
    : CompName(QStringLiteral("New Competition"))
    , ties(std::make_shared<platform::JavaVector<GolfMatchPlayTiePtr>>())
    , competitors(std::make_shared<GolfPlayerList>())
    , endDate(platform::currentMSecsSinceEpoch())
    , startDate(endDate)
    , trophyPicture(std::make_shared<GolfPicture>())
    , sponsor(std::make_shared<GolfSponsor>())
    , random([] { return QRandomGenerator::global()->generateDouble(); })
{
}

GolfMatchPlayCompetitionPtr GolfMatchPlayCompetition::clone() const
{
    // The copy constructor copies shared pointers, so at this point both objects hold the same
    // lists, picture and sponsor; the lines below replace them. The random source is copied too
    // and is kept.
    auto copy = std::make_shared<GolfMatchPlayCompetition>(*this);
    copy->competitors = competitors->clone();
    copy->trophyPicture = trophyPicture ? trophyPicture->clone() : nullptr;
    copy->sponsor = sponsor ? sponsor->clone() : nullptr;
    // Copies the list of pointers, then puts a clone in each filled slot. Places do not move, so
    // the parent indexes still lead to the matching feeders in the copy.
    copy->ties = std::make_shared<platform::JavaVector<GolfMatchPlayTiePtr>>(*ties);
    for (auto &tie : *copy->ties) {
        if (tie)
            tie = tie->clone();
    }
    return copy;
}

void GolfMatchPlayCompetition::setRandomSource(RandomSource source)
{
    random = std::move(source);
}

// --- Bracket arithmetic -----------------------------------------------------

int GolfMatchPlayCompetition::getRoundTies(int round)
{
    if (round <= 1)
        return 1;
    if (round > MaxRound)
        throw std::out_of_range("GolfMatchPlayCompetition::getRoundTies");
    // Each round outward doubles the ties: round 4 gives 1 << 3, which is 8. Round 31 gives 2^30,
    // the largest power of two an int holds.
    return 1 << (round - 1);
}

int GolfMatchPlayCompetition::getTotalTies(int n)
{
    if (n <= 0)
        return 0;
    if (n > MaxRound)
        throw std::out_of_range("GolfMatchPlayCompetition::getTotalTies");
    // Worked out in 64 bits because for n = 31 the power 2^31 is one too large for an int, while
    // the result just fits. Three rounds give 7 and two give 3, so round 3 has tie numbers 4 to 7.
    return int((qint64(1) << n) - 1);
}

QString GolfMatchPlayCompetition::getRoundName(int round) const
{
    switch (round) {
    case 1:
        return QStringLiteral("Final");
    case 2:
        return QStringLiteral("Semi-Finals");
    case 3:
        return QStringLiteral("Quarter-Finals");
    default:
        break;
    }
    // A round of 2^(r-1) ties has 2^r sides, so round 4 is "Last 16". The limit of `rounds`
    // applies only from here on: the three names above are given even when the bracket is smaller.
    if (round >= 4 && round <= rounds && round < MaxRound)
        return QStringLiteral("Last ") + QString::number(qint64(1) << round);
    return QStringLiteral("");
}

int GolfMatchPlayCompetition::getBracketRounds() const
{
    const qint64 n = competitors->size();
    int r = 1;
    // For 5 competitors, 2 and 4 sides are too few and 8 are enough, so r ends at 3. setTies uses
    // the same condition; change both together, or the labels would count other rounds than the
    // draw builds.
    while (r < MaxRound && 2 * qint64(getRoundTies(r)) < n)
        ++r;
    return r;
}

// --- Walking the bracket ----------------------------------------------------

GolfMatchPlayTiePtr GolfMatchPlayCompetition::tieAt(int index) const
{
    // An index past the end is normal: the outermost round's ties have their parents there, 7 to
    // 14 in a fresh bracket of 7 ties. Callers take null to mean that there is no feeder.
    if (index < 0 || index >= ties->size())
        return nullptr;
    return ties->at(index);
}

int GolfMatchPlayCompetition::indexOf(const GolfMatchPlayTie *tie) const
{
    // Compares addresses, so a clone of a listed tie is not found and gives -1.
    const auto &items = ties->items();
    const auto found = std::find_if(
        items.begin(), items.end(), [tie](const GolfMatchPlayTiePtr &t) { return t.get() == tie; });
    return found == items.end() ? -1 : int(found - items.begin());
}

GolfMatchPlayCompetition::TieList GolfMatchPlayCompetition::getRound(int round) const
{
    // Rounds outside the bracket would follow the first round's feeder
    // indexes, which point past the list.
    if (round < 1 || round > rounds || ties->isEmpty() || !ties->at(0))
        return {};
    TieList walk { ties->at(0) };
    // Each step goes one round outward. In a fresh bracket the walk is 0, then 1 2, then 3 4 5 6;
    // once a later round has been redrawn, the order follows the new links and may differ from the
    // list's.
    for (int r = 2; r <= round; ++r) {
        TieList outer;
        outer.reserve(walk.size() * 2);
        for (const auto &tie : walk) {
            if (auto feeder = tieAt(tie->getParent1()))
                outer.push_back(std::move(feeder));
            if (auto feeder = tieAt(tie->getParent2()))
                outer.push_back(std::move(feeder));
        }
        walk = std::move(outer);
    }
    return walk;
}

int GolfMatchPlayCompetition::getRound(const GolfMatchPlayTiePtr &tie) const
{
    for (int r = 1; r <= rounds; ++r) {
        if (tieInRound(r, tie))
            return r;
    }
    return 0;
}

bool GolfMatchPlayCompetition::tieInRound(int round, const GolfMatchPlayTiePtr &tie) const
{
    const TieList walk = getRound(round);
    return std::find(walk.begin(), walk.end(), tie) != walk.end();
}

GolfMatchPlayTiePtr GolfMatchPlayCompetition::getTieChild(const GolfMatchPlayTiePtr &tie) const
{
    const int index = indexOf(tie.get());
    // Place 0 is the final, which feeds nothing, and -1 is a tie not in the list. For the others
    // the parent links are searched, since drawLaterRound may give a feeder to another tie and its
    // place alone no longer tells.
    if (index <= 0)
        return nullptr;
    for (const auto &t : *ties) {
        if (t && (t->getParent1() == index || t->getParent2() == index))
            return t;
    }
    return nullptr;
}

GolfMatchPlayCompetition::TieList GolfMatchPlayCompetition::getTiesChildren(const TieList &list) const
{
    TieList children;
    for (const auto &tie : list) {
        auto child = getTieChild(tie);
        // Two feeders of one tie give the same child: ties 3 and 4 of a fresh bracket both give 1,
        // which is kept once, at the position of the first.
        if (child && std::find(children.begin(), children.end(), child) == children.end())
            children.push_back(std::move(child));
    }
    return children;
}

// --- Names --------------------------------------------------------------------

bool GolfMatchPlayCompetition::isCompetitorIndex(int n) const
{
    return n >= 0 && n < competitors->size();
}

QString GolfMatchPlayCompetition::competitorName(int n, bool surnameFirst) const
{
    // A number that is no longer a competitor (the list shrank after the
    // draw) reads as a bye rather than failing.
    if (!isCompetitorIndex(n))
        return byeName;
    return competitors->get(n)->getFullName(surnameFirst);
}

QString GolfMatchPlayCompetition::getTiePlayerName(const GolfMatchPlayTie &tie, int side) const
{
    const int player = side == 1 ? tie.getPlayer1No() : tie.getPlayer2No();
    // An open side shows who may still arrive. A side without a feeder, or with any other number,
    // goes on to competitorName, which turns whatever is not a competitor into a bye.
    if (player == Tie::NULL_) {
        if (auto feeder = tieAt(side == 1 ? tie.getParent1() : tie.getParent2()))
            return getTieName(*feeder);
    }
    return competitorName(player, true);
}

QString GolfMatchPlayCompetition::getTieName(const GolfMatchPlayTie &tie) const
{
    return tieName(tie, ties->size());
}

QString GolfMatchPlayCompetition::tieName(const GolfMatchPlayTie &tie, int depthLeft) const
{
    if (tie.getTieComplete()) {
        if (tie.getWinner() == Tie::PLAYER1)
            return competitorName(tie.getPlayer1No(), true);
        return competitorName(tie.getPlayer2No(), false);
    }
    if (tie.getLeaf()) {
        return QStringLiteral("(") + competitorName(tie.getPlayer1No(), false) + QStringLiteral(" or ")
            + competitorName(tie.getPlayer2No(), false) + QStringLiteral(")");
    }
    // Feeders lie further out in a bracket, so a chain longer than the list
    // can only come from a damaged file that loops.
    const auto feederName = [&](int index) {
        const auto feeder = depthLeft > 0 ? tieAt(index) : nullptr;
        return feeder ? tieName(*feeder, depthLeft - 1) : byeName;
    };
    // Labels nest from the outside in: two undecided first-round feeders give "((a or b) or (c or
    // d))", while a decided feeder adds just one name.
    return QStringLiteral("(") + feederName(tie.getParent1()) + QStringLiteral(" or ")
        + feederName(tie.getParent2()) + QStringLiteral(")");
}

// --- Draw and results ---------------------------------------------------------

int GolfMatchPlayCompetition::randomIndex(int n) const
{
    // The cast drops the fraction: 0.99 of 4 is 3.96 and gives 3. The clamp covers a source from
    // setRandomSource that returns 1 or more, or less than 0. n must be at least 1, as the clamp
    // needs an upper bound not below its lower one.
    const int index = int(random() * n);
    return std::clamp(index, 0, n - 1);
}

bool GolfMatchPlayCompetition::roundInList(int round) const
{
    // The list must reach the round's last tie, so round 3 needs 7 ties. The range test comes
    // first and keeps getRoundLastTieNo from throwing on a large round.
    return round >= 1 && round <= rounds && getRoundLastTieNo(round) <= ties->size();
}

GolfMatchPlayCompetition::DrawOutcome GolfMatchPlayCompetition::setTies()
{
    const qint64 n = competitors->size();
    // A new list instead of an emptied one: after AmendCompetition another competition may hold
    // the same list object, and its ties must stay.
    ties = std::make_shared<platform::JavaVector<GolfMatchPlayTiePtr>>();
    rounds = 1;
    int k = 0;
    do {
        for (int i = 0; i < getRoundTies(rounds); ++i) {
            auto tie = std::make_shared<GolfMatchPlayTie>();
            // k runs on across the rounds, so the tie at place i gets parents 2i + 1 and 2i + 2:
            // place 0 gets 1 and 2, place 1 gets 3 and 4.
            tie->setParent1(k + 1);
            tie->setParent2(k + 2);
            k += 2;
            ties->add(std::move(tie));
        }
        // Goes one ahead, so the loop test looks back at the round just built and one is taken off
        // at the end. For 5 competitors the rounds hold 1, 2 and 4 ties and `rounds` ends at 3;
        // with no competitors the final alone is built.
        ++rounds;
    } while (2 * qint64(getRoundTies(rounds - 1)) < n);
    --rounds;
    return doRandomDraw(rounds);
}

GolfMatchPlayCompetition::DrawOutcome GolfMatchPlayCompetition::doRandomDraw(int round)
{
    if (!roundInList(round))
        return DrawOutcome::NotDrawn;
    // Only the outermost round takes its sides from the competitor list; a round inside it takes
    // whatever its feeders pass on.
    if (round != rounds)
        return drawLaterRound(round);

    // Two competitors per tie at most: a list that grew after the bracket
    // was built cannot all be placed.
    const int firstRoundTies = getRoundTies(round);
    if (competitors->size() > 2 * firstRoundTies)
        return DrawOutcome::NotDrawn;
    drawFirstRound(round);
    completeResults();
    // With at least one competitor per tie every tie gets one on side 1, so
    // byes never meet and a redraw would change nothing; with fewer, some
    // tie must hold two byes whatever the draw.
    return allowByeVBye || !hasByeVBye(round) ? DrawOutcome::Drawn : DrawOutcome::ByesMeet;
}

void GolfMatchPlayCompetition::drawFirstRound(int round)
{
    // Below, a side counts as empty while it reads BYE, so clearing and marking the ties come
    // before any competitor is placed.
    resetTies(1, round);
    const int first = getRoundFirstTieNo(round) - 1;
    const int count = getRoundTies(round);
    for (int i = 0; i < count; ++i)
        ties->at(first + i)->setLeaf(true);

    const int n = competitors->size();
    // The number of competitors left over for side 2 once each tie has one on side 1. Five
    // competitors in 4 ties give 1, so one tie is played and three hold a bye. At 0 or below, side
    // 2 is not offered at all.
    int extra = n - count;
    std::vector<int> pool(std::size_t(std::max(n, 0)));
    for (int i = 0; i < n; ++i)
        pool[std::size_t(i)] = i;

    // Picking a tie and a side at random until the pick can take a
    // competitor ends with a place chosen evenly among those that can; so
    // choose evenly among them at once, one pick per competitor.
    struct Place
    {
        int tie;
        int side;
    };
    std::vector<Place> places;
    while (!pool.empty()) {
        places.clear();
        for (int i = 0; i < count; ++i) {
            const auto &tie = ties->at(first + i);
            if (tie->getPlayer1No() == Tie::BYE)
                places.push_back({ first + i, 1 });
            if (tie->getPlayer2No() == Tie::BYE && extra > 0)
                places.push_back({ first + i, 2 });
        }
        // Stops here because randomIndex cannot choose among none.
        if (places.empty())
            break;
        // The place is drawn before the competitor. A repeatable random source gives the same draw
        // only while these two calls keep their order.
        const Place place = places[std::size_t(randomIndex(int(places.size())))];
        const auto entry = pool.begin() + randomIndex(int(pool.size()));
        const auto &tie = ties->at(place.tie);
        if (place.side == 1) {
            tie->setPlayer1No(*entry);
        } else {
            tie->setPlayer2No(*entry);
            --extra;
        }
        pool.erase(entry);
    }
}

// Hands on the winning side's number as it stands, so a tie won by a bye passes BYE and the bye
// travels inward. NULL_ leaves the next side open until a later pass.
int GolfMatchPlayCompetition::passedOn(int feederIndex) const
{
    const auto feeder = tieAt(feederIndex);
    if (!feeder)
        return Tie::NULL_;
    switch (feeder->getWinner()) {
    case Tie::PLAYER1:
        return feeder->getPlayer1No();
    case Tie::PLAYER2:
        return feeder->getPlayer2No();
    default:
        return Tie::NULL_;
    }
}

GolfMatchPlayCompetition::DrawOutcome GolfMatchPlayCompetition::drawLaterRound(int round)
{
    resetTies(1, round);
    // Held by pointer before any link changes, so each attempt below deals feeders to the same
    // ties in the same order.
    const TieList roundTies = getRound(round);
    std::vector<int> pool;
    pool.reserve(roundTies.size() * 2);
    for (const auto &tie : roundTies) {
        // The pool holds places of feeders, not players, so an undecided feeder can be drawn too;
        // its side stays NULL_ until it has a winner.
        pool.push_back(tie->getParent1());
        pool.push_back(tie->getParent2());
    }
    const auto passesBye = [this](int feeder) { return passedOn(feeder) == Tie::BYE; };
    // Byes can be kept apart only while no more of them arrive than the
    // round has ties.
    const auto byes = std::count_if(pool.begin(), pool.end(), passesBye);
    // Four ties have 8 feeders: 4 byes can go one to a tie, 5 cannot.
    const bool separable = byes <= std::ptrdiff_t(roundTies.size());

    for (int attempt = 0;; ++attempt) {
        std::vector<int> left = pool;
        std::vector<int> pairing;
        pairing.reserve(pool.size());
        while (!left.empty()) {
            const auto entry = left.begin() + randomIndex(int(left.size()));
            pairing.push_back(*entry);
            left.erase(entry);
        }

        // Attempts 0 to 99 rest on chance alone; attempt 100 is the last and is mended if the byes
        // can be parted.
        const bool lastAttempt = attempt == MaxRedraws;
        if (lastAttempt && separable) {
            // Chance alone may go on pairing byes for very long when barely
            // enough ties are left for them: part each such pair with a tie
            // that has no bye.
            for (std::size_t i = 0; i + 1 < pairing.size(); i += 2) {
                if (!passesBye(pairing[i]) || !passesBye(pairing[i + 1]))
                    continue;
                for (std::size_t j = 0; j + 1 < pairing.size(); j += 2) {
                    // Such a tie exists: if one of 4 ties holds two of at most 4 byes, the other
                    // three share at most two, so one has none. The swap leaves one bye in each of
                    // the two ties, so it makes no new pair.
                    if (!passesBye(pairing[j]) && !passesBye(pairing[j + 1])) {
                        std::swap(pairing[i + 1], pairing[j + 1]);
                        break;
                    }
                }
            }
        }

        // The first attempt finds the ties cleared above; a later one must first take back what
        // completeResults settled for the draw before it.
        if (attempt > 0)
            resetTies(1, round);
        for (std::size_t i = 0; i < roundTies.size(); ++i) {
            const auto &tie = roundTies[i];
            tie->setParent1(pairing[2 * i]);
            tie->setPlayer1No(passedOn(pairing[2 * i]));
            tie->setParent2(pairing[2 * i + 1]);
            tie->setPlayer2No(passedOn(pairing[2 * i + 1]));
        }
        completeResults();

        if (allowByeVBye || !hasByeVBye(round))
            return DrawOutcome::Drawn;
        // With too many byes the first draw is final, since no redraw could part them.
        if (!separable || lastAttempt)
            return DrawOutcome::ByesMeet;
    }
}

bool GolfMatchPlayCompetition::hasByeVBye(int round) const
{
    // Tie numbers start at 1 and list places at 0. Reading the list range works after a redraw
    // too, because that changes links but leaves each tie in its place.
    for (int no = getRoundFirstTieNo(round); no <= getRoundLastTieNo(round); ++no) {
        const auto tie = tieAt(no - 1);
        if (tie && tie->getPlayer1No() == Tie::BYE && tie->getPlayer2No() == Tie::BYE)
            return true;
    }
    return false;
}

void GolfMatchPlayCompetition::completeResults()
{
    // One pass settles a bye only in ties whose sides were known when the
    // pass reached them; pass again until a chain of byes of any depth is
    // settled. Each change decides a tie or fills an open side, so this ends.
    while (completeResultsPass()) { }
    // Follows the final both ways: a Reset or a redraw takes it back.
    competitionComplete = finalDecided();
}

bool GolfMatchPlayCompetition::finalDecided() const
{
    return !ties->isEmpty() && ties->at(0) && ties->at(0)->getTieComplete();
}

bool GolfMatchPlayCompetition::completeResultsPass()
{
    bool changed = false;
    // Goes from the outermost round inward, so a winner settled in one round can enter the next in
    // the same pass.
    for (int r = rounds; r >= 1; --r) {
        const int last = std::min(getRoundLastTieNo(r), ties->size());
        for (int no = getRoundFirstTieNo(r); no <= last; ++no) {
            const auto &tie = ties->at(no - 1);
            if (!tie || tie->getWinner() != 0)
                continue;
            if (tie->getPlayer1No() == Tie::BYE && tie->getPlayer2No() == Tie::BYE) {
                // Side 1 is named the winner so that passedOn has a BYE to hand on; without a
                // winner the next tie would stay open.
                tie->setWinner(Tie::PLAYER1, 0, 0);
                changed = true;
            }
            if (tie->getPlayer1No() == Tie::BYE && isPlayer(tie->getPlayer2No())) {
                tie->setWinner(Tie::PLAYER2, 0, 0);
                changed = true;
            }
            if (isPlayer(tie->getPlayer1No()) && tie->getPlayer2No() == Tie::BYE) {
                tie->setWinner(Tie::PLAYER1, 0, 0);
                changed = true;
            }
            // Sides are filled after the bye tests above, so a bye arriving here is settled on the
            // next pass. Only a side at NULL_ is filled: a number already carried in is not
            // replaced if the feeder's winner changes.
            if (tie->getPlayer1No() == Tie::NULL_) {
                const int player = passedOn(tie->getParent1());
                if (player != Tie::NULL_) {
                    tie->setPlayer1No(player);
                    changed = true;
                }
            }
            if (tie->getPlayer2No() == Tie::NULL_) {
                const int player = passedOn(tie->getParent2());
                if (player != Tie::NULL_) {
                    tie->setPlayer2No(player);
                    changed = true;
                }
            }
        }
    }
    return changed;
}

void GolfMatchPlayCompetition::resetTies(int from, int to)
{
    // Each resetTie goes on to the final, so `from` does not protect the rounds inside it:
    // resetTies(3, 3) clears rounds 2 and 1 on those paths as well.
    for (int r = to; r >= from; --r) {
        for (const auto &tie : getRound(r))
            resetTie(tie);
    }
}

void GolfMatchPlayCompetition::resetTie(const GolfMatchPlayTiePtr &tie)
{
    // Children lie further in; a damaged file that loops stops at the size.
    auto current = tie;
    for (int step = 0; current && step <= ties->size(); ++step) {
        current->resetTie();
        current = getTieChild(current);
    }
    // Brought up to date even when the tie is null and nothing was cleared.
    competitionComplete = finalDecided();
}

void GolfMatchPlayCompetition::resetCompetition()
{
    roundDrawn = 0;
    competitionStarted = false;
    competitionDrawn = false;
    competitionComplete = false;
    // Another competition may share the old list, so it is replaced, not emptied. The empty list
    // and `rounds` at 0 belong together: getRound then returns no ties for any round.
    ties = std::make_shared<platform::JavaVector<GolfMatchPlayTiePtr>>();
    rounds = 0;
    currentRound = 0;
}

GolfPlayerListPtr GolfMatchPlayCompetition::getRoundWinners(int) const
{
    return std::make_shared<GolfPlayerList>();
}

// --- Record -------------------------------------------------------------------

bool GolfMatchPlayCompetition::isValid()
{
    // errorMsg is written only on failure, so an older message stays after a success; read it only
    // when the result is false.
    if (CompName.isEmpty()) {
        errorMsg = ErrorMessage(QStringLiteral("Competition name is not valid"),
            QStringLiteral("Please enter a Competition name"));
        return false;
    }
    return true;
}

bool GolfMatchPlayCompetition::amend(GolfMatchPlayCompetition &other, GolfMatchPlayCompetitionList &list)
{
    // Moves the list's own cursor, so do not call this from inside another walk of the same list.
    list.setFirst();
    while (list.getNext()) {
        const auto &current = list.getCurrent();
        // This entry itself is passed over, so an edit that keeps the name does not clash with it.
        // Names that differ only in case count as different.
        if (current.get() != this && current->CompName == other.CompName) {
            errorMsg = ErrorMessage(QStringLiteral("Competition Already Exists"),
                QStringLiteral("This competition name is already taken, please choose another"));
            return false;
        }
    }
    if (!other.isValid()) {
        // The check ran on the edited copy, but the caller asks this object for the error.
        errorMsg = other.errorMsg;
        return false;
    }
    AmendCompetition(other);
    // The name is the sort key and may just have changed.
    list.sort();
    return true;
}

void GolfMatchPlayCompetition::AmendCompetition(const GolfMatchPlayCompetition &other)
{
    // Copies pointers, so afterwards both objects share ties, competitors, picture and sponsor,
    // and a change made through one shows in the other. The random source and error message stay
    // as they were.
    ties = other.ties;
    competitors = other.competitors;
    CompName = other.CompName;
    rounds = other.rounds;
    currentRound = other.currentRound;
    HcapMultiplier = other.HcapMultiplier;
    allowByeVBye = other.allowByeVBye;
    whenDrawn = other.whenDrawn;
    competitionStarted = other.competitionStarted;
    startDate = other.startDate;
    endDate = other.endDate;
    trophyPicture = other.trophyPicture;
    sponsor = other.sponsor;
}

int GolfMatchPlayCompetition::compareTo(const GolfMatchPlayCompetition &other) const
{
    // The operands are swapped to reverse the order: comparing "B" with "A" gives a negative
    // number, so "B" comes first.
    return other.CompName.compare(CompName, Qt::CaseSensitive);
}

QList<qint64> GolfMatchPlayCompetition::getDiaryDates() const
{
    // Dates, names and links are matched by position: entry 0 is the start and entry 1 the finish.
    // Keep the three lists the same length and in the same order.
    return { startDate, endDate };
}

QStringList GolfMatchPlayCompetition::getDiaryNames() const
{
    return { CompName + QStringLiteral(" - Starts"), CompName + QStringLiteral(" - Finishes") };
}

QStringList GolfMatchPlayCompetition::getDiaryLinks() const
{
    // Built from the name, so a link made before a rename carries the old name.
    const QString link = DiaryLink::matchPlayCompetition(CompName);
    return { link, link };
}

void GolfMatchPlayCompetition::setCompetitors(const GolfPlayerList &playerList)
{
    // Ties hold positions in this list and are not touched here, so after a change of list the
    // same numbers may mean other players until a new draw.
    competitors = std::make_shared<GolfPlayerList>(shareStorage, playerList);
}

QString GolfMatchPlayCompetition::getStartDateString() const
{
    return platform::formatDate(startDate, QStringLiteral("dd MMM yyyy"));
}

QString GolfMatchPlayCompetition::getEndDateString() const
{
    return platform::formatDate(endDate, QStringLiteral("dd MMM yyyy"));
}

namespace {

// The bracket arithmetic counts the competitors and the draw sets every tie
// of its round; trophy and sponsor may be missing.
QString matchPlayProblem(const GolfMatchPlayCompetition &competition)
{
    if (!competition.getCompetitors())
        return QStringLiteral("a match-play competition with no competitor list");
    // Every walk of the bracket counts its ties from the rounds.
    if (competition.getRoundsBuilt() < 0 || competition.getRoundsBuilt() > MaxRound)
        return QStringLiteral("a match-play competition of %1 rounds").arg(competition.getRoundsBuilt());
    return missingRecord(
        competition.getTies(), QStringLiteral("a match-play competition"), QStringLiteral("tie"));
}

} // namespace

const platform::objstream::ClassForm &GolfMatchPlayCompetition::storedForm()
{
    using platform::objstream::ClassForm;
    // Built once, on the first call. The texts name the stored fields apart from the C++ members,
    // so renaming a member must leave its text alone. The error message and the random source are
    // not part of the record.
    static const auto form
        = ClassForm::build<GolfMatchPlayCompetition>(QStringLiteral("golf.GolfMatchPlayCompetition"), 1300)
              .text(QStringLiteral("CompName"), &GolfMatchPlayCompetition::CompName)
              .vector(QStringLiteral("ties"), &GolfMatchPlayCompetition::ties)
              .record(QStringLiteral("competitors"), &GolfMatchPlayCompetition::competitors)
              .int32(QStringLiteral("rounds"), &GolfMatchPlayCompetition::rounds)
              .int32(QStringLiteral("currentRound"), &GolfMatchPlayCompetition::currentRound)
              .int32(QStringLiteral("whenDrawn"), &GolfMatchPlayCompetition::whenDrawn)
              .float32(QStringLiteral("HcapMultiplier"), &GolfMatchPlayCompetition::HcapMultiplier)
              .int32(QStringLiteral("roundDrawn"), &GolfMatchPlayCompetition::roundDrawn)
              .date(QStringLiteral("endDate"), &GolfMatchPlayCompetition::endDate)
              .date(QStringLiteral("startDate"), &GolfMatchPlayCompetition::startDate)
              .record(QStringLiteral("trophyPicture"), &GolfMatchPlayCompetition::trophyPicture)
              .record(QStringLiteral("sponsor"), &GolfMatchPlayCompetition::sponsor)
              .boolean(QStringLiteral("competitionStarted"), &GolfMatchPlayCompetition::competitionStarted)
              .boolean(QStringLiteral("competitionDrawn"), &GolfMatchPlayCompetition::competitionDrawn)
              .boolean(QStringLiteral("competitionComplete"), &GolfMatchPlayCompetition::competitionComplete)
              .boolean(QStringLiteral("allowByeVBye"), &GolfMatchPlayCompetition::allowByeVBye)
              .check(&matchPlayProblem);
    return form;
}

} // namespace golf
