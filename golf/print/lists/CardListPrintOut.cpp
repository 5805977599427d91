/*
 * Lists golf cards as rows of text and prints them in a table of fixed column widths. rows reads
 * each card's player, date and hole totals, and getListPrintOut passes the result straight to the
 * table's printOut. No fitting to the values takes place, so the widths in table are the ones used
 * on the page.
 */
#include "golf/print/lists/CardListPrintOut.h"

#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfCardList.h"
#include "golf/print/GolfPrint.h"
#include "golf/print/lists/ListTable.h"

namespace golf {

// The heading rectangles and the column widths describe the same layout twice and must change
// together: "Date" starts at 190, the width of the name column, and all eight widths add up to
// 640.
const ListTable &CardListPrintOut::table()
{
    // Room for a 30-character name and a 40-character competition after
    // its round.
    static const ListTable shape {
        QStringLiteral("Card Details List"),
        {
            { QStringLiteral("Player Name"), QRect(0, 0, 190, 20), Qt::AlignLeft },
            { QStringLiteral("Date"), QRect(190, 0, 62, 20), Qt::AlignHCenter },
            { QStringLiteral("Holes"), QRect(252, 0, 38, 20), Qt::AlignHCenter },
            { QStringLiteral("Par"), QRect(290, 0, 30, 20), Qt::AlignHCenter },
            { QStringLiteral("Gross"), QRect(320, 0, 40, 20), Qt::AlignHCenter },
            { QStringLiteral("Net"), QRect(360, 0, 30, 20), Qt::AlignHCenter },
            { QStringLiteral("Stb"), QRect(390, 0, 30, 20), Qt::AlignHCenter },
            { QStringLiteral("(Round)Competition"), QRect(420, 0, 220, 20), Qt::AlignLeft },
        },
        { 190, 62, 38, 30, 40, 30, 30, 220 },
        { Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignHCenter,
            Qt::AlignHCenter, Qt::AlignHCenter, Qt::AlignLeft },
    };
    return shape;
}

QList<QStringList> CardListPrintOut::rows(const GolfCardList &list)
{
    QList<QStringList> entries;
    for (const auto &card : list.items()) {
        const auto &holes = card->getHoles();
        // The whole concatenation belongs to the second branch, so a practice card shows the
        // single word without a round. A card of round 2 starts with "(R2) " and goes on with its
        // competition reference.
        const QString competition = card->isPractice() ? QStringLiteral("Practice")
                                                       : QStringLiteral("(R")
                + QString::number(card->getRound()) + QStringLiteral(") ") + card->getCompetitionRef();
        // The cells must follow the order of the headings, since they are matched to columns by
        // position alone.
        entries << QStringList { card->getPlayer()->getFullName(true), card->getDateNoTime(),
            QString::number(holes->getPlayedHoles()), QString::number(holes->getPar()),
            QString::number(holes->getScore()), QString::number(holes->getNetScore()),
            QString::number(holes->getStableford()), competition };
    }
    return entries;
}

std::unique_ptr<GolfPrint> CardListPrintOut::getListPrintOut(const GolfCardList &list)
{
    return table().printOut(rows(list));
}

} // namespace golf
