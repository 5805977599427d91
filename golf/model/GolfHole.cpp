/*
 * Keeps one hole's inputs and the net score and stableford points derived from them. Setters for
 * score, stroke index, handicap and multiplier recompute both results through getShotsRecd, and
 * the getters return the stored results. Shots read 0 while the hole is disabled or excluded, so a
 * setter called then stores results without any shots; the flags therefore belong before the
 * figures.
 */
#include "golf/model/GolfHole.h"

#include "golf/model/HandicapAllowance.h"
#include "platform/SaturatingInt.h"
#include "platform/objstream/ClassForm.h"

#include <stdexcept>

namespace golf {

std::shared_ptr<GolfHole> GolfHole::clone() const
{
    return std::make_shared<GolfHole>(*this);
}

void GolfHole::setYards(int n)
{
    if (n >= 1 && n <= 999)
        Yards = n;
}

void GolfHole::setScore(int n)
{
    // The check comes before any assignment, so a throw leaves score, net score and points
    // consistent with each other.
    if (n < 0 || n > 99)
        throw std::out_of_range("score outside 0..99");
    Score = n;
    setNetScore();
    setStableford();
}

void GolfHole::setSI(int n)
{
    if (n < 1 || n > 18)
        return;
    // The stroke index decides whether this hole receives a shot, so both derived figures depend
    // on it.
    SI = n;
    setStableford();
    setNetScore();
}

void GolfHole::setPar(int n)
{
    if (n < 1 || n > 6)
        return;
    Par = n;
    // Only the points use par; the net score is gross score less shots and needs no update.
    setStableford();
}

void GolfHole::setName(const QString &name)
{
    Name = name;
}

void GolfHole::setIncluded(bool b)
{
    included = b;
    enabled = b;
}

void GolfHole::setHcapMultiplier(float f)
{
    Multiplier = f;
    setNetScore();
    setStableford();
}

void GolfHole::setHandicap(int n)
{
    if (n < MinHandicap || n > MaxHandicap)
        throw std::out_of_range("handicap outside the holes' range");
    Handicap = n;
    setNetScore();
    setStableford();
}

void GolfHole::setEnabled(bool b)
{
    enabled = b;
}

bool GolfHole::isYardsValid() const
{
    const int yards = getYards();
    return yards >= 1 && yards <= 999;
}

bool GolfHole::isStablefordScoreValid() const
{
    // Accepts 0, unlike isScoreValid, because a hole without a score is a legitimate nil in
    // stableford. A hole that doesn't count also reads 0 and passes here, but fails the other
    // three checks.
    const int score = getScore();
    return score >= 0 && score <= 99;
}

bool GolfHole::isScoreValid() const
{
    const int score = getScore();
    return score >= 1 && score <= 99;
}

bool GolfHole::isParValid() const
{
    const int par = getPar();
    return par >= 1 && par <= 6;
}

bool GolfHole::isIdentical(const Identicalable &other) const
{
    // The reference cast throws std::bad_cast when the other object is not a GolfHole. The raw
    // fields are compared, so two disabled holes with different scores still differ.
    const auto &hole = dynamic_cast<const GolfHole &>(other);
    return Par == hole.Par && Yards == hole.Yards && SI == hole.SI && Score == hole.Score
        && enabled == hole.enabled;
}

int GolfHole::getYards() const
{
    return counts() ? Yards : 0;
}

int GolfHole::getStableford() const
{
    return counts() ? Stableford : 0;
}

int GolfHole::getShotsRecd() const
{
    if (!counts())
        return 0;
    // An allowance result of 20 gives every hole one shot and leaves 2, so stroke indexes 1 and 2
    // receive a second. At 36, 18 are left and every hole gets two.
    int n = HandicapAllowance::apply(Handicap, Multiplier);
    int shots = 0;
    if (n > 18) {
        shots = 1;
        n -= 18;
    }
    if (SI <= n)
        ++shots;
    return shots;
}

int GolfHole::getScoreToParNet() const
{
    return platform::saturatedDifference(getNetScore(), getPar());
}

int GolfHole::getScoreToPar() const
{
    return platform::saturatedDifference(getScore(), getPar());
}

int GolfHole::getScore() const
{
    return counts() ? Score : 0;
}

int GolfHole::getPar() const
{
    return counts() ? Par : 0;
}

int GolfHole::getNetScore() const
{
    return counts() ? NetScore : 0;
}

void GolfHole::setStableford()
{
    // Without this exit a hole with no score would earn par plus two points.
    if (Score < 1) {
        Stableford = 0;
        return;
    }
    // A stored par or score may be any int: the points stay defined.
    const qint64 points = qint64(Par) - Score + 2 + getShotsRecd();
    // Par 4 in 5 with one shot gives 4 - 5 + 2 + 1 = 2 points. Negative totals count as 0.
    Stableford = points < 0 ? 0 : platform::saturatedInt(points);
}

void GolfHole::setNetScore()
{
    NetScore = platform::saturatedDifference(Score, getShotsRecd());
}

const platform::objstream::ClassForm &GolfHole::storedForm()
{
    static const auto form
        = platform::objstream::ClassForm::build<GolfHole>(QStringLiteral("golf.GolfHole"), 800)
              .text(QStringLiteral("Name"), &GolfHole::Name)
              .int32(QStringLiteral("Par"), &GolfHole::Par)
              .int32(QStringLiteral("Yards"), &GolfHole::Yards)
              .int32(QStringLiteral("SI"), &GolfHole::SI)
              .int32(QStringLiteral("Stableford"), &GolfHole::Stableford)
              .int32(QStringLiteral("Score"), &GolfHole::Score)
              .int32(QStringLiteral("NetScore"), &GolfHole::NetScore)
              .int32(QStringLiteral("Handicap"), &GolfHole::Handicap)
              .float32(QStringLiteral("Multiplier"), &GolfHole::Multiplier)
              .boolean(QStringLiteral("SandEnabled"), &GolfHole::SandEnabled)
              .boolean(QStringLiteral("enabled"), &GolfHole::enabled)
              .boolean(QStringLiteral("included"), &GolfHole::included);
    return form;
}

} // namespace golf
