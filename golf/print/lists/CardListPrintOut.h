#pragma once

#include <QList>
#include <QStringList>

#include <memory>

namespace golf {

class GolfCardList;
class GolfPrint;
struct ListTable;

// GolfCardList.getListPrintOut: "Card Details List", one row a card with
// its player, date, holes played, par, gross, net and stableford scores,
// and "Practice" or its round and competition.
class CardListPrintOut
{
public:
    CardListPrintOut() = delete;

    static std::unique_ptr<GolfPrint> getListPrintOut(const GolfCardList &list);
    static QList<QStringList> rows(const GolfCardList &list);
    static const ListTable &table();
};

} // namespace golf
