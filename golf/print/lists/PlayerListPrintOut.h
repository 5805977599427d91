#pragma once

#include <QList>
#include <QStringList>

#include <memory>

namespace golf {

class GolfFile;
class GolfPrint;
class GolfPlayerList;
struct ListTable;

// GolfPlayerList.getListPrintOut: "Player Details List", one row a player
// with his handicap at the date (exact, full, 7/8 and 3/4), phone and email.
class PlayerListPrintOut
{
public:
    PlayerListPrintOut() = delete;

    static std::unique_ptr<GolfPrint> getListPrintOut(const GolfPlayerList &list, const GolfFile &file);
    static QList<QStringList> rows(const GolfPlayerList &list, const GolfFile &file, qint64 date);
    static const ListTable &table();
};

} // namespace golf
