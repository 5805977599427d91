/*
 * Works out the texts, visibility, sizes and line positions that the score card widgets put on
 * paper. Heading and hole arrays follow the nine columns of a row and footer arrays six of them,
 * so an index here must keep matching the widget that reads it. The functions hold no state and
 * can be called in any order.
 */
#include "golf/screens/courses/StandardBlankCardRules.h"

#include <algorithm>

namespace golf {

namespace {

// Shrinks but never enlarges. 200 x 200 into 83 x 100 first becomes 100 x 100, then 83 x 83; the
// width step can only lower the height, so the first limit still holds.
QSize fit(const QSize &size, int maxWidth, int maxHeight)
{
    // 64 bits keep side times limit from overflowing an int before the division.
    qint64 width = size.width();
    qint64 height = size.height();
    if (height > maxHeight && height > 0) {
        width = width * maxHeight / height;
        height = maxHeight;
    }
    if (width > maxWidth && width > 0) {
        height = height * maxWidth / width;
        width = maxWidth;
    }
    return QSize(int(width), int(height));
}

} // namespace

std::array<QString, 9> StandardBlankCardRules::headings()
{
    return { QStringLiteral("Marker"), QStringLiteral("Hole"), QStringLiteral("Par"), QStringLiteral("Yrds"),
        QStringLiteral("SI"), QStringLiteral("Str"), QStringLiteral("Scr"), QStringLiteral("Net"),
        QStringLiteral("Stb") };
}

std::array<QString, 9> StandardBlankCardRules::holeCells(const GolfCardHoles &holes, int hole)
{
    std::array<QString, 9> cells;
    if (!holes.getHoleEnabled(hole)) {
        cells.fill(QStringLiteral("-"));
        return cells;
    }
    cells[1] = QString::number(hole);
    cells[2] = QString::number(holes.getHolePar(hole));
    cells[3] = QString::number(holes.getHoleYards(hole));
    cells[4] = QString::number(holes.getHoleSI(hole));
    cells[5] = QString::number(holes.getHoleShotsRecd(hole));
    return cells;
}

std::array<StandardBlankCardRules::Cell, 6> StandardBlankCardRules::footerCells(
    int type, int competitionType, const GolfCardHoles &holes)
{
    enum { Marker, Caption, Par, Yards, Score, Stableford };
    std::array<Cell, 6> cells;
    // Has to run after par and yards are set, because it overwrites them: a half with par 0 shows
    // dashes beside its caption instead of zeros.
    const auto dashedWhenNoPar = [&](int par) {
        if (par == 0) {
            for (int i : { Marker, Par, Yards, Score, Stableford })
                cells[std::size_t(i)].text = QStringLiteral("-");
        }
    };
    switch (type) {
    case OUT:
        cells[Caption].text = QStringLiteral("Out");
        cells[Par].text = QString::number(holes.getOutPar());
        cells[Yards].text = QString::number(holes.getOutYards());
        dashedWhenNoPar(holes.getOutPar());
        break;
    case IN:
        cells[Caption].text = QStringLiteral("In");
        cells[Par].text = QString::number(holes.getInPar());
        cells[Yards].text = QString::number(holes.getInYards());
        dashedWhenNoPar(holes.getInPar());
        break;
    case TOTAL:
        cells[Caption].text = QStringLiteral("Total");
        cells[Par].text = QString::number(holes.getPar());
        cells[Yards].text = QString::number(holes.getYards());
        break;
    case HANDICAP:
    case NETT:
        cells[Caption].text = type == HANDICAP ? QStringLiteral("Hcap") : QStringLiteral("Nett");
        // With par 72 and 18 strokes received, Hcap reads 18 and Nett 54.
        cells[Par].text = QString::number(
            type == HANDICAP ? holes.getShotsReceived() : holes.getPar() - holes.getShotsReceived());
        cells[Yards].visible = false;
        cells[Stableford].visible = false;
        // Together with the score cell hidden further down, this makes the whole row disappear in
        // stableford.
        if (competitionType == GolfCompetition::STABLEFORD) {
            cells[Marker].visible = false;
            cells[Caption].visible = false;
            cells[Par].visible = false;
        }
        break;
    default:
        break;
    }
    // Applies to all row types: stableford drops the score cell, and other competitions drop the
    // stableford cell.
    if (competitionType == GolfCompetition::STABLEFORD)
        cells[Score].visible = false;
    else
        cells[Stableford].visible = false;
    return cells;
}

QString StandardBlankCardRules::title(const QString &competitionName, int round)
{
    return competitionName + QStringLiteral(" - Round ") + QString::number(round);
}

QSize StandardBlankCardRules::fitTrophy(const QSize &size)
{
    return fit(size, 83, 100);
}

QSize StandardBlankCardRules::fitSponsorLogo(const QSize &size)
{
    return fit(size, 400, 50);
}

std::vector<StandardBlankCardRules::Line> StandardBlankCardRules::sponsorLines(
    const GolfSponsor &sponsor, int logoHeight)
{
    // The logo is centred on y 75: below a low logo the lines would run
    // through it, so they start under its lower edge.
    const int top = logoHeight > 0 ? std::max(logoHeight + 48, 70 + logoHeight / 2) : 48;
    // Logo heights of 50 and 20 give a top of 98 and 80; the two formulas meet at height 44.
    std::vector<Line> lines;
    if (!sponsor.getWebsite().isEmpty())
        lines.push_back({ QStringLiteral("Website : ") + sponsor.getWebsite(), top });
    // Offsets are fixed per kind of line, so a missing website leaves its gap: without a logo the
    // e-mail stays at 48 + 12 = 60.
    if (!sponsor.getEmail().isEmpty())
        lines.push_back({ QStringLiteral("email : ") + sponsor.getEmail(), top + 12 });
    if (!sponsor.getTelephone().isEmpty())
        lines.push_back({ QStringLiteral("Tel : ") + sponsor.getTelephone(), top + 24 });
    return lines;
}

} // namespace golf
