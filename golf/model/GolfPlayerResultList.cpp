/*
 * Builds the standings, ranks them and writes them out as text cells, HTML and XML. The filling
 * constructor makes a row per player, ranks once and rewinds the cursor. sort hands
 * standings::rank the row comparison together with the rules for first and second place, then
 * refills the list in the new order. The table writers and getPoints take order and positions as
 * they find them, so after a change to a card the list has to be sorted again first.
 */
#include "golf/model/GolfPlayerResultList.h"

#include "golf/model/GolfCompetition.h"
#include "golf/model/StandardHTML.h"
#include "golf/model/StandingsRanking.h"
#include "golf/model/XmlTags.h"

namespace golf {

namespace {

const StandardHTML::Color tableColour { 0, 75, 0 };

} // namespace

GolfPlayerResultList::GolfPlayerResultList(const GolfCompetition &competition, RoundCells cells)
    : PlayerResultList(std::make_shared<platform::JavaVector<GolfPlayerResultPtr>>())
    , competition(&competition)
    , cells(cells)
{
}

GolfPlayerResultList::GolfPlayerResultList(const GolfPlayerList &players, const GolfCardList &cards,
    const GolfCompetition &competition, RoundCells cells)
    : GolfPlayerResultList(competition, cells)
{
    // append does not sort, so all the rows are in before the one ranking below.
    for (const auto &player : players.items())
        append(std::make_shared<GolfPlayerResult>(
            player, std::make_shared<GolfCardList>(*player, cards), competition));
    sort();
    setFirst();
}

void GolfPlayerResultList::sort()
{
    // A copy of the pointers, since the storage they come from is emptied below; append then
    // renews the revision for the new order.
    std::vector<GolfPlayerResultPtr> rows = items();
    // Two notions of level: natural may already include count-back through compareTo, while
    // sameScore looks at the score alone, so rows that only count-back separates are still level
    // for it.
    const auto natural = [](const GolfPlayerResult &a, const GolfPlayerResult &b) { return a.compareTo(b); };
    const auto sameScore
        = [](const GolfPlayerResult &a, const GolfPlayerResult &b) { return a.compareScore(b) == 0; };
    standings::rank(
        rows, competition->getLeagueCumulative() != GolfCompetition::LEAGUE, natural, sameScore,
        [this](const GolfPlayerResult &a, const GolfPlayerResult &b) { return firstCompare(a, b); },
        [this](const GolfPlayerResult &a, const GolfPlayerResult &b) { return secondCompare(a, b); });
    storage().clear();
    for (auto &row : rows)
        append(std::move(row));
}

void GolfPlayerResultList::setPositions(const std::vector<GolfPlayerResultPtr> &rows, int first) const
{
    // Level here means level by compareTo, so where count-back decides other places it separates
    // positions too.
    standings::setPositions(
        rows, first, [](const GolfPlayerResult &a, const GolfPlayerResult &b) { return a.compareTo(b); });
}

bool GolfPlayerResultList::setCurrent()
{
    // Refused after setFirst (cursor -1), after getNext has run past the end (cursor at size) and
    // with no current row. The write goes straight to the storage: nothing is ranked again and the
    // revision stays.
    if (cursor() < 0 || cursor() >= size() || !current())
        return false;
    storage().set(cursor(), current());
    return true;
}

namespace {

int placeRule(
    int rule, const GolfCompetitionPlayoffPtr &playoff, const GolfPlayerResult &a, const GolfPlayerResult &b)
{
    // Tested before the play-off, so a recorded winner changes nothing when ties are allowed.
    if (rule == GolfCompetition::TIE_ALLOW_TIES)
        return 0;
    if (playoff && playoff->getWinner()) {
        const bool aWon = playoff->isWinner(*a.getPlayer());
        const bool bWon = playoff->isWinner(*b.getPlayer());
        // The play-off decides only between a winner and someone else; two players who both did
        // not win it go on to count-back.
        if (aWon != bWon)
            return aWon ? -1 : 1;
    }
    return a.compareCountBack(b);
}

} // namespace

int GolfPlayerResultList::firstCompare(const GolfPlayerResult &a, const GolfPlayerResult &b) const
{
    return placeRule(competition->getTieFirstPlaceResolution(), competition->getWinnerPlayoff(), a, b);
}

int GolfPlayerResultList::secondCompare(const GolfPlayerResult &a, const GolfPlayerResult &b) const
{
    return placeRule(competition->getTieSecondPlaceResolution(), competition->getSecondPlayoff(), a, b);
}

float GolfPlayerResultList::getPoints(const GolfPlayerResult &row) const
{
    const GolfLeagueScoringSystem &points = *competition->getLeagueScoringSystem();
    const int players = competition->getCompPlayerList()->size();
    float sum = 0.0f;
    int places = 0;
    const auto &rows = items();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Index i stands for place i + 1, so the rows must be in ranked order. With positions 1,
        // 2, 2, 4 a row at 2 collects the points of places 2 and 3; if those are 8 and 6, it gets
        // 14 / 2 = 7.
        if (rows[i]->getPos() == row.getPos()) {
            sum += float(points.getPtsScored(players, int(i) + 1));
            ++places;
        }
    }
    // A position that no listed row holds yields 0 instead of a division by zero.
    return places == 0 ? 0.0f : sum / float(places);
}

QString GolfPlayerResultList::roundCells(const GolfPlayerResult &row) const
{
    const bool stableford = competition->getType() == GolfCompetition::STABLEFORD;
    QString text;
    const auto &cards = row.getCardList()->items();
    for (int round = 1; round <= competition->getNoRounds(); ++round) {
        // With a single card, of round 2, in a three-round competition, ByRoundNumber fills the
        // second column and InCardOrder the first; the other two show the dash.
        GolfCardPtr card;
        if (cells == RoundCells::ByRoundNumber)
            card = row.getRoundCard(round);
        else if (std::size_t(round) <= cards.size())
            card = cards[std::size_t(round - 1)];
        if (!card)
            text += QStringLiteral("  -");
        else
            text += QStringLiteral("  ")
                + QString::number(
                    stableford ? card->getHoles()->getStableford() : card->getHoles()->getNetScore());
    }
    return text;
}

QString GolfPlayerResultList::cardCells(const GolfPlayerResult &row) const
{
    const bool stableford = competition->getType() == GolfCompetition::STABLEFORD;
    QString text;
    // A missed round leaves no gap here, so the values cannot be matched to round numbers.
    for (const auto &card : row.getCardList()->items())
        text += QStringLiteral("  ")
            + QString::number(
                stableford ? card->getHoles()->getStableford() : card->getHoles()->getNetScore());
    return text;
}

QList<QStringList> GolfPlayerResultList::resultTable() const
{
    const bool stableford = competition->getType() == GolfCompetition::STABLEFORD;
    QList<QStringList> table;
    for (const auto &row : items()) {
        // This local hides the member of the same name; roundCells still reads the member.
        QStringList cells { QString::number(row->getPos()),
            row->isTied() ? QStringLiteral("true") : QStringLiteral("false"),
            row->getPlayer()->getFullName(true), roundCells(*row) };
        if (stableford) {
            cells << QString::number(row->getStablefordTotalScore());
        } else {
            const int net = row->getNetTotalScore();
            const int gross = row->getGrossTotalScore();
            // Strokes received are the difference of the totals: gross 160 and net 140 give 20.
            cells << QString::number(net) << QString::number(gross) << QString::number(gross - net);
        }
        table << cells;
    }
    return table;
}

QString GolfPlayerResultList::resultHtmlTable() const
{
    const bool stableford = competition->getType() == GolfCompetition::STABLEFORD;
    StandardHTML html;
    html.OpenTable(330, tableColour, 1);
    html.openRow();
    html.addCell(QStringLiteral("Pos"), 31, StandardHTML::CellStyle::Bold);
    html.addCell(QStringLiteral("Player"), 132, StandardHTML::CellStyle::Bold);
    html.addCell(QStringLiteral("Rounds"), 94, StandardHTML::CellStyle::Bold);
    html.addCell(QStringLiteral("Score"), 49, StandardHTML::CellStyle::Bold);
    html.closeRow();
    int number = 0;
    for (const auto &row : items()) {
        html.openRow();
        // Counts rows instead of showing getPos: rows at 1, 2, 2, 4 are numbered 1, 2, 3, 4.
        html.addCell(QString::number(++number), 31, StandardHTML::CellStyle::Plain);
        html.addCell(row->getPlayer()->getFullName(true), 132, StandardHTML::CellStyle::Plain);
        html.addCell(cardCells(*row), 94, StandardHTML::CellStyle::Plain);
        html.addCell(QString::number(stableford ? row->getStablefordTotalScore() : row->getNetTotalScore()),
            49, StandardHTML::CellStyle::Plain);
        html.closeRow();
    }
    html.CloseTable();
    return html.getHTML();
}

QString GolfPlayerResultList::resultXmlTable() const
{
    const bool stableford = competition->getType() == GolfCompetition::STABLEFORD;
    // The rows follow one another with no enclosing element, so an empty list gives an empty
    // string.
    QString xml;
    int number = 0;
    for (const auto &row : items()) {
        xml += XmlTags::xmlOpenTag(QStringLiteral("PLAYERRESULT"));
        xml += XmlTags::element(QStringLiteral("POS"), QString::number(++number));
        xml += XmlTags::element(QStringLiteral("NAME"), row->getPlayer()->getFullName(true));
        xml += XmlTags::element(QStringLiteral("ROUNDS"), cardCells(*row));
        if (stableford) {
            xml += XmlTags::element(QStringLiteral("TOTAL"), QString::number(row->getStablefordTotalScore()));
        } else {
            const int net = row->getNetTotalScore();
            const int gross = row->getGrossTotalScore();
            xml += XmlTags::element(QStringLiteral("TOTAL"), QString::number(net));
            xml += XmlTags::element(QStringLiteral("GROSSTOTAL"), QString::number(gross));
            xml += XmlTags::element(QStringLiteral("HANDICAP"), QString::number(gross - net));
        }
        xml += XmlTags::xmlCloseTag(QStringLiteral("PLAYERRESULT"));
    }
    return xml;
}

} // namespace golf
