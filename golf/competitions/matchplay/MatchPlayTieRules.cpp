/*
 * Works out what a tie panel may show and accept from the tie, the competition and typed text,
 * reading them without changing them. For the shots, an exact handicap from currentHandicap is
 * rounded by playingHandicap, and shots compares two such rounded values. Entering and taking back
 * a result are judged separately: isEnterable wants an undecided tie, isTieResetable a decided
 * one, and the latter follows the bracket forward from tie to tie.
 */
#include "golf/competitions/matchplay/MatchPlayTieRules.h"

#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfHandicap.h"
#include "golf/model/GolfHandicapList.h"
#include "golf/model/GolfPlayer.h"
#include "golf/model/HandicapAllowance.h"
#include "golf/shell/GolfFile.h"

#include <cmath>

namespace golf {

namespace {

using Tie = GolfMatchPlayTie;

const QString invalidTitle = QStringLiteral("Invalid Field/Fields");

// A match is played over a round of 18 holes; only a match still level
// after them goes on to extra holes, and then it ends at the first one won.
constexpr int holesInAMatch = 18;

// The parse result is reported apart from the number, because a failed parse leaves value at 0,
// which is also a legal entry for the holes left. A minus sign parses, so "-1" passes here and is
// turned down by the range checks.
bool readWhole(const QString &text, int &value)
{
    bool ok = false;
    value = text.trimmed().toInt(&ok, 10);
    return ok;
}

// The side that did not win must be the bye, so a match played between two competitors fails this
// test whichever of them won.
bool wonOnABye(const Tie &tie)
{
    return (tie.getWinner() == Tie::PLAYER1 && tie.getPlayer2No() == Tie::BYE)
        || (tie.getWinner() == Tie::PLAYER2 && tie.getPlayer1No() == Tie::BYE);
}

} // namespace

std::optional<ErrorMessage> MatchPlayTieRules::checkValid(const QString &wonBy, const QString &toPlay)
{
    int up = 0;
    int left = 0;
    if (!readWhole(wonBy, up) || !readWhole(toPlay, left))
        return ErrorMessage(invalidTitle, QStringLiteral("Please enter the score as two whole numbers"));
    if (up < 1)
        return ErrorMessage(invalidTitle, QStringLiteral("This tie must be won by at least 1 hole"));
    if (left < 0)
        return ErrorMessage(invalidTitle, QStringLiteral("There cannot be fewer than 0 holes left to play"));
    // 3 up with 3 to play is refused because the other player could still draw level; 3 up with 2
    // to play is decided.
    if (up <= left)
        return ErrorMessage(
            invalidTitle, QStringLiteral("A player must be up by more holes than there are left to play"));
    // A lead grows by one hole at a time, so 5 & 2 would mean 4 up with 3 to play one hole
    // earlier, when the match was already over. 4 & 2 passes, since it comes from 3 up with 3 to
    // play.
    if (up > left + 2)
        return ErrorMessage(
            invalidTitle, QStringLiteral("It is not possible to win a matchplay match by the score entered"));
    // With 8 holes left 10 have been played, so 10 & 8 passes; with 9 left only 9 have been
    // played, so 10 & 9 is refused here although it passes the checks above.
    if (up > holesInAMatch - left)
        return ErrorMessage(
            invalidTitle, QStringLiteral("A player cannot be up by more holes than have been played"));
    return std::nullopt;
}

QString MatchPlayTieRules::scoreText(const GolfMatchPlayTie &tie)
{
    if (!tie.getTieComplete() || tie.getWinner() != Tie::PLAYER1)
        return QString();
    // A win by 0 with 0 to play marks a bye. It has to be tested before the next branch, which
    // would show it as "0 UP".
    if (tie.getHolesToPlay() == 0 && tie.getUpBy() == 0)
        return QStringLiteral("Bye");
    if (tie.getHolesToPlay() == 0)
        return QStringLiteral("%1 UP").arg(tie.getUpBy());
    return QStringLiteral("%1 & %2").arg(tie.getUpBy()).arg(tie.getHolesToPlay());
}

// Adding a half and taking the floor sends halves upwards on both sides of zero: 12.5 gives 13 and
// -1.5 gives -1, where std::round would give -2.
int MatchPlayTieRules::playingHandicap(float exact)
{
    return int(std::floor(double(exact) + 0.5));
}

float MatchPlayTieRules::currentHandicap(
    const GolfMatchPlayCompetition &competition, int player, const GolfFile *file, qint64 now)
{
    const auto &players = competition.getCompetitors()->items();
    if (!file || player < 0 || player >= int(players.size()))
        return 0.0f;
    // The history is built afresh on every call, so cards or resets changed in the file since the
    // last call are taken into account.
    const GolfHandicapList history(players.at(std::size_t(player)), *file->getCardList(),
        *file->getHandicapResetList(), file->getCompetitionList()->getCardSources());
    const GolfHandicapPtr handicap = history.getHandicapStats(now);
    return handicap ? handicap->getValueFlt() : 0.0f;
}

MatchPlayTieRules::Shots MatchPlayTieRules::shots(int playing1, int playing2, float multiplier)
{
    const QString none = QStringLiteral("-");
    if (playing1 == playing2)
        return { none, none };
    // The allowance is applied to the difference, not to the two handicaps separately: for 18
    // against 12 it is applied to 6, and side 1 receives the result.
    const int difference = std::abs(playing1 - playing2);
    const QString given = QString::number(HandicapAllowance::apply(difference, multiplier));
    if (playing1 > playing2)
        return { given, none };
    return { none, given };
}

QString MatchPlayTieRules::sideName(
    const GolfMatchPlayCompetition &competition, const GolfMatchPlayTie &tie, int side)
{
    const int player = side == 1 ? tie.getPlayer1No() : tie.getPlayer2No();
    // A number past the competitors (the list shrank after the draw) reads
    // as a bye, as the competition names it.
    if (player != Tie::NULL_)
        return competition.competitorName(player, false);
    // An open side is named after the tie that feeds it. A feeder index outside the list, or an
    // empty slot there, gives an empty name.
    const int feeder = side == 1 ? tie.getParent1() : tie.getParent2();
    const auto &ties = *competition.getTies();
    if (feeder >= 0 && feeder < ties.size() && ties.at(feeder))
        return competition.getTieName(*ties.at(feeder));
    return QString();
}

bool MatchPlayTieRules::isEnterable(const GolfMatchPlayCompetition &competition, const GolfMatchPlayTie &tie)
{
    return !tie.getTieComplete() && competition.isCompetitorIndex(tie.getPlayer1No())
        && competition.isCompetitorIndex(tie.getPlayer2No());
}

bool MatchPlayTieRules::isTieResetable(
    const GolfMatchPlayCompetition &competition, const GolfMatchPlayTiePtr &tie)
{
    if (!tie || tie->getPlayer1No() == Tie::BYE || tie->getPlayer2No() == Tie::BYE || !tie->getTieComplete())
        return false;
    // Ties won on a bye are stepped over until a real match is found. If the winner had a bye in
    // round 2, it is the round 3 tie that decides: once that is complete, the earlier result can
    // no longer be taken back.
    GolfMatchPlayTiePtr next = competition.getTieChild(tie);
    // A damaged file that loops stops at the size.
    for (int step = 0; next && step <= competition.getTies()->size(); ++step) {
        if (!wonOnABye(*next))
            return !next->getTieComplete();
        next = competition.getTieChild(next);
    }
    // Reached when no later match stands in the way, for example after the final.
    return true;
}

} // namespace golf
