#pragma once

#include <QList>
#include <QStringList>

#include <memory>

namespace golf {

class GolfAllCompetitionsList;
class GolfPrint;
struct ListTable;

// GolfAllCompetitionsList.getListPrintOut: the competitions overview, one
// row a stroke-play or match-play competition in list order.
class AllCompetitionsListPrintOut
{
public:
    AllCompetitionsListPrintOut() = delete;

    static std::unique_ptr<GolfPrint> getListPrintOut(const GolfAllCompetitionsList &list);
    static QList<QStringList> rows(const GolfAllCompetitionsList &list);
    static const ListTable &table();
};

} // namespace golf
