// A data file the reference platform wrote whose holes hold the ends of int
// (a course card's and a practice card's: holes 1 to 9 at the largest, 10 to
// 18 at the smallest; a competition card's all at the smallest). It loads as
// any other file; its cards and statistics paint, and the figures shown and
// published from it are defined: the sums end at the int range.

#include "WebFakes.h"

#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/online/WebValues.h"
#include "golf/screens/cards/CardDisplay.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/screens/courses/StandardCourseCard.h"
#include "golf/shell/GolfFile.h"
#include "golf/stats/GolfPlayerStats.h"
#include "golf/stats/StandardPlayerStats.h"
#include "golf/ui/pictures/ImageTest.h"
#include "tests/golf/stats/StandardPlayerStatsChildren.h"

#include <QImage>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

using namespace golf;

namespace extremeholestest {

constexpr int most = std::numeric_limits<int>::max();
constexpr int least = std::numeric_limits<int>::min();

// Only the yards of holes 1 and 18 are compared, which is enough to tell the cards apart: the
// competition card, all at the smallest int, already fails at hole 1.
bool atTheEnds(const GolfCardHoles &holes)
{
    return holes.getHoleYards(1) == most && holes.getHoleYards(18) == least;
}

// What a sum of the holes' own values is in whole numbers, ended at the
// int range.
int endedSum(const GolfCardHoles &holes, int first, int last, int (GolfCardHoles::*value)(int) const)
{
    // Summed in 64 bits and clamped once at the end, because clamping on the way would change the
    // result: nine holes at the largest and nine at the smallest int add to -9, while two halves
    // clamped first would give -1.
    qint64 total = 0;
    for (int hole = first; hole <= last; ++hole)
        total += (holes.*value)(hole);
    return int(std::clamp(total, qint64(least), qint64(most)));
}

// grab() runs the widget's paint code into a pixmap, so a paint that cannot cope with the figures
// fails here; show() comes first so that the widget is laid out.
QImage painted(QWidget &widget)
{
    widget.show();
    return widget.grab().toImage();
}

} // namespace extremeholestest

using namespace extremeholestest;

// Picks the two cards with the extreme holes out of the file, checks their sums, paints the panels
// that show them, and then records a web run to find the same figures in its rows.
TEST(ExtremeHoles, AFileWithHolesAtTheEndsOfIntLoadsPaintsAndPublishesDefinedSums)
{
    GolfFile file;
    const golf::GolfFileOutcome opened = file.load(QStringLiteral(FV_EXTREME_SOCIETY));
    ASSERT_TRUE(opened) << opened.detail().toStdString();
    GolfCourseCardPtr tees;
    // Neither loop stops at a match, so the last matching card wins; with no match the pointer
    // stays null and the assertions below end the test before it is dereferenced.
    for (const GolfCourseCardPtr &card : file.getCourseCardList()->items()) {
        if (atTheEnds(*card->getHoles()))
            tees = card;
    }
    GolfCardPtr played;
    for (const GolfCardPtr &card : file.getCardList()->items()) {
        if (atTheEnds(*card->getHoles()))
            played = card;
    }
    ASSERT_TRUE(tees);
    ASSERT_TRUE(played);
    ASSERT_TRUE(played->getPlayer());

    const GolfCardHoles &t = *tees->getHoles();
    const GolfCardHoles &p = *played->getHoles();
    // Expected values follow from the file's holes: nine times 2147483647 is 19327352823, which
    // ends at the largest int, nine times -2147483648 ends at the smallest, and all eighteen add
    // to -9 without clamping. Net and points sums have no fixed figure here and are recomputed by
    // endedSum() from the holes' own values.
    const struct Sum
    {
        const char *what;
        int got;
        int expected;
    } sums[] = {
        { "out yards", t.getOutYards(), most },
        { "in yards", t.getInYards(), least },
        { "yards", t.getYards(), -9 },
        { "out par", t.getOutPar(), most },
        { "in par", t.getInPar(), least },
        { "par", t.getPar(), -9 },
        { "net par", p.getNetPar(),
            int(std::clamp(qint64(-9) + p.getHandicap(), qint64(least), qint64(most))) },
        { "out score", p.getOutScore(), most },
        { "in score", p.getInScore(), least },
        { "score", p.getScore(), -9 },
        { "out net", p.getOutNetScore(), endedSum(p, 1, 9, &GolfCardHoles::getHoleNetScore) },
        { "in net", p.getInNetScore(), endedSum(p, 10, 18, &GolfCardHoles::getHoleNetScore) },
        { "net", p.getNetScore(), endedSum(p, 1, 18, &GolfCardHoles::getHoleNetScore) },
        { "points out", p.getStablefordOut(), endedSum(p, 1, 9, &GolfCardHoles::getHoleStableford) },
        { "points in", p.getStablefordIn(), endedSum(p, 10, 18, &GolfCardHoles::getHoleStableford) },
        { "points", p.getStableford(), endedSum(p, 1, 18, &GolfCardHoles::getHoleStableford) },
        { "score to par of hole 1", p.getHoleScoreToPar(1), 0 },
        { "count-back of the last 9", p.getBackNetScore(9),
            endedSum(p, 10, 18, &GolfCardHoles::getHoleNetScore) },
    };
    for (const Sum &sum : sums)
        EXPECT_EQ(sum.got, sum.expected) << sum.what;

    // The course card panel, the card and the player's statistics paint.
    StandardCourseCard coursePanel(DialogMode::View);
    coursePanel.setCard(*tees);
    EXPECT_FALSE(painted(coursePanel).isNull());
    std::unique_ptr<StandardCard> cardPanel(CardDisplay::viewPanel(nullptr, *played, file, nullptr));
    ASSERT_TRUE(cardPanel);
    EXPECT_FALSE(painted(*cardPanel).isNull());
    const auto stats = std::make_shared<const GolfPlayerStats>(played->getPlayer(), file);
    // No card may drop out of the statistics because of its figures, so the count is held against
    // the file's own list for the player.
    EXPECT_EQ(stats->getCardList().size(), file.getPlayerCards(*played->getPlayer()).size());
    StandardPlayerStats statsPanel(stats, nullptr, played->getPlayer(), 0, 0);
    for (int tab = 0; tab < platform::Children<golf::StandardPlayerStats>::getTabbedPane(statsPanel)->count();
         ++tab) {
        // A tabbed pane draws its current tab only, so each one has to be selected before the
        // grab.
        platform::Children<golf::StandardPlayerStats>::getTabbedPane(statsPanel)->setCurrentIndex(tab);
        EXPECT_FALSE(painted(statsPanel).isNull()) << tab;
    }

    // The run sends the same sums.
    webtest::RecordingProgress progress;
    webtest::RecordingStatements statements;
    webtest::RecordedRun run(file, progress, &statements);
    run.run();
    EXPECT_EQ(progress.status(), QStringLiteral("Complete (no errors)")) << progress.errors().toStdString();
    int courseCardRows = 0;
    // Column 3 at the largest int marks the extreme course card's row; its in sum and the -9
    // totals are then expected beside it.
    for (const WebRow &row : statements.rows[QStringLiteral("WEBCOURSECARDS")]) {
        if (row[3].toString() != WebValues::intText(most))
            continue;
        ++courseCardRows;
        EXPECT_EQ(row[5].toString(), WebValues::intText(least));
        EXPECT_EQ(row[7].toString(), QStringLiteral("-9"));
        EXPECT_EQ(row[8].toString(), QStringLiteral("-9"));
    }
    // Without this count the loop would pass with no matching row at all.
    EXPECT_EQ(courseCardRows, 1);
    int playedRows = 0;
    int enteredRows = 0;
    for (const WebRow &row : statements.rows[QStringLiteral("WEBPLAYERCARDS")]) {
        // Column 18 tells the two extreme cards apart: the competition card's total is eighteen
        // times the smallest int and ends there, while the practice card's is -9.
        if (row[18].toString() == WebValues::intText(least)) {
            // The competition card: its sums end at the smallest int.
            ++enteredRows;
            EXPECT_EQ(row[16].toString(), WebValues::intText(least));
            EXPECT_EQ(row[10].toString(), WebValues::intText(least));
        }
        if (row[16].toString() != WebValues::intText(most))
            continue;
        ++playedRows;
        EXPECT_EQ(row[17].toString(), WebValues::intText(least));
        EXPECT_EQ(row[18].toString(), QStringLiteral("-9"));
        EXPECT_EQ(row[21].toString(), WebValues::intText(p.getNetScore()));
    }
    EXPECT_EQ(playedRows, 1);
    EXPECT_EQ(enteredRows, 1);
    // Its competition's standings and results rows are sent.
    EXPECT_FALSE(statements.rows[QStringLiteral("WEBCOMPETITIONSTROKEPLAYROUNDRESULTS")].empty()
        && statements.rows[QStringLiteral("WEBCOMPETITIONSTABLEFORDROUNDRESULTS")].empty());
}
