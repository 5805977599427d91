/*
 * Turns the standings of a competition's rounds into one ranked league table and renders it as
 * text rows, HTML or XML. The constructor collects the standings round by round; getResults then
 * makes a line for each competitor, fills in places, scores and points from the rounds, and sorts.
 * The rendering methods call getResults first, so they show the current competitor list and
 * standings. They share placeCounts for the place columns, which keeps their order the same in all
 * three forms.
 */
#include "golf/model/GolfPlayerLeagueResultList.h"

#include "golf/model/GolfCompetition.h"
#include "golf/model/StandardHTML.h"
#include "golf/model/XmlTags.h"
#include "platform/JavaText.h"

#include <QHash>

#include <cmath>
#include <unordered_map>

namespace golf {

namespace {

const StandardHTML::Color leagueTableColour { 0, 75, 0 };

// The order and number of titles must match the texts from placeCounts, since headings and counts
// are paired by position alone.
const QStringList placeTitles { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
    QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6-10"), QStringLiteral("Other") };

// The counts under the place titles: 1st to 5th, 6th to 10th, worse.
QStringList placeCounts(const GolfPlayerLeagueRoundResult &row)
{
    // Places 1, 1, 7, 12 and 0 over five rounds give 2, 0, 0, 0, 0, 1, 1: the 7 falls in the sixth
    // text, the 12 in the last, and the 0 in none.
    QStringList counts;
    for (int place = 1; place <= 5; ++place)
        counts << QString::number(row.getResultsInPlace(place));
    int sixToTen = 0;
    for (int place = 6; place <= 10; ++place)
        sixToTen += row.getResultsInPlace(place);
    counts << QString::number(sixToTen) << QString::number(row.getResultsInPlaceGreater(10));
    return counts;
}

QString textColumns(const QStringList &texts)
{
    QString xml;
    for (const auto &text : texts)
        xml += XmlTags::xmlOpenTag(QStringLiteral("COL")) + XmlTags::element(QStringLiteral("TEXT"), text)
            + XmlTags::xmlCloseTag(QStringLiteral("COL"));
    return xml;
}

// An identity number of the player object for the link to his page.
QString playerHash(const GolfPlayer &player)
{
    // Taken from the object's address, so it identifies the player while that object lives and can
    // differ in another run. The mask keeps it within 31 bits, from 0 to 2147483647.
    return QString::number(qHash(&player) & 0x7fffffff);
}

} // namespace

// Keeps the competition's address, not a copy, so the competition must outlive this table. The
// empty Results made here is replaced by getResults at the end of the constructor.
GolfPlayerLeagueResultList::GolfPlayerLeagueResultList(const GolfCompetition &competition)
    : PlayerOverallResultList(std::make_shared<platform::JavaVector<GolfPlayerResultListPtr>>())
    , Competition(&competition)
    , Results(std::make_shared<GolfPlayerLeagueRoundResultList>(competition))
{
    for (int round = 1; round <= competition.getNoRounds(); ++round)
        add(competition.getRoundResultsList(round));
    getResults();
    setFirst();
}

bool GolfPlayerLeagueResultList::add(GolfPlayerResultListPtr roundStandings)
{
    if (size() >= Competition->getNoRounds())
        return false;
    append(std::move(roundStandings));
    return true;
}

bool GolfPlayerLeagueResultList::setCurrent()
{
    if (cursor() < 0 || cursor() >= size() || !current())
        return false;
    storage().set(cursor(), current());
    return true;
}

const GolfPlayerLeagueRoundResultListPtr &GolfPlayerLeagueResultList::getResults()
{
    const int rounds = Competition->getNoRounds();
    // A fresh list on each call, because addPoints accumulates: filling the old lines again would
    // double the totals. Whoever copied the earlier shared pointer keeps the earlier table.
    Results = std::make_shared<GolfPlayerLeagueRoundResultList>(*Competition);
    // Finds a line by player object, not by name, so two players of the same name keep separate
    // lines. The map shares the lines with Results, so filling them here fills the table.
    std::unordered_map<const GolfPlayer *, GolfPlayerLeagueRoundResultPtr> lines;
    for (const auto &player : Competition->getCompPlayerList()->items()) {
        auto line = std::make_shared<GolfPlayerLeagueRoundResult>(player, rounds);
        lines.emplace(player.get(), line);
        Results->add(line);
    }

    const auto &roundStandings = items();
    for (int round = 1; round <= int(roundStandings.size()); ++round) {
        const GolfPlayerResultList &standings = *roundStandings[std::size_t(round - 1)];
        for (const auto &row : standings.items()) {
            const auto line = lines.find(row->getPlayer().get());
            // A row of someone outside the competitor list, or without a round played, is passed
            // over; the competitor's place and score for that round stay 0 and no points are
            // added.
            if (line == lines.end() || row->getRoundsPlayed() == 0)
                continue;
            line->second->setRoundFinishingPosition(round, row->getPos());
            line->second->setRoundScore(round, row->getNetTotalScore());
            line->second->addPoints(standings.getPoints(*row));
        }
    }
    // Sorting has to wait until all rounds are entered, since the ranking compares the final
    // totals and place counts.
    Results->sort();
    return Results;
}

QString GolfPlayerLeagueResultList::pointsText(float total)
{
    const QString whole = platform::floatToString(total);
    if (whole.endsWith(QStringLiteral(".0")) || !std::isfinite(total))
        return whole;
    // Two decimals, then trailing zeros are cut: 7.5 becomes "7.50" and then "7.5". A total of
    // 10.001 becomes "10.00", is cut to "10." and gets one zero back as "10.0".
    QString rounded = QString::number(double(total), 'f', 2);
    while (rounded.endsWith(QLatin1Char('0')))
        rounded.chop(1);
    if (rounded.endsWith(QLatin1Char('.')))
        rounded += QLatin1Char('0');
    return rounded;
}

// Gives ten texts a row: position, name, seven place counts and points.
QList<QStringList> GolfPlayerLeagueResultList::resultTable()
{
    getResults();
    QList<QStringList> table;
    for (const auto &row : Results->items()) {
        table << (QStringList { QString::number(row->getPos()), row->getPlayer()->getFullName(true) }
            + placeCounts(*row) + QStringList { pointsText(row->getOverallPointsTotal()) });
    }
    return table;
}

QString GolfPlayerLeagueResultList::resultHtmlTable()
{
    getResults();
    StandardHTML html;
    html.OpenTable(330, leagueTableColour, 1);
    html.openRow();
    html.addCell(QStringLiteral("Pos"), 31, StandardHTML::CellStyle::Bold);
    html.addCell(QStringLiteral("Player"), 132, StandardHTML::CellStyle::Bold);
    for (const auto &title : placeTitles)
        html.addCell(title, 34, StandardHTML::CellStyle::Bold);
    html.addCell(QStringLiteral("Score"), 49, StandardHTML::CellStyle::Bold);
    html.closeRow();
    for (const auto &row : Results->items()) {
        html.openRow();
        html.addCell(QString::number(row->getPos()), 31, StandardHTML::CellStyle::Plain);
        html.addCell(row->getPlayer()->getFullName(true), 132, StandardHTML::CellStyle::Plain);
        for (const auto &count : placeCounts(*row))
            html.addCell(count, 34, StandardHTML::CellStyle::Plain);
        // The total is written unrounded here and in resultXML, while resultTable rounds it
        // through pointsText.
        html.addCell(
            platform::floatToString(row->getOverallPointsTotal()), 49, StandardHTML::CellStyle::Plain);
        html.closeRow();
    }
    html.CloseTable();
    return html.getHTML();
}

// The result is a RESULTTITLES element followed by one PLAYERRESULT per line, with no element
// around them, so it needs an enclosing one to form a complete document.
QString GolfPlayerLeagueResultList::resultXML()
{
    getResults();
    QString xml = XmlTags::xmlOpenTag(QStringLiteral("RESULTTITLES")) + textColumns(placeTitles)
        + XmlTags::xmlCloseTag(QStringLiteral("RESULTTITLES"));
    for (const auto &row : Results->items()) {
        xml += XmlTags::xmlOpenTag(QStringLiteral("PLAYERRESULT"));
        xml += XmlTags::element(QStringLiteral("POSITION"), QString::number(row->getPos()));
        xml += XmlTags::element(QStringLiteral("NAME"), row->getPlayer()->getFullName(true));
        xml += XmlTags::element(
            QStringLiteral("NAMEHREF"), playerHash(*row->getPlayer()) + QStringLiteral(".xml"));
        xml += XmlTags::xmlOpenTag(QStringLiteral("RESULTCOLS")) + textColumns(placeCounts(*row))
            + XmlTags::xmlCloseTag(QStringLiteral("RESULTCOLS"));
        xml += XmlTags::element(
            QStringLiteral("TOTALPOINTS"), platform::floatToString(row->getOverallPointsTotal()));
        xml += XmlTags::xmlCloseTag(QStringLiteral("PLAYERRESULT"));
    }
    return xml;
}

} // namespace golf
