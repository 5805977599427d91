#pragma once

#include "golf/model/GolfMatchPlayCompetition.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

namespace golf {

// Where the results panel puts everything for one round in the middle
// column: the three columns of ties, the connector pieces, the titles, the
// canvas size and which buttons show.
class MatchPlayBracketLayout
{
public:
    static constexpr int TIEWIDTH = 292;
    static constexpr int TIEHEIGHT = 65;
    static constexpr int COLUMNSTEP = 313;

    struct Column
    {
        int round = 0;
        int x = 0;
        bool filled = false;
        GolfMatchPlayCompetition::TieList ties;
        std::vector<QRect> bounds;
    };

    struct Connector
    {
        // 1: 23 x 20 pieces joining a first filled column to the next; 2:
        // 23 x 57 pieces one round further in.
        int column = 1;
        bool top = true;
        QRect bounds;
    };

    // Whether the panel may draw rounds and enter results.
    enum class Access { Editable, ReadOnly };

    // The layout for round `requested` in the middle (clamped to what the
    // draw allows); a read-only panel shows no draw buttons.
    MatchPlayBracketLayout(const GolfMatchPlayCompetition &competition, int requested, Access access);

    int currentRound = 0;
    bool drawButtonsVisible = false;
    bool prevVisible = false;
    bool nextVisible = false;
    QString prevTitle;
    QString currTitle;
    QString nextTitle;
    std::vector<Column> columns;
    std::vector<Connector> connectors;
    QSize canvas;
    // The height of the coloured column stripes behind the canvas.
    int stripeHeight = 1000;

private:
    void addLines(int gap, int count, bool leftColumnEmpty);
};

} // namespace golf
