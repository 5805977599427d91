/*
 * Turns a mixed list of stroke-play and match-play competitions into rows of text and prints them
 * in a table fitted to those rows. One row overload per competition class produces the cells, rows
 * collects them in list order, and getListPrintOut hands the result to the ListTable from table.
 * Both overloads must give eight cells in the order of the table's columns.
 */
#include "golf/print/lists/AllCompetitionsListPrintOut.h"

#include "golf/model/GolfAllCompetitionsList.h"
#include "golf/print/GolfPrint.h"
#include "golf/print/lists/ListTable.h"

namespace golf {

namespace {

QString open(bool closed)
{
    return closed ? QStringLiteral("Closed") : QStringLiteral("Open");
}

QStringList row(const GolfCompetition &c)
{
    // Each test has a plain fallback: a type other than STABLEFORD reads "Stroke Play" and a
    // cumulative value other than LEAGUE reads "Competition", so a stableford league comes out as
    // "Stableford League".
    const bool stableford = c.getType() == GolfCompetition::STABLEFORD;
    const bool league = c.getLeagueCumulative() == GolfCompetition::LEAGUE;
    const QString type = (stableford ? QStringLiteral("Stableford ") : QStringLiteral("Stroke Play "))
        + (league ? QStringLiteral("League") : QStringLiteral("Competition"));
    return { c.getName(), open(c.isClosed()), c.getStartDateString(), c.getEndDateString(), type,
        QString::number(c.getCompPlayerList()->size()), QString::number(c.getNoRounds()),
        QString::number(c.getTotalHolesPLayed()) };
}

QStringList row(const GolfMatchPlayCompetition &c)
{
    // The dash fills the "Holes" cell, for which match play has no figure here, and keeps the row
    // at eight cells.
    return { c.getName(), open(c.getCompetitionComplete()), c.getStartDateString(), c.getEndDateString(),
        QStringLiteral("Match Play Competition"), QString::number(c.getCompetitors()->size()),
        QString::number(c.getBracketRounds()), QStringLiteral("-") };
}

} // namespace

// Built on the first call and shared from then on. Each heading's left edge is the sum of the
// widths before it, 150 + 46 = 196 for "Start Date", and the widths add up to 640. fittedTo finds
// a heading's column from these edges, so a changed width means moving the headings after it too.
const ListTable &AllCompetitionsListPrintOut::table()
{
    // The page's share of each column where the values leave room to
    // spare; the print-out fits the widths to the values it holds, so that
    // a long name takes the room the numbers do not need.
    // clang-format off
    static const ListTable shape {
        QStringLiteral("Competition Details List"),
        {
            { QStringLiteral("Competition Name"), QRect(0, 0, 150, 20),   Qt::AlignLeft },
            { QStringLiteral("Status"),           QRect(150, 0, 46, 20),  Qt::AlignHCenter },
            { QStringLiteral("Start Date"),       QRect(196, 0, 72, 20),  Qt::AlignHCenter },
            { QStringLiteral("End Date"),         QRect(268, 0, 72, 20),  Qt::AlignHCenter },
            { QStringLiteral("Type"),             QRect(340, 0, 130, 20), Qt::AlignLeft },
            { QStringLiteral("Competitors"),      QRect(470, 0, 80, 20),  Qt::AlignHCenter },
            { QStringLiteral("Rounds"),           QRect(550, 0, 50, 20),  Qt::AlignHCenter },
            { QStringLiteral("Holes"),            QRect(600, 0, 40, 20),  Qt::AlignHCenter },
        },
        { 150, 46, 72, 72, 130, 80, 50, 40 },
        { Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignLeft, Qt::AlignHCenter,
            Qt::AlignHCenter, Qt::AlignHCenter },
    };
    // clang-format on
    return shape;
}

QList<QStringList> AllCompetitionsListPrintOut::rows(const GolfAllCompetitionsList &list)
{
    QList<QStringList> entries;
    // The visit picks the row overload from the type held, so a new kind of competition in the
    // list needs its own overload.
    for (const auto &competition : list.items())
        std::visit([&](const auto &c) { entries << row(*c); }, competition);
    return entries;
}

std::unique_ptr<GolfPrint> AllCompetitionsListPrintOut::getListPrintOut(const GolfAllCompetitionsList &list)
{
    // The same rows serve for measuring and for printing, so the widths match the text that is
    // printed.
    const QList<QStringList> entries = rows(list);
    return table().fittedTo(entries).printOut(entries);
}

} // namespace golf
