/*
 * Splits a bracket into printed pages of up to five rounds and gives the columns' geometry. Up to
 * five rounds go on one page; a larger draw gets outer pages, sixteen outer ties each, and an
 * inner page from round 5 inward, matched by letters.
 */
#include "golf/competitions/matchplay/MatchPlayPrintPlan.h"

#include "golf/model/GolfMatchPlayCompetition.h"

#include <array>

namespace golf {

namespace {

// Each column starts at or near the midpoint of the first two ties before it, as 22 and 82 give
// 52, while the pitch doubles.
constexpr std::array<int, 5> tops { 22, 52, 112, 234, 474 };
constexpr std::array<int, 5> pitches { 60, 120, 240, 480, 960 };

} // namespace

QStringList MatchPlayPrintPlan::letters()
{
    QStringList out;
    for (char c = 'A'; c <= 'Z'; ++c)
        out << QString(QLatin1Char(c));
    for (char c = 'A'; c <= 'F'; ++c)
        out << QStringLiteral("A") + QLatin1Char(c);
    return out;
}

std::vector<MatchPlayPrintPlan::Page> MatchPlayPrintPlan::plan(int n, int roundDrawn)
{
    std::vector<Page> pages;
    // 0 shows every round, so the pages run in to round 1.
    const int inner = roundDrawn == 0 ? 1 : roundDrawn;
    if (n < 6) {
        pages.push_back({ n, inner, 0, GolfMatchPlayCompetition::getRoundTies(n) - 1, {}, {} });
        return pages;
    }
    if (n > MAXROUNDS)
        return pages;
    const QStringList all = letters();
    const int outerPages = 1 << (n - 5);
    const int each = int(all.size()) / outerPages;
    if (roundDrawn < 6)
        pages.push_back({ 5, inner, 0, 15, all, {} });
    const int outerInner = roundDrawn >= 6 ? roundDrawn : 6;
    for (int p = 0; p < outerPages; ++p)
        pages.push_back({ n, outerInner, 16 * p, 16 * p + 15, {}, all.mid(p * each, each) });
    return pages;
}

std::vector<MatchPlayPrintPlan::Page> MatchPlayPrintPlan::plan(const GolfMatchPlayCompetition &competition)
{
    return plan(competition.getBracketRounds(), competition.getRoundDrawn());
}

int MatchPlayPrintPlan::columnTop(int column)
{
    return column >= 0 && column < int(tops.size()) ? tops[std::size_t(column)] : 0;
}

int MatchPlayPrintPlan::columnPitch(int column)
{
    return column >= 0 && column < int(pitches.size()) ? pitches[std::size_t(column)] : 0;
}

} // namespace golf
