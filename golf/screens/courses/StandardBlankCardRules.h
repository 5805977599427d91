#pragma once

#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfSponsor.h"

#include <QSize>
#include <QString>

#include <array>
#include <vector>

namespace golf {

// What the cells of a printed blank score card read, without widgets.
class StandardBlankCardRules
{
public:
    StandardBlankCardRules() = delete;

    // Totals rows.
    enum FooterType { IN = 0, OUT = 1, TOTAL = 2, HANDICAP = 3, NETT = 4 };

    struct Cell
    {
        QString text;
        bool visible = true;
    };

    // Marker, hole, par, yards, SI, strokes received, score, net, stableford.
    static std::array<QString, 9> headings();
    // A hole row: the numbers of an enabled hole with the cells to write in
    // left empty, "-" everywhere for a hole that is not enabled.
    static std::array<QString, 9> holeCells(const GolfCardHoles &holes, int hole);
    // A totals row: marker, caption, par, yards, score, stableford.
    static std::array<Cell, 6> footerCells(int type, int competitionType, const GolfCardHoles &holes);

    // "Cup - Round 2".
    static QString title(const QString &competitionName, int round);

    // A trophy within 83 x 100 and a sponsor's logo within 400 x 50: the
    // height first, then the width, the other side in proportion, truncated.
    static QSize fitTrophy(const QSize &size);
    static QSize fitSponsorLogo(const QSize &size);

    // The sponsor's contact lines under "Sponsored by", each with its y.
    struct Line
    {
        QString text;
        int y = 0;
    };
    static std::vector<Line> sponsorLines(const GolfSponsor &sponsor, int logoHeight);
};

} // namespace golf
