#include "golf/print/lists/CardListPrintOut.h"

#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfCardList.h"
#include "golf/print/GolfPrint.h"
#include "golf/print/lists/ListTable.h"

namespace golf {

const ListTable &CardListPrintOut::table()
{
    static const ListTable shape {
        QStringLiteral("Card Details List"),
        {
            { QStringLiteral("Player Name"), QRect(0, 0, 150, 20), Qt::AlignLeft },
            { QStringLiteral("Date"), QRect(150, 0, 70, 20), Qt::AlignHCenter },
            { QStringLiteral("Holes"), QRect(220, 0, 45, 20), Qt::AlignHCenter },
            { QStringLiteral("Par"), QRect(265, 0, 35, 20), Qt::AlignHCenter },
            { QStringLiteral("Gross"), QRect(300, 0, 45, 20), Qt::AlignHCenter },
            { QStringLiteral("Net"), QRect(345, 0, 35, 20), Qt::AlignHCenter },
            { QStringLiteral("Stb"), QRect(380, 0, 35, 20), Qt::AlignHCenter },
            { QStringLiteral("(Round)Competition"), QRect(415, 0, 225, 20), Qt::AlignLeft },
        },
        { 150, 70, 45, 35, 45, 35, 35, 225 },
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
        const QString competition = card->isPractice() ? QStringLiteral("Practice")
                                                       : QStringLiteral("(R")
                + QString::number(card->getRound()) + QStringLiteral(") ") + card->getCompetitionRef();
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
