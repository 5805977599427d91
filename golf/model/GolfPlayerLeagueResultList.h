#pragma once

#include "golf/model/GolfPlayerLeagueRoundResultList.h"
#include "golf/model/GolfPlayerResultList.h"
#include "golf/model/RecordList.h"
#include "platform/JavaVector.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace golf {

class GolfCompetition;

// The league table of a league competition: every round ranked on its own,
// league points per finishing place, players ranked by their points and then
// by how often they finished first, second, ...
class GolfPlayerLeagueResultList : public RecordList<GolfPlayerLeagueResultList, GolfPlayerResultList>
{
public:
    // With the standings of every round of the competition, and the table
    // computed.
    explicit GolfPlayerLeagueResultList(const GolfCompetition &competition);

    // Adds the next round's standings; refused (false) once every round of
    // the competition has its standings, so that no round counts twice.
    bool add(GolfPlayerResultListPtr roundStandings);
    // Puts the current round standings back at the cursor; false on a bad
    // cursor.
    bool setCurrent();

    // Builds and ranks the table from the round standings.
    const GolfPlayerLeagueRoundResultListPtr &getResults();
    const GolfPlayerLeagueRoundResultListPtr &getResultRows() const { return Results; }

    // Each first builds the table again. Rows of texts: position, name, the
    // numbers of 1st to 5th places, of 6th to 10th, of worse places, and
    // the points ("10.0", "7.5").
    QList<QStringList> resultTable();
    // A league total as the tables on screen and in print show it: whole
    // totals as "30.0", others rounded to at most two decimals ("30.33" for
    // a third); the stored total is kept as it is.
    static QString pointsText(float total);
    QString resultHtmlTable();
    QString resultXML();

private:
    friend RecordList<GolfPlayerLeagueResultList, GolfPlayerResultList>;

    bool keepsSorted() const { return false; }

    platform::JavaVectorPtr<GolfPlayerResultListPtr> PlayerOverallResultList;
    qint32 ItemCount = -1;
    GolfPlayerResultListPtr CurrentPlayerResultList;
    const GolfCompetition *Competition;
    GolfPlayerLeagueRoundResultListPtr Results;

    static constexpr auto listField = &GolfPlayerLeagueResultList::PlayerOverallResultList;
    static constexpr auto cursorField = &GolfPlayerLeagueResultList::ItemCount;
    static constexpr auto currentField = &GolfPlayerLeagueResultList::CurrentPlayerResultList;
};

} // namespace golf
