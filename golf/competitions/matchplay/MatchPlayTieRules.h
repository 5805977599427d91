#pragma once

#include "golf/model/ErrorMessage.h"
#include "golf/model/GolfMatchPlayCompetition.h"

#include <QString>

#include <optional>

namespace golf {

class GolfFile;

// What a tie panel shows and accepts: the result check, the score text, the
// shots received, the side names and whether a result may be taken back.
class MatchPlayTieRules
{
public:
    // None when "up & left" is a result a match can end with: whole numbers,
    // holes left not negative, left < up <= left + 2, and no more holes up
    // than the 18 - left played.
    static std::optional<ErrorMessage> checkValid(const QString &wonBy, const QString &toPlay);

    // "Bye", "2 UP" or "3 & 2" for a decided tie; empty for any other.
    static QString scoreText(const GolfMatchPlayTie &tie);

    // A handicap rounded half up to a whole number.
    static int playingHandicap(float exact);

    struct Shots
    {
        QString side1;
        QString side2;
    };
    // The handicap of competitor `player` at the moment `now`, from the
    // file's practice cards, resets and stroke-play competitions; 0 without
    // a file and for a side that is no competitor (a bye, an open side).
    static float currentHandicap(
        const GolfMatchPlayCompetition &competition, int player, const GolfFile *file, qint64 now);

    // The strokes the higher playing handicap receives at the multiplier;
    // "-" for the other side, and for both when they are level.
    static Shots shots(int playing1, int playing2, float multiplier);

    // Side 1 (any other side reads side 2): the competitor first name first,
    // "Bye", or the label of the tie feeding an open side.
    static QString sideName(
        const GolfMatchPlayCompetition &competition, const GolfMatchPlayTie &tie, int side);

    // An undecided tie whose two sides are both competitors: the only kind
    // whose result may be entered.
    static bool isEnterable(const GolfMatchPlayCompetition &competition, const GolfMatchPlayTie &tie);

    // A decided tie of two competitors whose result has not yet carried into
    // a later match with a result of its own (ties won on a bye do not
    // count).
    static bool isTieResetable(const GolfMatchPlayCompetition &competition, const GolfMatchPlayTiePtr &tie);
};

} // namespace golf
