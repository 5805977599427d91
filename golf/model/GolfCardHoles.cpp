/*
 * Keeps the 18 holes of a card, passes reads and writes for a single hole on to it, and derives
 * totals and validity for the whole card. Methods that take a hole number use 1 to 18, while the
 * vector is indexed one lower. Totals go through sum, which takes what each hole answers without
 * filtering, and count-back scores through countBack. The card-wide validity checks look at
 * included and enabled holes alone. The handicap and its multiplier are kept here and also pushed
 * into the holes, so they should be changed through the setters.
 */
#include "golf/model/GolfCardHoles.h"

#include "platform/SaturatingInt.h"
#include "platform/objstream/ClassForm.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace golf {

namespace {

const QString ScoreTitle = QStringLiteral("Score is not valid");
const QString ScoreMessage
    = QStringLiteral("Please check score for each hole ensuring that they range from 1 to 99");

// The card-level checks ask only the holes that belong to the card and count.
bool counted(const GolfHolePtr &hole)
{
    return hole->getIncluded() && hole->getEnabled();
}

} // namespace

GolfCardHoles::GolfCardHoles()
{
    Holes.reserve(HoleCount);
    // Each place gets an object of its own; filling the vector with one shared pointer would make
    // all 18 holes the same hole.
    for (int i = 0; i < HoleCount; ++i)
        Holes.push_back(std::make_shared<GolfHole>());
}

// Holes is empty until the reader fills it, so the totals and lookups throw before that.
GolfCardHoles::GolfCardHoles(platform::objstream::FilledByStream)
{
}

std::shared_ptr<GolfCardHoles> GolfCardHoles::clone() const
{
    // The copied vector still points at the original's holes, so each pointer is replaced by a
    // clone; otherwise a score set on the copy would change both cards.
    auto copy = std::make_shared<GolfCardHoles>(*this);
    for (auto &hole : copy->Holes)
        hole = hole->clone();
    // The message tells of a check made on the original, not on the copy.
    copy->errorMsg = ErrorMessage();
    return copy;
}

void GolfCardHoles::checkHole(int hole) const
{
    if (hole < 1 || hole > HoleCount)
        throw std::out_of_range("hole number outside 1..18");
}

const GolfHole &GolfCardHoles::at(int hole) const
{
    checkHole(hole);
    // The vector's own at() still guards against a card that holds fewer than 18 holes.
    return *Holes.at(std::size_t(hole - 1));
}

GolfHole &GolfCardHoles::at(int hole)
{
    checkHole(hole);
    return *Holes.at(std::size_t(hole - 1));
}

void GolfCardHoles::setMultiplier(float f)
{
    HandicapMult = f;
    resetHolesHcapMultiplier(f);
}

void GolfCardHoles::setHoleYards(int hole, int n)
{
    at(hole).setYards(n);
}

void GolfCardHoles::setHoleScore(int hole, int n)
{
    // The lookup stands outside the try, so a wrong hole number still throws; only a score that
    // the hole refuses is swallowed.
    GolfHole &target = at(hole);
    try {
        target.setScore(n);
    } catch (const std::out_of_range &) {
        // The score-card cell redisplays the hole's value, so a refused score
        // simply disappears.
    }
}

void GolfCardHoles::setHoleSI(int hole, int n)
{
    at(hole).setSI(n);
}

void GolfCardHoles::setHolePar(int hole, int n)
{
    at(hole).setPar(n);
}

void GolfCardHoles::setHoleIncluded(int hole, bool b)
{
    at(hole).setIncluded(b);
}

void GolfCardHoles::setHoleEnabled(int hole, bool b)
{
    at(hole).setEnabled(b);
}

void GolfCardHoles::setHandicap(int n)
{
    // The card keeps the number even when the holes refuse it, and getNetPar works from this
    // field.
    Handicap = n;
    resetHolesHandicap(n);
}

void GolfCardHoles::resetHolesHcapMultiplier(float f)
{
    for (const auto &hole : Holes)
        hole->setHcapMultiplier(f);
}

void GolfCardHoles::resetHolesHandicap(int n)
{
    for (const auto &hole : Holes) {
        // The try sits inside the loop so that a hole that refuses the number does not stop the
        // others from being asked.
        try {
            hole->setHandicap(n);
        } catch (const std::out_of_range &) {
            // A card handicap beyond the holes' range stays on the card only.
        }
    }
}

bool GolfCardHoles::isYardsValid() const
{
    // Holes that do not count pass without being asked, so a card with no counted hole is valid.
    // The score and par checks below work the same way.
    return std::all_of(
        Holes.begin(), Holes.end(), [](const GolfHolePtr &h) { return !counted(h) || h->isYardsValid(); });
}

bool GolfCardHoles::isStrokeScoreValid() const
{
    return std::all_of(
        Holes.begin(), Holes.end(), [](const GolfHolePtr &h) { return !counted(h) || h->isScoreValid(); });
}

bool GolfCardHoles::isStablefordScoreValid() const
{
    return std::all_of(Holes.begin(), Holes.end(),
        [](const GolfHolePtr &h) { return !counted(h) || h->isStablefordScoreValid(); });
}

bool GolfCardHoles::isSIValid() const
{
    // Each SI once on the counted holes; not every SI need be there (a nine
    // hole card may use 1..9 or the odd numbers only).
    std::array<bool, HoleCount + 1> seen {};
    for (const auto &hole : Holes) {
        if (!counted(hole))
            continue;
        const int si = hole->getSI();
        // The range is tested first so that the array is not indexed outside its bounds. It has 19
        // places, so an SI of 18 indexes directly and place 0 stays unused. With SIs 1, 3 and 3
        // the second 3 finds its place taken and fails the card.
        if (si < 1 || si > HoleCount || seen[std::size_t(si)])
            return false;
        seen[std::size_t(si)] = true;
    }
    return true;
}

bool GolfCardHoles::isParValid(int hole) const
{
    // Asks the hole even if it does not count, unlike the whole-card check.
    return at(hole).isParValid();
}

bool GolfCardHoles::isParValid() const
{
    return std::all_of(
        Holes.begin(), Holes.end(), [](const GolfHolePtr &h) { return !counted(h) || h->isParValid(); });
}

bool GolfCardHoles::isIdentical(const Identicalable &other) const
{
    // The reference cast throws std::bad_cast for another type. Only the holes are compared: cards
    // whose Handicap or HandicapMult differ can still be identical here.
    const auto &holes = dynamic_cast<const GolfCardHoles &>(other);
    for (int i = 0; i < HoleCount; ++i) {
        if (!Holes.at(std::size_t(i))->isIdentical(*holes.Holes.at(std::size_t(i))))
            return false;
    }
    return true;
}

bool GolfCardHoles::isCourseCardValid()
{
    // SI, par and yards are checked in this order and the first failure returns, so errorMsg names
    // one problem at a time. A pass does not clear an earlier message.
    if (!isSIValid()) {
        errorMsg = ErrorMessage(QStringLiteral("SI is not valid"),
            QStringLiteral("Please check SI for each hole ensuring that they range from 1 to "
                           "18 with one entery for each"));
        return false;
    }
    if (!isParValid()) {
        errorMsg = ErrorMessage(QStringLiteral("Par is not valid"),
            QStringLiteral("Please check each hole ensuring that the Par is between 1 and 6"));
        return false;
    }
    if (!isYardsValid()) {
        errorMsg = ErrorMessage(QStringLiteral("Yards are not valid"),
            QStringLiteral("Please check each hole ensuring that the Yardage is between 1 "
                           "and 999"));
        return false;
    }
    return true;
}

bool GolfCardHoles::isCardStrokeScoreValid()
{
    // The const check gives the answer; this wrapper adds the message for the user when it fails.
    if (isStrokeScoreValid())
        return true;
    errorMsg = ErrorMessage(ScoreTitle, ScoreMessage);
    return false;
}

bool GolfCardHoles::isCardStablefordScoreValid()
{
    if (isStablefordScoreValid())
        return true;
    errorMsg = ErrorMessage(ScoreTitle, ScoreMessage);
    return false;
}

// Adds value(hole) over the hole numbers first to last, both included, so 1 to 9 is the out half
// and 10 to 18 the in half.
template <typename Value> int GolfCardHoles::sum(int first, int last, Value value) const
{
    // A file may hold any int in a hole: 18 of them add up in 64 bits, and
    // the sum ends at the int range.
    qint64 total = 0;
    for (int hole = first; hole <= last; ++hole)
        total += value(*Holes.at(std::size_t(hole - 1)));
    // For example, 18 holes of 2,147,483,647 add up to 38,654,705,646, which fits the 64-bit total
    // but not the int returned.
    return platform::saturatedInt(total);
}

int GolfCardHoles::getYards() const
{
    return sum(1, 18, [](const GolfHole &h) { return h.getYards(); });
}

int GolfCardHoles::getStablefordPlayedHoles() const
{
    // Counts enabled holes whether or not they have a score, unlike getPlayedHoles.
    return getEnabledHoles();
}

int GolfCardHoles::getStablefordOut() const
{
    return sum(1, 9, [](const GolfHole &h) { return h.getStableford(); });
}

int GolfCardHoles::getStablefordIn() const
{
    return sum(10, 18, [](const GolfHole &h) { return h.getStableford(); });
}

int GolfCardHoles::getStableford() const
{
    return sum(1, 18, [](const GolfHole &h) { return h.getStableford(); });
}

int GolfCardHoles::getShotsReceived() const
{
    return sum(1, 18, [](const GolfHole &h) { return h.getShotsRecd(); });
}

int GolfCardHoles::getScore() const
{
    return sum(1, 18, [](const GolfHole &h) { return h.getScore(); });
}

int GolfCardHoles::getPlayedHoles() const
{
    // Needs both an enabled hole and a score above 0: with 18 enabled holes and 12 of them scored
    // this gives 12, where getStablefordPlayedHoles gives 18.
    return sum(1, 18, [](const GolfHole &h) { return h.getEnabled() && h.getScore() > 0 ? 1 : 0; });
}

int GolfCardHoles::getPar() const
{
    return sum(1, 18, [](const GolfHole &h) { return h.getPar(); });
}

int GolfCardHoles::getOutYards() const
{
    return sum(1, 9, [](const GolfHole &h) { return h.getYards(); });
}

int GolfCardHoles::getOutScore() const
{
    return sum(1, 9, [](const GolfHole &h) { return h.getScore(); });
}

int GolfCardHoles::getOutPar() const
{
    return sum(1, 9, [](const GolfHole &h) { return h.getPar(); });
}

int GolfCardHoles::getOutNetScore() const
{
    return sum(1, 9, [](const GolfHole &h) { return h.getNetScore(); });
}

int GolfCardHoles::getNetScore() const
{
    return sum(1, 18, [](const GolfHole &h) { return h.getNetScore(); });
}

int GolfCardHoles::getNetScoreAt(int handicap) const
{
    // Copies on the stack: the handicap engine asks this of every card of a
    // history, where a clone of the holes would cost 19 allocations a card.
    return sum(1, 18, [handicap](const GolfHole &h) {
        // The handicap is set on the copy, so the question leaves the card's own holes as they
        // were.
        GolfHole copy = h;
        try {
            copy.setHandicap(handicap);
        } catch (const std::out_of_range &) {
            // As in resetHolesHandicap: the hole keeps its own handicap.
        }
        return copy.getNetScore();
    });
}

int GolfCardHoles::getNetPar() const
{
    // Adds the card's handicap to the full par in one step, not shots hole by hole: par 72 and
    // handicap 10 give 82.
    return platform::saturatedSum(getPar(), Handicap);
}

int GolfCardHoles::getInYards() const
{
    return sum(10, 18, [](const GolfHole &h) { return h.getYards(); });
}

int GolfCardHoles::getInScore() const
{
    return sum(10, 18, [](const GolfHole &h) { return h.getScore(); });
}

int GolfCardHoles::getInPar() const
{
    return sum(10, 18, [](const GolfHole &h) { return h.getPar(); });
}

int GolfCardHoles::getInNetScore() const
{
    return sum(10, 18, [](const GolfHole &h) { return h.getNetScore(); });
}

int GolfCardHoles::getHoleYards(int hole) const
{
    return at(hole).getYards();
}

int GolfCardHoles::getHoleStableford(int hole) const
{
    return at(hole).getStableford();
}

int GolfCardHoles::getHoleScoreToParNet(int hole) const
{
    return at(hole).getScoreToParNet();
}

int GolfCardHoles::getHoleScoreToPar(int hole) const
{
    return at(hole).getScoreToPar();
}

int GolfCardHoles::getHoleScore(int hole) const
{
    return at(hole).getScore();
}

int GolfCardHoles::getHoleSI(int hole) const
{
    return at(hole).getSI();
}

int GolfCardHoles::getHolePar(int hole) const
{
    return at(hole).getPar();
}

int GolfCardHoles::getHoleNetScore(int hole) const
{
    return at(hole).getNetScore();
}

int GolfCardHoles::getHoleShotsRecd(int hole) const
{
    return at(hole).getShotsRecd();
}

const QString &GolfCardHoles::getHoleName(int hole) const
{
    return at(hole).getName();
}

bool GolfCardHoles::getHoleIncluded(int hole) const
{
    return at(hole).getIncluded();
}

bool GolfCardHoles::getHoleEnabled(int hole) const
{
    return at(hole).getEnabled();
}

std::array<GolfHole::Values, GolfCardHoles::HoleCount> GolfCardHoles::getHoleValues() const
{
    // The loop below indexes Holes without a bounds check, so the size has to be settled first.
    if (Holes.size() != std::size_t(HoleCount))
        throw std::out_of_range("a card without 18 holes");
    std::array<GolfHole::Values, HoleCount> values;
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = Holes[i]->getValues();
    return values;
}

int GolfCardHoles::getEnabledHoles() const
{
    return sum(1, 18, [](const GolfHole &h) { return h.getEnabled() ? 1 : 0; });
}

// Adds up the last n included holes, walking back from the 18th. A hole that is not included is
// passed over without using a place: with n = 3 and hole 17 left out, holes 18, 16 and 15 are
// taken. With fewer than n included holes all of them are added, and an n of 0 or less gives 0.
template <typename Value> int GolfCardHoles::countBack(int n, Value value) const
{
    // A disabled hole that is still included adds 0 but uses up its place.
    qint64 total = 0;
    int places = 0;
    for (int hole = HoleCount; hole >= 1 && places < n; --hole) {
        const GolfHole &h = *Holes.at(std::size_t(hole - 1));
        if (!h.getIncluded())
            continue;
        total += value(h);
        ++places;
    }
    return platform::saturatedInt(total);
}

int GolfCardHoles::getBackStablefordScore(int n) const
{
    return countBack(n, [](const GolfHole &h) { return h.getStableford(); });
}

int GolfCardHoles::getBackNetScore(int n) const
{
    return countBack(n, [](const GolfHole &h) { return h.getNetScore(); });
}

// Sums score minus par for one card, with the upper limit applied hole by hole: on a par 4 a 7
// adds 2, a 5 adds 1 and a 3 adds -1. There is no lower limit, so a score of 0 there adds -4. The
// subtraction is done in 64 bits because extreme values from a file could overflow an int.
int GolfCardHoles::get3CardHandicap() const
{
    // Each hole adds at most two over par.
    return sum(
        1, 18, [](const GolfHole &h) { return std::min(qint64(h.getScore()) - h.getPar(), qint64(2)); });
}

namespace {

// The sums and the hole lookups use all 18 holes of a card read from a file.
QString holesProblem(const std::vector<GolfHolePtr> &holes)
{
    // The count is checked before the pointers, so a wrong length is reported as such and not as a
    // missing hole.
    if (holes.size() != std::size_t(GolfCardHoles::HoleCount))
        return QStringLiteral("a card with %1 holes, %2 expected")
            .arg(qsizetype(holes.size()))
            .arg(GolfCardHoles::HoleCount);
    for (std::size_t i = 0; i < holes.size(); ++i) {
        // sum and the lookups dereference the pointers without a test, so a null one must be
        // caught here. The text numbers the holes from 1, like the methods above.
        if (!holes[i])
            return QStringLiteral("a card with no hole %1").arg(qsizetype(i) + 1);
    }
    return QString();
}

} // namespace

const platform::objstream::ClassForm &GolfCardHoles::storedForm()
{
    // Handicap and HandicapMult are bound as plain fields, not through their setters, so the form
    // itself pushes nothing into the holes. errorMsg is not stored.
    static const auto form
        = platform::objstream::ClassForm::build<GolfCardHoles>(QStringLiteral("golf.GolfCardHoles"), 300)
              .int32(QStringLiteral("Handicap"), &GolfCardHoles::Handicap)
              .float32(QStringLiteral("HandicapMult"), &GolfCardHoles::HandicapMult)
              .array(QStringLiteral("Holes"), &GolfCardHoles::Holes)
              .check([](const GolfCardHoles &holes) { return holesProblem(holes.Holes); });
    return form;
}

} // namespace golf
