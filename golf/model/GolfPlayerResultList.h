#pragma once

#include "golf/model/GolfCardList.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/model/GolfPlayerResult.h"
#include "golf/model/RecordList.h"
#include "platform/JavaVector.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace golf {

class GolfCompetition;

class GolfPlayerResultList;
using GolfPlayerResultListPtr = std::shared_ptr<GolfPlayerResultList>;

// The ranked standings of a competition or of one of its rounds: rows in
// score order, ties decided by the competition's rules (count-back, play-off
// winners or shared places), with positions that run 1, 2, 2, 4.
class GolfPlayerResultList : public RecordList<GolfPlayerResultList, GolfPlayerResult>
{
public:
    // How the per-round text of resultTable places a row's cards: each in
    // the column of its round number (the competition's standings, where a
    // skipped round shows "-"), or in card order from the first column (a
    // round's own table, whose one card the web tables read first).
    enum class RoundCells { ByRoundNumber, InCardOrder };

    // Empty, for the competition.
    explicit GolfPlayerResultList(
        const GolfCompetition &competition, RoundCells cells = RoundCells::ByRoundNumber);
    // One row per player with his cards of the given list (the very player
    // object), ranked.
    GolfPlayerResultList(const GolfPlayerList &players, const GolfCardList &cards,
        const GolfCompetition &competition, RoundCells cells = RoundCells::ByRoundNumber);

    // Ranks the rows and sets their positions.
    void sort();
    // Shared positions over ranked rows, starting at first.
    void setPositions(const std::vector<GolfPlayerResultPtr> &rows, int first) const;

    // Puts the current row back into the list at the cursor; false on a bad
    // cursor.
    bool setCurrent();

    int getPos(const GolfPlayerResult &row) const { return row.getPos(); }
    // The league points of the row's place: the average of the points of
    // the places that the rows sharing its position occupy.
    float getPoints(const GolfPlayerResult &row) const;

    // One row of texts per result. Stroke play: position, tied, name,
    // per-round nets, net total, gross total, strokes received; stableford:
    // position, tied, name, per-round points, points total.
    QList<QStringList> resultTable() const;
    QString resultHtmlTable() const;
    QString resultXmlTable() const;

    // The first- and second-place rules: a recorded play-off winner ranks
    // first, otherwise count-back decides, unless ties are allowed.
    int firstCompare(const GolfPlayerResult &a, const GolfPlayerResult &b) const;
    int secondCompare(const GolfPlayerResult &a, const GolfPlayerResult &b) const;

    const GolfCompetition &getCompetition() const { return *competition; }

private:
    friend RecordList<GolfPlayerResultList, GolfPlayerResult>;

    bool keepsSorted() const { return false; }
    // Per-round text: "  " and a card's value per round, or "  -" where
    // there is no card.
    QString roundCells(const GolfPlayerResult &row) const;
    // "  " and the value of every card of the row.
    QString cardCells(const GolfPlayerResult &row) const;

    platform::JavaVectorPtr<GolfPlayerResultPtr> PlayerResultList;
    qint32 ItemCount = -1;
    GolfPlayerResultPtr CurrentPlayerResult;
    const GolfCompetition *competition;
    RoundCells cells;

    static constexpr auto listField = &GolfPlayerResultList::PlayerResultList;
    static constexpr auto cursorField = &GolfPlayerResultList::ItemCount;
    static constexpr auto currentField = &GolfPlayerResultList::CurrentPlayerResult;
};

} // namespace golf
