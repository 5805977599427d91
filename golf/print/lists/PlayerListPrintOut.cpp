/*
 * Prints the players with their handicaps as they stand at one moment. rows builds a handicap
 * history for each player from the file's cards, handicap resets and competitions, and asks it for
 * the figures at the given date. getListPrintOut supplies the current time as that date, then fits
 * the table to the rows and prints them.
 */
#include "golf/print/lists/PlayerListPrintOut.h"

#include "golf/model/GolfHandicapList.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/print/GolfPrint.h"
#include "golf/print/lists/ListTable.h"
#include "golf/shell/GolfFile.h"
#include "platform/Clock.h"
#include "platform/JavaText.h"

namespace golf {

// Eight headings stand over seven columns: "Handicap" lies in the upper line across the four
// 38-unit columns, 192 to 344, whose own headings fill the lower line at y 20. The other headings
// are 40 high to cover both lines. Only the seven columns have a width, an alignment and a cell in
// each row.
const ListTable &PlayerListPrintOut::table()
{
    // The shape the columns share the page in; the print-out fits them to
    // their values.
    static const ListTable shape {
        QStringLiteral("Player Details List"),
        {
            { QStringLiteral("Player Name"), QRect(0, 0, 192, 40), Qt::AlignLeft },
            { QStringLiteral("Handicap"), QRect(192, 0, 152, 20), Qt::AlignHCenter },
            { QStringLiteral("Exact"), QRect(192, 20, 38, 20), Qt::AlignHCenter },
            { QStringLiteral("Full"), QRect(230, 20, 38, 20), Qt::AlignHCenter },
            { QStringLiteral("7/8"), QRect(268, 20, 38, 20), Qt::AlignHCenter },
            { QStringLiteral("3/4"), QRect(306, 20, 38, 20), Qt::AlignHCenter },
            { QStringLiteral("Phone No"), QRect(344, 0, 118, 40), Qt::AlignLeft },
            { QStringLiteral("Email"), QRect(462, 0, 178, 40), Qt::AlignLeft },
        },
        { 192, 38, 38, 38, 38, 118, 178 },
        { Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter,
            Qt::AlignLeft, Qt::AlignLeft },
    };
    return shape;
}

QList<QStringList> PlayerListPrintOut::rows(const GolfPlayerList &list, const GolfFile &file, qint64 date)
{
    // Fetched once before the loop, as every player's history uses the same competition sources.
    const CompetitionCardSources competitions = file.getCompetitionList()->getCardSources();
    QList<QStringList> entries;
    for (const auto &player : list.items()) {
        const GolfHandicapList history(
            player, *file.getCardList(), *file.getHandicapResetList(), competitions);
        const float exact = history.getFloatHandicap(date);
        // A player without an address keeps seven cells, the last two empty.
        const auto &address = player->getPlayerAddress();
        // The allowances are the shots a competition at that allowance gives.
        entries << QStringList { player->getFullName(true), platform::floatToString(exact),
            QString::number(history.getHandicap(date)), QString::number(history.getHandicap(date, 0.875f)),
            QString::number(history.getHandicap(date, 0.75f)), address ? address->getTelephone() : QString(),
            address ? address->getEmail() : QString() };
    }
    return entries;
}

std::unique_ptr<GolfPrint> PlayerListPrintOut::getListPrintOut(
    const GolfPlayerList &list, const GolfFile &file)
{
    // The clock is read once, so all players are rated at the same instant; rows itself depends on
    // the date passed in.
    const QList<QStringList> entries = rows(list, file, platform::currentMSecsSinceEpoch());
    return table().fittedTo(entries).printOut(entries);
}

} // namespace golf
