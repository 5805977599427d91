/*
 * Computes the geometry of up to three neighbouring bracket columns in the constructor and leaves
 * it in public fields. Round numbers fall as play goes on and end at 1, so the previous round is
 * currentRound + 1 on the left and the next is currentRound - 1 on the right. The requested round
 * is clamped first, since titles, columns, connectors and the previous and next buttons depend on
 * it.
 */
#include "golf/competitions/matchplay/MatchPlayBracketLayout.h"

#include <algorithm>

namespace golf {

namespace {

using Competition = GolfMatchPlayCompetition;

// A round's tie count, none for a round outside any bracket.
int tiesOf(int round)
{
    // The argument is worked out before addLines can turn away a currentRound below 1, so the
    // guard is needed here as well.
    return round >= 1 ? Competition::getRoundTies(round) : 0;
}

} // namespace

MatchPlayBracketLayout::MatchPlayBracketLayout(
    const GolfMatchPlayCompetition &competition, int requested, Access access)
{
    const int rounds = competition.getRoundsBuilt();
    const int roundDrawn = competition.getRoundDrawn();
    const bool atStart = competition.getWhenDrawn() == Competition::ONCEATSTART;

    if (access == Access::ReadOnly)
        drawButtonsVisible = false;
    else if (atStart)
        drawButtonsVisible = !competition.getCompetitionDrawn();
    else
        drawButtonsVisible = roundDrawn == requested && requested != 1;

    // When drawing round by round with roundDrawn 4, a request for 2 goes back to 4, while 3
    // stays, one round ahead of the draw. The limit to the built rounds comes last and so
    // overrides the others.
    currentRound = requested;
    if (!atStart && currentRound < roundDrawn - 1)
        currentRound = roundDrawn;
    if (atStart && currentRound < 1)
        currentRound = 1;
    if (currentRound > rounds)
        currentRound = rounds;

    prevTitle = competition.getRoundName(currentRound + 1);
    currTitle = competition.getRoundName(currentRound);
    nextTitle = competition.getRoundName(currentRound - 1);

    // These change only after a filled column, so the first filled one starts at 0. Its four ties
    // stand at y 0, 71, 142 and 213, the next column's at 35 and 177 and the last at 106, each
    // about midway between the two ties that feed it.
    int gap = 6;
    int yStart = 0;
    int most = 0;
    int k = 0;
    for (int q = currentRound + 1; q >= currentRound - 1 && q > 0; --q, ++k) {
        Column column;
        column.round = q;
        column.x = COLUMNSTEP * k;
        column.filled = q <= rounds && q >= roundDrawn;
        if (column.filled) {
            column.ties = competition.getRound(q);
            const int pitch = gap + TIEHEIGHT;
            for (std::size_t i = 0; i < column.ties.size(); ++i)
                column.bounds.emplace_back(column.x, yStart + int(i) * pitch, TIEWIDTH, TIEHEIGHT);
            most = std::max(most, int(column.ties.size()));
            yStart += (gap + TIEHEIGHT) / 2;
            gap = 2 * gap + TIEHEIGHT;
        }
        columns.push_back(std::move(column));
    }
    // Four ties give 4 * 71 - 6 = 278, leaving out the gap below the last; without ties the height
    // stays at 0.
    canvas = QSize(TIEWIDTH * k + 42, std::max(0, most * 71 - 6));

    // The column to the right of the latest drawn round is still empty, so only the left gap is
    // joined. In the highest round it is the left column that is empty, and the first pieces move
    // to the right gap.
    if (roundDrawn == currentRound) {
        if (currentRound != rounds)
            addLines(1, tiesOf(currentRound + 1), false);
    } else if (currentRound == rounds) {
        addLines(1, tiesOf(currentRound), true);
    } else {
        addLines(1, tiesOf(currentRound + 1), false);
        addLines(2, tiesOf(currentRound), false);
    }

    stripeHeight = canvas.height() < 1000 ? 1000 : canvas.height();
    prevVisible = currentRound != rounds;
    nextVisible = competition.getCompetitionDrawn() && currentRound != 1 && currentRound > roundDrawn;
}

void MatchPlayBracketLayout::addLines(int gap, int count, bool leftColumnEmpty)
{
    // No current round (nothing drawn): nothing to join.
    if (currentRound < 1)
        return;
    // One pair of pieces joins two ties, and an odd tie left over gets none. The step of 142 is
    // two pitches of 71 and 284 is four, so a change to TIEHEIGHT or the first gap must be carried
    // over here.
    for (int k = 1; k <= count / 2; ++k) {
        if (gap == 1) {
            const int x = leftColumnEmpty ? 604 : 290;
            connectors.push_back({ 1, true, QRect(x, 142 * k - 110, 23, 20) });
            connectors.push_back({ 1, false, QRect(x, 142 * k - 57, 23, 20) });
        } else {
            connectors.push_back({ 2, true, QRect(604, 67 + 284 * (k - 1), 23, 57) });
            connectors.push_back({ 2, false, QRect(604, 154 + 284 * (k - 1), 23, 57) });
        }
    }
}

} // namespace golf
