/*
 * Prints competitions through CompetitionResultPages and inspects the widgets it returns. A test
 * makes a competition, describes what to print in a GolfCompetitionPrintObject, then asks plan()
 * for the page count and page() for single pages, numbered from 1 and null outside the plan.
 * cellTexts() lists a page's cells in the order they are found, header first, and their texts
 * begin with a padding space that the expected values repeat.
 */
#include "CompetitionFixtures.h"

#include "golf/print/CompetitionResultPages.h"
#include "golf/print/PrintTableCell.h"

#include <QLabel>

#include <gtest/gtest.h>

using golf::CompetitionPrintPlan;
using golf::CompetitionResultPages;
using golf::GolfCompetitionPrintObject;
using golf::PrintTableCell;

namespace {

// A two-round stroke-play competition of `players` competitors with round 1 played.
fixtures::GolfCompetitionPtr cup(int players)
{
    // No name is given, so the name looked for on the printed page is the fixture's default.
    auto competition = fixtures::competition(fixtures::GolfCompetition::STROKE_PLAY, { .rounds = 2 });
    competition->setLeagueCumulative(fixtures::GolfCompetition::CUMULATIVE);
    for (int i = 0; i < players; ++i) {
        // Pads the number to two digits: 7 becomes "Player 07".
        const auto p
            = fixtures::addPlayer(*competition, QStringLiteral("Player %1").arg(i, 2, 10, QLatin1Char('0')));
        // Strokes per hole cycle through 4, 5 and 6, so the standings hold differing totals as
        // well as ties.
        fixtures::addCard(*competition, p, 1, fixtures::every(4 + i % 3));
    }
    // Marks round 1 complete even for zero players, leaving competitors as the one thing such a
    // cup lacks.
    competition->setCompleteRounds(1);
    return competition;
}

QStringList cellTexts(QWidget *page)
{
    QStringList texts;
    // The search is recursive, so cells nested in an inner panel are found too.
    for (auto *cell : page->findChildren<PrintTableCell *>())
        texts << cell->text();
    return texts;
}

} // namespace

TEST(CompetitionResultPages, FiveCompetitorsWithStandingsAndTwoRoundsOfCardsMakeSevenPages)
{
    const CompetitionResultPages pages(cup(5));
    const GolfCompetitionPrintObject selection(true, { false, false }, { true, true });
    const auto plan = pages.plan(selection);
    EXPECT_EQ(plan.totalPages(), 7);
    EXPECT_EQ(plan.resultPageCount(), 1);

    const auto standings = pages.page(selection, 1);
    ASSERT_NE(standings, nullptr);
    const QStringList texts = cellTexts(standings.get());
    EXPECT_EQ(texts.mid(0, 3),
        (QStringList { QStringLiteral(" Pos"), QStringLiteral(" Player Name"), QStringLiteral(" Rounds") }));
    EXPECT_TRUE(texts.contains(QStringLiteral(" Player 00, Ann")));
    // The table leaves the top 130 units for the details.
    const auto cells = standings->findChildren<PrintTableCell *>();
    EXPECT_EQ(cells.first()->geometry().y(), 130);
    bool named = false;
    // The label is looked for by its text, so its place among the details does not matter.
    for (auto *label : standings->findChildren<QLabel *>())
        named |= label->text() == QStringLiteral("Spring Cup");
    EXPECT_TRUE(named);

    const auto cards = pages.page(selection, 2);
    ASSERT_NE(cards, nullptr);
    // Card pages go without a banner, which gives them 960 units of height where a page with one
    // has 930.
    EXPECT_EQ(cards->height(), 960);
    EXPECT_EQ(pages.page(selection, 8), nullptr);
}

TEST(CompetitionResultPages, ALongStandingsTableRunsOverPagesWithItsHeaderRepeated)
{
    const CompetitionResultPages pages(cup(60));
    const GolfCompetitionPrintObject selection(true, { true, false }, { false, false });
    const auto plan = pages.plan(selection);
    // 42 rows a page below the free top: standings 2 pages, round 1 two more.
    ASSERT_EQ(plan.totalPages(), 4);
    EXPECT_EQ(plan.page(3)->kind, CompetitionPrintPlan::Kind::RoundResult);
    // Sixty rows split into 42 and 18, so this page holds the last 18 under a header at the same
    // height as on page 1.
    const auto second = pages.page(selection, 2);
    const QStringList texts = cellTexts(second.get());
    EXPECT_EQ(texts.first(), QStringLiteral(" Pos"));
    EXPECT_EQ(second->findChildren<PrintTableCell *>().first()->geometry().y(), 130);
    // Captions use the numbering of the plan: 0 for the standings, then the round.
    EXPECT_EQ(pages.caption(0), QStringLiteral("Overall Standings"));
    EXPECT_EQ(pages.caption(1), QStringLiteral("Round 1 Result"));
}

TEST(CompetitionResultPages, ALeagueTotalOfThirdsIsPrintedWithTwoDecimals)
{
    const CompetitionResultPages pages(fixtures::leagueWithAThirdPoint());
    const GolfCompetitionPrintObject selection(
        true, { false, false, false, false }, { false, false, false, false });
    const auto standings = pages.page(selection, 1);
    ASSERT_NE(standings, nullptr);
    QStringList texts;
    // Trimmed because the list comparison below matches whole texts, padding included.
    for (const QString &text : cellTexts(standings.get()))
        texts << text.trimmed();
    EXPECT_TRUE(texts.contains(QStringLiteral("30.33"))) << texts.join(QLatin1Char('|')).toStdString();
    // Searches the joined text, so a longer fraction inside a larger cell text would be caught as
    // well.
    EXPECT_FALSE(texts.join(QLatin1Char('|')).contains(QStringLiteral("30.333")));
}

TEST(CompetitionResultPages, ACompetitionWithoutCompetitorsHasNoPages)
{
    const CompetitionResultPages pages(cup(0));
    const GolfCompetitionPrintObject everything(true, { true, true }, { true, true });
    // Everything is selected, so the missing competitors alone account for the empty plan.
    EXPECT_EQ(pages.plan(everything).totalPages(), 0);
    EXPECT_EQ(pages.page(everything, 1), nullptr);
}

// A long name takes the room the page leaves the name column and wraps
// beyond it: every printed cell holds its whole value.
TEST(CompetitionResultPages, LongNamesPrintWholeInAWiderNameColumn)
{
    auto competition = cup(3);
    const auto p
        = fixtures::addPlayer(*competition, QStringLiteral("Maximilian-Alexander Fotheringham-Smythe"));
    fixtures::addCard(*competition, p, 1, fixtures::every(5));
    const auto q = fixtures::addPlayer(*competition,
        QStringLiteral("Maximilian-Alexander Fotheringham-Smythe-Worthington-Featherstonehaugh"));
    fixtures::addCard(*competition, q, 1, fixtures::every(6));
    const CompetitionResultPages pages(competition);
    const GolfCompetitionPrintObject selection(true, { true, false }, { false, false });
    // Five players fit on one page, so page 1 is the standings and page 2 the result of round 1.
    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        const auto standings = pages.page(selection, page);
        ASSERT_NE(standings, nullptr);
        int longNames = 0;
        int right = 0;
        for (const PrintTableCell *cell : standings->findChildren<PrintTableCell *>()) {
            // Drops the padding space, which the shown lines leave out. An ellipsis or a lost
            // character would make the two differ.
            EXPECT_EQ(cell->shownLines().join(QString()), cell->text().mid(1));
            // Adds 1 for a matching cell; the total of 2 below means one cell per long-named
            // player.
            longNames += cell->text().contains(QStringLiteral("Fotheringham"));
            right = std::max(right, cell->geometry().right());
            if (cell->text() == QStringLiteral(" Player Name"))
                EXPECT_GT(cell->width(), 200);
        }
        EXPECT_EQ(longNames, 2);
        // The page is 644 units wide and right() is the last unit inside a cell, so 643 is the
        // largest value that passes.
        EXPECT_LT(right, 644);
    }
}
