/*
 * Supplies the web table names as fixed lists, one for each publishing step, built afresh on every
 * call with no state kept between calls. The lists do not overlap, and all() joins them without
 * looking for duplicates, so a table belongs in one step's list only.
 */
#include "golf/online/WebTables.h"

namespace golf {

QStringList WebTables::competitionTables()
{
    // The double M in WEBCUMMULATIVECOMPETITIONRESULTS is part of the table's name and has to stay
    // as long as the table is called that.
    return { QStringLiteral("WEBCOMPETITIONS"), QStringLiteral("WEBLEAGUECOMPETITIONRESULTS"),
        QStringLiteral("WEBCUMMULATIVECOMPETITIONRESULTS"), QStringLiteral("WEBCOMPETITIONROUNDS"),
        QStringLiteral("WEBCOMPETITIONSTROKEPLAYROUNDRESULTS"),
        QStringLiteral("WEBCOMPETITIONSTABLEFORDROUNDRESULTS"), QStringLiteral("WEBCOMPETITIONROUNDCARDS"),
        QStringLiteral("WEBCOMPETITIONROUNDCARDHOLES"), QStringLiteral("WEBMATCHPLAYCOMPETITIONRESULTS") };
}

QStringList WebTables::calendarTables()
{
    return { QStringLiteral("WEBCALENDAR") };
}

QStringList WebTables::homePageTables()
{
    return { QStringLiteral("WEBINFO"), QStringLiteral("WEBNEWS") };
}

QStringList WebTables::playerTables()
{
    return { QStringLiteral("WEBPLAYER"), QStringLiteral("WEBPLAYERHANDICAPSTATS"),
        QStringLiteral("WEBPLAYERROUNDSTATS"), QStringLiteral("WEBPLAYERHOLESTATS") };
}

QStringList WebTables::courseTables()
{
    return { QStringLiteral("WEBCOURSE"), QStringLiteral("WEBCOURSEADDRESS"),
        QStringLiteral("WEBCOURSEEMAIL"), QStringLiteral("WEBCOURSETELEPHONENO"),
        QStringLiteral("WEBCOURSECONTACTNO"), QStringLiteral("WEBCOURSEWEBSITE"),
        QStringLiteral("WEBCOURSERANGE"), QStringLiteral("WEBCOURSESHOP"), QStringLiteral("WEBCOURSECLUB"),
        QStringLiteral("WEBCOURSEPRACTICE"), QStringLiteral("WEBCOURSEGREEN"),
        QStringLiteral("WEBCOURSECART"), QStringLiteral("WEBCOURSEPRO"), QStringLiteral("WEBCOURSECARDS"),
        QStringLiteral("WEBCARDHOLES") };
}

QStringList WebTables::cardTables()
{
    return { QStringLiteral("WEBPLAYERCARDS"), QStringLiteral("WEBPLAYERCARDHOLES") };
}

QStringList WebTables::all()
{
    // The counts are 9 + 1 + 2 + 4 + 15 + 2 = 33. A name added to a step's list arrives here by
    // itself, but the total stated in the header must then be changed too.
    return competitionTables() + calendarTables() + homePageTables() + playerTables() + courseTables()
        + cardTables();
}

} // namespace golf
