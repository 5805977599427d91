#pragma once

#include <QStringList>

#include <vector>

namespace golf {

class GolfMatchPlayCompetition;

// The pages of a printed draw: which rounds and which positions of the
// outer round each page shows, and the letters that join outer pages to the
// inner one.
class MatchPlayPrintPlan
{
public:
    // Draws of more rounds than this are not printed.
    static constexpr int MAXROUNDS = 10;

    struct Page
    {
        int outerRound = 0;
        int innerRound = 0;
        int firstPosition = 0;
        int lastPosition = 0;
        QStringList leftLetters;
        QStringList rightLetters;
    };

    // n is the bracket's round count, roundDrawn the competition's.
    static std::vector<Page> plan(int n, int roundDrawn);
    static std::vector<Page> plan(const GolfMatchPlayCompetition &competition);

    // "A" to "Z", then "AA" to "AF".
    static QStringList letters();

    // The top of the c-th column from the outer one and the step between
    // its ties.
    static int columnTop(int column);
    static int columnPitch(int column);
};

} // namespace golf
