/*
 * Checks how finishing places turn into league points and how these add up to a league table. The
 * first tests drive GolfLeagueScoringSystem alone: its lines of place ranges, its scoring types,
 * and the fallback values for places beyond the table and rounds without a card. The later tests
 * build whole competitions from fixtures and read the table as rows of text cells, as result
 * objects, or as HTML and XML. The scoring system is reached through the competition, so a test
 * that changes it does so before it builds the table.
 */
#include "CompetitionFixtures.h"

#include "golf/model/GolfCompetitionPlayoff.h"
#include "golf/model/GolfLeagueScoringSystem.h"
#include "golf/model/GolfPlayerLeagueResultList.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

using namespace fixtures;
using golf::GolfLeagueScoringSystem;
using golf::GolfLeagueScoringTableLine;
using golf::GolfPlayerLeagueResultList;

namespace {

// A value copy of a table line. The system hands its lines out by pointer, so comparing those
// would compare addresses and not contents.
struct Line
{
    int first, last, points;
    bool operator==(const Line &) const = default;
};

// Keeps the table's own order, so comparing the result with an expected list also checks that the
// lines stay sorted by place.
std::vector<Line> linesOf(const GolfLeagueScoringSystem &system)
{
    std::vector<Line> lines;
    for (const auto &l : system.getSystemTable())
        lines.push_back({ l->getFirst(), l->getLast(), l->getPoints() });
    return lines;
}

// Both ends of a range are included. Places from 11 on match no line and fall to the other score,
// which is 1 in the standard setup.
const std::vector<Line> standardLines = {
    { 1, 1, 10 },
    { 2, 2, 8 },
    { 3, 3, 6 },
    { 4, 4, 5 },
    { 5, 5, 4 },
    { 6, 6, 3 },
    { 7, 10, 2 },
};

// Creates a new line for each call, because a later insert may cut or split lines that are already
// in the table.
void insert(GolfLeagueScoringSystem &system, int first, int last, int points)
{
    system.insertTableLine(std::make_shared<GolfLeagueScoringTableLine>(first, last, points));
}

} // namespace

TEST(GolfLeagueScoringSystem, StandardTableForTwelveCompetitors)
{
    const GolfLeagueScoringSystem system;
    EXPECT_EQ(system.getScoringType(), GolfLeagueScoringSystem::STANDARD);
    EXPECT_EQ(linesOf(system), standardLines);
    EXPECT_EQ(system.getNoCardScore(), 0);
    EXPECT_EQ(system.getOtherScore(), 1);

    // Index 0 holds place 1. Places 7 to 10 share one line worth 2, and places 11 and 12 get the
    // other score.
    const std::array<int, 12> expected = { 10, 8, 6, 5, 4, 3, 2, 2, 2, 2, 1, 1 };
    for (int place = 1; place <= 12; ++place)
        EXPECT_EQ(system.getPtsScored(12, place), expected[place - 1]) << "place " << place;
}

TEST(GolfLeagueScoringSystem, IncrementalGivesOnePointPerPlaceBeaten)
{
    GolfLeagueScoringSystem system;
    system.setScoringType(GolfLeagueScoringSystem::POINT_PER_PLACE);
    // Points are competitors - place + 1, so the winner of 12 gets 12, the last gets 1, and third
    // of 5 gets 3.
    EXPECT_EQ(system.getPtsScored(12, 1), 12);
    EXPECT_EQ(system.getPtsScored(12, 12), 1);
    EXPECT_EQ(system.getPtsScored(5, 3), 3);
}

TEST(GolfLeagueScoringSystem, InsertTableLineCutsSplitsAndDrops)
{
    struct Insert
    {
        int first, last, points;
    };
    struct Case
    {
        const char *what;
        std::vector<Insert> inserts;
        std::vector<Line> expected;
    };
    // A new line wins every place it covers. Old lines wholly inside it go, lines partly covered
    // are cut, and a line that encloses it is split into two with the same points. For 4-7 over
    // 1-5 and 6-10, the first shrinks to 1-3 and the second to 8-10.
    const std::vector<Case> cases = {
        { "covering 3-5 drops the single lines", { { 3, 5, 7 } },
            { { 1, 1, 10 }, { 2, 2, 8 }, { 3, 5, 7 }, { 6, 6, 3 }, { 7, 10, 2 } } },
        { "then 8-8 splits 7-10", { { 3, 5, 7 }, { 8, 8, 1 } },
            { { 1, 1, 10 }, { 2, 2, 8 }, { 3, 5, 7 }, { 6, 6, 3 }, { 7, 7, 2 }, { 8, 8, 1 }, { 9, 10, 2 } } },
        { "1-3 at the front", { { 1, 3, 12 } },
            { { 1, 3, 12 }, { 4, 4, 5 }, { 5, 5, 4 }, { 6, 6, 3 }, { 7, 10, 2 } } },
        { "two partial overlaps are cut from both sides", { { 1, 5, 10 }, { 6, 10, 5 }, { 4, 7, 8 } },
            { { 1, 3, 10 }, { 4, 7, 8 }, { 8, 10, 5 } } },
        { "one line starting inside is cut to start after", { { 6, 8, 4 } },
            { { 1, 1, 10 }, { 2, 2, 8 }, { 3, 3, 6 }, { 4, 4, 5 }, { 5, 5, 4 }, { 6, 8, 4 }, { 9, 10, 2 } } },
        { "one line starting before is cut to end before", { { 9, 12, 1 } },
            { { 1, 1, 10 }, { 2, 2, 8 }, { 3, 3, 6 }, { 4, 4, 5 }, { 5, 5, 4 }, { 6, 6, 3 }, { 7, 8, 2 },
                { 9, 12, 1 } } },
        { "beyond the table is appended", { { 11, 20, 1 } },
            { { 1, 1, 10 }, { 2, 2, 8 }, { 3, 3, 6 }, { 4, 4, 5 }, { 5, 5, 4 }, { 6, 6, 3 }, { 7, 10, 2 },
                { 11, 20, 1 } } },
    };
    for (const auto &c : cases) {
        // Each case starts from a new standard table and applies its inserts in order, so later
        // inserts meet the lines left by earlier ones.
        GolfLeagueScoringSystem system;
        for (const auto &i : c.inserts)
            insert(system, i.first, i.last, i.points);
        EXPECT_EQ(linesOf(system), c.expected) << c.what;
    }
}

TEST(GolfLeagueScoringSystem, EditingACopyLeavesTheOriginalTable)
{
    GolfLeagueScoringSystem original;
    original.setScoringType(GolfLeagueScoringSystem::NON_STANDARD);
    const auto copy = original.clone();
    // This splits the copy's 7-10 line and the next insert drops 2, 3 and 4. If the clone shared
    // its line objects or its list, the original would change with it.
    insert(*copy, 8, 8, 1);
    insert(*copy, 2, 4, 9);
    copy->clearTable();
    EXPECT_EQ(linesOf(original), standardLines);
    EXPECT_EQ(original.getPtsScored(12, 9), 2);
}

TEST(GolfLeagueScoringSystem, ScoringTypeSwitches)
{
    // From standard or incremental, user-defined starts from the standard
    // lines; from user-defined, incremental keeps the user's lines and
    // no-card value, but standard always means the standard table.
    GolfLeagueScoringSystem system;
    system.setScoringType(GolfLeagueScoringSystem::NON_STANDARD);
    EXPECT_EQ(linesOf(system), standardLines);

    // The user's own line and no-card value are put in so that the next switches show what is kept
    // and what is replaced.
    system.clearTable();
    insert(system, 1, 3, 12);
    system.setNoCardScore(2);
    system.setOtherScore(0);
    system.setScoringType(GolfLeagueScoringSystem::POINT_PER_PLACE);
    EXPECT_EQ(linesOf(system), (std::vector<Line> { { 1, 3, 12 } }));
    EXPECT_EQ(system.getNoCardScore(), 2);

    // Going back to user-defined does not bring the earlier lines back: the standard lines are
    // loaded again and the no-card value returns to 0.
    system.setScoringType(GolfLeagueScoringSystem::NON_STANDARD);
    EXPECT_EQ(linesOf(system), standardLines);
    EXPECT_EQ(system.getNoCardScore(), 0);

    system.clearTable();
    // The last switch reloaded the standard lines, so the user's line has to be entered again
    // before the switch to standard is tried.
    insert(system, 1, 3, 12);
    system.setOtherScore(0);
    system.setScoringType(GolfLeagueScoringSystem::STANDARD);
    EXPECT_EQ(system.getScoringType(), GolfLeagueScoringSystem::STANDARD);
    EXPECT_EQ(linesOf(system), standardLines);
    // Place 11 is beyond the table, so the 1 shows that the other score, set to 0 above, was reset
    // as well.
    EXPECT_EQ(system.getPtsScored(12, 11), 1);
}

TEST(GolfLeagueScoringSystem, ClearedTableScoresTheOtherValue)
{
    GolfLeagueScoringSystem system;
    // The type has to be set before the table is cleared, since switching to user-defined loads
    // the standard lines.
    system.setScoringType(GolfLeagueScoringSystem::NON_STANDARD);
    system.clearTable();
    system.setOtherScore(3);
    // With no lines left, even first place finds no match and takes the other score.
    EXPECT_EQ(system.getPtsScored(12, 1), 3);
}

namespace {

// A stroke-play league whose competitors are named by the strokes they take
// on every hole of each round (0: no card).
GolfCompetitionPtr league(const std::vector<std::vector<int>> &strokesPerRound)
{
    // The first competitor sets the number of rounds. The outer list must not be empty, and each
    // other row needs at least as many entries, or the index below runs past its end.
    const int rounds = int(strokesPerRound.front().size());
    auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = rounds });
    comp->setLeagueCumulative(GolfCompetition::LEAGUE);
    // Lets ties below first place stand, which the tests on shared places count on.
    comp->setTieOtherPlaceResolution(GolfCompetition::TIE_ALLOW_TIES);
    // Competitors are named A, B, C in the order of the rows, so expected tables can be read
    // against the stroke lists.
    char name = 'A';
    for (const auto &strokes : strokesPerRound) {
        const auto p = addPlayer(*comp, QString(QChar(name++)));
        // Rounds count from 1 but the strokes are indexed from 0, hence the r - 1.
        for (int r = 1; r <= rounds; ++r) {
            if (strokes[std::size_t(r - 1)] > 0)
                addCard(*comp, p, r, every(strokes[std::size_t(r - 1)]));
        }
    }
    return comp;
}

// Picks one cell from every row: 0 is the position, 1 the name, 2 to 8 the counts of places, and 9
// the points. Every row must have that cell.
QStringList column(const QList<QStringList> &table, int cell)
{
    QStringList values;
    for (const auto &row : table)
        values << row[cell];
    return values;
}

} // namespace

TEST(GolfLeagueTable, StandardPointsForTwelveCompetitors)
{
    // Twelve different totals in one round.
    auto comp = competition(GolfCompetition::STROKE_PLAY, { .rounds = 1 });
    comp->setLeagueCumulative(GolfCompetition::LEAGUE);
    // Each next competitor takes one stroke more on the first hole, so A to L finish in the order
    // they are added.
    for (int i = 0; i < 12; ++i)
        addCard(*comp, addPlayer(*comp, QString(QChar('A' + i))), 1, fours({ { 1, 4 + i } }));

    const auto table = GolfPlayerLeagueResultList(*comp).resultTable();
    EXPECT_EQ(column(table, 9),
        (QStringList {
            "10.0", "8.0", "6.0", "5.0", "4.0", "3.0", "2.0", "2.0", "2.0", "2.0", "1.0", "1.0" }));
    // Equal points are told apart by the places up to the number of rounds
    // (here first places only), so 7th to 10th and 11th and 12th share.
    EXPECT_EQ(
        column(table, 0), (QStringList { "1", "2", "3", "4", "5", "6", "7", "7", "7", "7", "11", "11" }));
    // Cells 2 to 6 count first to fifth places, cell 7 places 6 to 10, and cell 8 all lower
    // places. A has one win, so only the first of them is 1.
    EXPECT_EQ(table[0], (QStringList { "1", "A, Ann", "1", "0", "0", "0", "0", "0", "0", "10.0" }));
    // Row 7 finished eighth and counts under 6 to 10; row 11 finished twelfth and counts under the
    // last group.
    EXPECT_EQ(table[7].mid(2, 7), (QStringList { "0", "0", "0", "0", "0", "1", "0" }));
    EXPECT_EQ(table[11].mid(2, 7), (QStringList { "0", "0", "0", "0", "0", "0", "1" }));
}

TEST(GolfLeagueTable, TiedPlacesAverageTheirPoints)
{
    auto comp = league({ { 3 }, { 4 }, { 4 }, { 5 } });
    // Second and third place are worth 8 and 6, so the tied pair gets 7 each. The tie uses up both
    // places, so the next competitor is fourth with 5 points, not third with 6.
    EXPECT_EQ(column(comp->getCompetitionResultTable(), 9), (QStringList { "10.0", "7.0", "7.0", "5.0" }));
    EXPECT_EQ(column(comp->getCompetitionResultTable(), 0), (QStringList { "1", "2", "2", "4" }));

    // 7 and 8 points for first and second shared by two leaders.
    auto leaders = league({ { 4 }, { 4 }, { 5 } });
    // The type is switched first, because the switch loads the standard lines that the 1-1 line
    // then partly replaces.
    leaders->getLeagueScoringSystem()->setScoringType(GolfLeagueScoringSystem::NON_STANDARD);
    leaders->getLeagueScoringSystem()->insertTableLine(std::make_shared<GolfLeagueScoringTableLine>(1, 1, 7));
    EXPECT_EQ(column(leaders->getCompetitionResultTable(), 9), (QStringList { "7.5", "7.5", "6.0" }));
}

TEST(GolfLeagueTable, EqualPointsGoToMoreFirstPlacesThenSeconds)
{
    // A: 1st and 3rd (16), B: 2nd twice (16), C: 3rd and 1st (16), D last.
    auto comp = league({ { 3, 5 }, { 4, 4 }, { 5, 3 }, { 6, 6 } });
    const auto table = comp->getCompetitionResultTable();
    EXPECT_EQ(column(table, 1), (QStringList { "A, Ann", "C, Ann", "B, Ann", "D, Ann" }));
    // A and C each have one first place and no second, so nothing separates them. B has no first
    // place, and its two seconds do not help it past them.
    EXPECT_EQ(column(table, 0), (QStringList { "1", "1", "3", "4" }));
    EXPECT_EQ(column(table, 9), (QStringList { "16.0", "16.0", "16.0", "10.0" }));

    // A recorded play-off winner separates a shared first place.
    comp->setWinnerPlayoff(std::make_shared<golf::GolfCompetitionPlayoff>());
    // Index 2 is C. The play-off object has to be attached before its winner can be set through
    // the competition.
    comp->getWinnerPlayoff()->setWinner(comp->getCompPlayerList()->get(2));
    const auto decided = comp->getCompetitionResultTable();
    EXPECT_EQ(column(decided, 1), (QStringList { "C, Ann", "A, Ann", "B, Ann", "D, Ann" }));
    EXPECT_EQ(column(decided, 0), (QStringList { "1", "2", "3", "4" }));

    // When ties for first place are allowed, the recorded play-off winner no longer counts and A
    // and C share the lead again.
    comp->setTieFirstPlaceResolution(GolfCompetition::TIE_ALLOW_TIES);
    EXPECT_EQ(column(comp->getCompetitionResultTable(), 0), (QStringList { "1", "1", "3", "4" }));
}

TEST(GolfLeagueTable, RoundWithoutACardEarnsNothing)
{
    auto comp = league({ { 3, 0 }, { 4, 4 }, { 5, 3 } });
    // With one point per place, the points depend directly on the size of the field, so a field
    // cut to the two cards of round 2 would show in the totals.
    comp->getLeagueScoringSystem()->setScoringType(GolfLeagueScoringSystem::POINT_PER_PLACE);
    GolfPlayerLeagueResultList table(*comp);
    const auto &rows = table.getResults();
    // The field stays 3 in round 2: C 1 + 3, B 2 + 2 (C has the win), A 3 + 0.
    ASSERT_EQ(rows->size(), 3);
    EXPECT_EQ(rows->get(0)->getPlayer()->getSurname(), "C");
    // Comparing floats exactly works here because small whole numbers have an exact float form.
    EXPECT_EQ(rows->get(0)->getOverallPointsTotal(), 4.0f);
    EXPECT_EQ(rows->get(1)->getPlayer()->getSurname(), "B");
    EXPECT_EQ(rows->get(1)->getOverallPointsTotal(), 4.0f);
    EXPECT_EQ(rows->get(2)->getOverallPointsTotal(), 3.0f);
    // Place 0 stands for a round without a card. The count of places greater than 0 below
    // therefore finds only the first round.
    EXPECT_EQ(rows->get(2)->getRoundFinishingPosition(2), 0);
    // 18 holes at 3 strokes.
    EXPECT_EQ(rows->get(2)->getRoundScore(1), 54);
    EXPECT_EQ(rows->get(2)->getResultsInPlace(1), 1);
    EXPECT_EQ(rows->get(2)->getResultsInPlaceGreater(0), 1);
}

TEST(GolfLeagueTable, NoRoundCountsTwice)
{
    auto comp = league({ { 3, 3 }, { 4, 4 } });
    GolfPlayerLeagueResultList table(*comp);
    // The constructor has already taken in each round, so add must refuse them all. The totals
    // stay at 10 + 10 and 8 + 8.
    for (int round = 1; round <= comp->getNoRounds(); ++round)
        EXPECT_FALSE(table.add(comp->getRoundResultsList(round)));
    EXPECT_EQ(table.size(), 2);
    EXPECT_EQ(column(table.resultTable(), 9), (QStringList { "20.0", "16.0" }));
}

TEST(GolfLeagueTable, HtmlAndXmlForms)
{
    auto comp = league({ { 3 }, { 4 } });
    // Markup in the surname shows that both output forms escape names: the angle brackets must
    // come out as entities.
    comp->getCompPlayerList()->get(0)->setSurname("<b>Ann");
    GolfPlayerLeagueResultList table(*comp);

    // The same font tag opens each cell, so it is kept here and joined into the expected pieces
    // below.
    const std::string cell = "<font face=\"Arial\" size=\"3\" color=\"#FFFFFF\">";
    const std::string html = table.resultHtmlTable().toStdString();
    const std::string head = "<table border=\"1\" width=\"330\" bgcolor=\"#004b00\"><TR  height=\"1\">"
                             "<TD width=\"31\" height=\"1\">"
        + cell + "<strong>Pos</strong></font></TD>";
    EXPECT_EQ(html.substr(0, head.size()), head);
    EXPECT_NE(html.find("<TD width=\"34\" height=\"1\">" + cell
                  + "<strong>6-10</strong></font></TD>"
                    "<TD width=\"34\" height=\"1\">"
                  + cell
                  + "<strong>Other</strong></font></TD>"
                    "<TD width=\"49\" height=\"1\">"
                  + cell + "<strong>Score</strong></font></TD></TR>"),
        std::string::npos);
    EXPECT_NE(html.find("<TR  height=\"1\"><TD width=\"31\">" + cell
                  + "1</font></TD>"
                    "<TD width=\"132\">"
                  + cell
                  + "&lt;b&gt;Ann, Ann</font></TD>"
                    "<TD width=\"34\">"
                  + cell + "1</font></TD>"),
        std::string::npos);
    EXPECT_NE(html.find("<TD width=\"49\">" + cell + "10.0</font></TD></TR>"), std::string::npos);
    // The closing text is 13 characters long: 5 for the row end and 8 for the table end.
    EXPECT_EQ(html.substr(html.size() - 13), "</TR></table>");

    const std::string xml = table.resultXML().toStdString();
    EXPECT_EQ(xml.substr(0, 60), "<RESULTTITLES><COL><TEXT>1</TEXT></COL><COL><TEXT>2</TEXT></");
    // The link is not compared in full. This check stops where it opens, and the next one starts
    // at its .xml ending.
    EXPECT_NE(xml.find("<COL><TEXT>Other</TEXT></COL></RESULTTITLES><PLAYERRESULT><POSITION>1</POSITION>"
                       "<NAME>&lt;b&gt;Ann, Ann</NAME><NAMEHREF>"),
        std::string::npos);
    EXPECT_NE(xml.find(".xml</NAMEHREF><RESULTCOLS><COL><TEXT>1</TEXT></COL><COL><TEXT>0</TEXT></COL>"),
        std::string::npos);
    EXPECT_NE(xml.find("</RESULTCOLS><TOTALPOINTS>8.0</TOTALPOINTS></PLAYERRESULT>"), std::string::npos);
}
