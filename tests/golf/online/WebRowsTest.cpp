// The web tables' rows and value forms, built from a file without a server.

#include "WebFakes.h"
#include "WebSociety.h"

#include "golf/model/DiaryLink.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/model/GolfMatchPlayTie.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/model/GolfPlayerResultList.h"
#include "golf/online/GolfNewsItem.h"
#include "golf/online/InsertStatementCreator.h"
#include "golf/online/WebCompetitionRows.h"
#include "golf/online/WebCourseRows.h"
#include "golf/online/WebSiteRows.h"
#include "golf/online/WebSqlReason.h"
#include "golf/online/WebValues.h"
#include "golf/shell/GolfFileProperties.h"

#include <QDateTime>
#include <QSqlError>
#include <QTimeZone>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace golf;

namespace {

// No time zone is given, so the parts are read as local time. The expected texts show the same
// wall clock, so they hold in whatever zone the test runs.
qint64 webLocal(int year, int month, int dayOfMonth, int hour, int minute, int second, int ms)
{
    return QDateTime(QDate(year, month, dayOfMonth), QTime(hour, minute, second, ms)).toMSecsSinceEpoch();
}

} // namespace

TEST(WebValues, TimestampsKeepTheMillisecondsWithoutTrailingZeros)
{
    // The fraction loses its trailing zeros but keeps its leading ones: 250 ms gives ".25" and 5
    // ms gives ".005". A whole second still keeps one digit, ".0".
    const struct
    {
        int ms;
        const char *text;
    } cases[] = { { 0, "2006-05-14 09:30:00.0" }, { 250, "2006-05-14 09:30:00.25" },
        { 5, "2006-05-14 09:30:00.005" }, { 123, "2006-05-14 09:30:00.123" } };
    for (const auto &c : cases)
        EXPECT_EQ(WebValues::timestamp(webLocal(2006, 5, 14, 9, 30, 0, c.ms)), QString::fromLatin1(c.text));
    // QString() compares equal to an empty text, so this accepts either a null or an empty string
    // for a missing date.
    EXPECT_EQ(WebSiteCreate::getSqlDate(std::nullopt), QString());
}

TEST(WebValues, RealsAreTheShortestTextWithADecimal)
{
    // 12.4f is not exactly 12.4 in binary, so widening it to double and printing that would show
    // extra digits. The shortest text that reads back as the same float is "12.4".
    EXPECT_EQ(WebValues::realText(12.4f), QStringLiteral("12.4"));
    // A whole number keeps ".0", so the text still reads as a real.
    EXPECT_EQ(WebValues::realText(5.0f), QStringLiteral("5.0"));
    EXPECT_EQ(WebValues::realText(-3.5f), QStringLiteral("-3.5"));
    EXPECT_EQ(WebValues::yesNo(true), QStringLiteral("true"));
}

// Widening 22.86f to double gives about 22.8600006, and a double column would store that. The
// number to bind is the double nearest to the float's shortest decimal, 22.86.
TEST(WebValues, ARealForADoubleColumnIsTheDecimalTheFloatReadsAs)
{
    const struct Case
    {
        float value;
        double bound;
    } cases[] = { { 22.86f, 22.86 }, { 1.43f, 1.43 }, { -0.7f, -0.7 }, { 5.0f, 5.0 }, { 0.0f, 0.0 },
        { 36.333332f, 36.333332 } };
    for (const Case &c : cases) {
        // The comparison is exact on purpose: a tolerance would also accept the widened float,
        // which is the value to keep out. 5.0 and 0.0 are the same in both types, so the second
        // check passes over them.
        EXPECT_EQ(WebValues::realNumber(c.value), c.bound) << c.value;
        // Not the float's own binary value, where that differs.
        if (double(c.value) != c.bound) {
            EXPECT_NE(WebValues::realNumber(c.value), double(c.value)) << c.value;
        }
    }
}

TEST(WebCompetitionRows, TieResultsNameTheMargin)
{
    // No winner has been set on this tie, which is what selects "vs" instead of a margin.
    GolfMatchPlayTie open;
    EXPECT_EQ(WebCompetitionRows::tieResult(open), QStringLiteral("vs"));
    const struct
    {
        // With holes left to play the margin has both numbers, as in 3 & 2. With none left it is
        // the lead and "UP", and a lead of zero with none left is a bye.
        int up, toPlay;
        const char *text;
    } cases[] = { { 3, 2, "beat (3 & 2)" }, { 2, 0, "beat (2 UP)" }, { 0, 0, "beat (Bye)" } };
    for (const auto &c : cases) {
        GolfMatchPlayTie tie;
        tie.setWinner(1, c.up, c.toPlay);
        EXPECT_EQ(WebCompetitionRows::tieResult(tie), QString::fromLatin1(c.text));
    }
}

TEST(WebCompetitionRows, MarginTextsForOneNoneAndSeveral)
{
    // The winner's lead d on both kinds: one, a count back, several.
    const auto ann = golf::fixtures::player(QStringLiteral("Ann"), QStringLiteral("Archer"), webtest::member);
    const auto bob = golf::fixtures::player(QStringLiteral("Bob"), QStringLiteral("Baker"), webtest::member);
    auto course = std::make_shared<GolfCourse>();
    course->setName(QStringLiteral("Ashby"));
    const struct
    {
        // Type 0 is decided on shots and type 1 on points. With 4 and 7 on the first hole the
        // totals are 72 and 75, so the margin is 3 shots. In points, 3 and 6 on a par 4 are worth
        // 3 and 0, so it is 3 points.
        int type;
        // Both score 4 on every par 4 but the first hole.
        int annFirstHole;
        int bobFirstHole;
        const char *margin;
    } cases[] = { { 0, 4, 5, " by one shot" }, { 0, 4, 4, " on a count back" }, { 0, 4, 7, " by 3 shots" },
        { 1, 4, 5, " by one point" }, { 1, 4, 4, " on a count back" }, { 1, 3, 6, " by 3 points" } };
    for (const auto &c : cases) {
        // The card is built afresh for each case and each hole is made a par 4, so the first hole
        // is the only place where the two players can differ.
        const auto tees = golf::fixtures::courseCard(course, QStringLiteral("White"), webtest::holes(18));
        for (int hole = 1; hole <= 18; ++hole)
            tees->getHoles()->setHolePar(hole, 4);
        GolfCompetition cup;
        // The name holds "&" and "#" because both have a meaning in a URL: left unescaped, the
        // first would end the query value and the second would start the fragment.
        cup.setName(QStringLiteral("Spring & Summer #2"));
        cup.setType(golf::CompType(c.type));
        // The round itself is a card without a player and with zero strokes. It goes into the
        // round list, while the players' cards go into the cards list; both carry the
        // competition's name and the round number.
        const auto round
            = golf::fixtures::card(nullptr, tees, webtest::start, { .strokes = golf::fixtures::every(0) });
        round->setCompetitionRef(cup.getName());
        round->setRound(1);
        cup.getCompRoundList()->add(round);
        for (const auto &p : { ann, bob }) {
            cup.getCompPlayerList()->add(p);
            const auto entry
                = golf::fixtures::card(p, tees, webtest::start, { .strokes = golf::fixtures::every(4) });
            // Overwrites one hole of a card that has 4 everywhere, so the difference between the
            // two first-hole scores is the whole margin.
            entry->getHoles()->setHoleScore(1, p == bob ? c.bobFirstHole : c.annFirstHole);
            entry->setCompetitionRef(cup.getName());
            entry->setRound(1);
            cup.getCompCardsList()->add(entry);
        }
        // The result may be empty, so it is asserted before it is dereferenced below.
        const auto item = WebCompetitionRows::roundNews(cup, 1, *round);
        ASSERT_TRUE(item);
        const QString margin = QString::fromLatin1(c.margin);
        EXPECT_TRUE(item->getText().endsWith(margin)) << qPrintable(item->getText());
        // On a count back the two cards are equal, so only the ending of the text is checked and
        // the winner's name is left open.
        if (c.bobFirstHole != c.annFirstHole) {
            EXPECT_EQ(item->getText(), QStringLiteral("Ann Archer beats Bob Baker") + margin);
            EXPECT_EQ(item->getHeadLine(), QStringLiteral("Ann Archer wins Round 1 of Spring & Summer #2"));
        }
        // The name comes back whole from the link.
        EXPECT_EQ(QUrlQuery(QUrl(item->getLink()).query())
                      .queryItemValue(QStringLiteral("COMPNAME"), QUrl::FullyDecoded),
            QStringLiteral("Spring & Summer #2"));
        // The link is read here by the application's own parser as well, not just by QUrlQuery as
        // above.
        EXPECT_EQ(DiaryLink::queryValue(item->getLink(), QStringLiteral("ROUND")), QStringLiteral("1"));
        EXPECT_EQ(item->getDateTime(), webtest::start);
    }
}

TEST(WebCompetitionRows, ARoundWithOneCardKeepsItsRoundRowAndResults)
{
    const auto file = webtest::society();
    std::vector<GolfNewsItem> news;
    WebPictures pictures(webtest::defaultPictures());
    // Adds up the rows by table name, since more than one batch may go to the same table. Looking
    // up a table that got no batch gives 0, so a missing table shows up as a wrong count.
    const auto count = [](const WebBatches &batches) {
        std::map<QString, std::size_t> counts;
        for (const WebBatch &batch : batches)
            counts[batch.table] += batch.rows.size();
        return counts;
    };
    auto single = count(WebCompetitionRows::strokePlay(
        *file->getCompetitionList()->getCompetition(QStringLiteral("Stableford")), webtest::start, pictures,
        news));
    EXPECT_EQ(single[QStringLiteral("WEBCOMPETITIONROUNDS")], 1u);
    EXPECT_EQ(single[QStringLiteral("WEBCOMPETITIONROUNDCARDS")], 1u);
    EXPECT_EQ(single[QStringLiteral("WEBCOMPETITIONROUNDCARDHOLES")], 18u);
    EXPECT_EQ(single[QStringLiteral("WEBCOMPETITIONSTABLEFORDROUNDRESULTS")], 1u);
    // One card has no runner-up to beat, so there is no news. The same vector goes into the next
    // call, and the count of 2 after it relies on nothing having been added here.
    EXPECT_EQ(news.size(), 0u);

    const WebBatches batches = WebCompetitionRows::strokePlay(
        *file->getCompetitionList()->getCompetition(QStringLiteral("Spring & Summer #2")), webtest::start,
        pictures, news);
    auto two = count(batches);
    EXPECT_EQ(two[QStringLiteral("WEBCOMPETITIONROUNDS")], 2u);
    // Two rounds with one card row set of 18 holes each: 2 x 18 = 36.
    EXPECT_EQ(two[QStringLiteral("WEBCOMPETITIONROUNDCARDHOLES")], 36u);
    EXPECT_GE(two[QStringLiteral("WEBCOMPETITIONSTROKEPLAYROUNDRESULTS")], 5u);
    EXPECT_EQ(news.size(), 2u);
    // The insert text names no columns, so a row must have one value for each column of its table,
    // in the table's order. A change to this width has to go together with the table.
    EXPECT_EQ(batches.front().rows.front().size(), 14);
}

TEST(WebCompetitionRows, ARoundIsNewsOnlyWhenTheFirstTwoPlayedIt)
{
    const auto ann = golf::fixtures::player(QStringLiteral("Ann"), QStringLiteral("Archer"), webtest::member);
    const auto bob = golf::fixtures::player(QStringLiteral("Bob"), QStringLiteral("Baker"), webtest::member);
    const auto cy = golf::fixtures::player(QStringLiteral("Cy"), QStringLiteral("Cole"), webtest::member);
    auto course = std::make_shared<GolfCourse>();
    course->setName(QStringLiteral("Ashby"));
    const auto tees = golf::fixtures::courseCard(course, QStringLiteral("White"), webtest::holes(18));
    const struct
    {
        const char *what;
        int type;
        std::vector<std::pair<GolfPlayerPtr, int>> cards;
        bool news;
    } cases[] = {
        { "three cards", 0, { { ann, 4 }, { bob, 5 }, { cy, 6 } }, true },
        { "two cards", 0, { { ann, 4 }, { bob, 5 } }, true },
        { "one card", 0, { { ann, 4 } }, false },
        { "no card", 0, {}, false },
        { "two stableford cards", 1, { { ann, 4 }, { cy, 5 } }, true },
        { "one stableford card", 1, { { bob, 5 } }, false },
        { "no stableford card", 1, {}, false },
    };
    for (const auto &c : cases) {
        const auto cup = webtest::competition(QStringLiteral("Cup"), c.type, tees, { c.cards });
        // Players without a card are still entered in the competition. Those already listed are
        // skipped, so nobody is entered twice.
        for (const auto &p : { ann, bob, cy }) {
            const auto &listed = cup->getCompPlayerList()->items();
            if (std::find(listed.begin(), listed.end(), p) == listed.end())
                cup->getCompPlayerList()->add(p);
        }
        // All three competitors have a result even when nobody has a card. A case without news
        // therefore can't be explained by a short results list; it depends on who has played.
        ASSERT_EQ(cup->getRoundResultsList(1)->size(), 3) << c.what;
        EXPECT_EQ(
            bool(WebCompetitionRows::roundNews(*cup, 1, *cup->getCompRoundList()->items().front())), c.news)
            << c.what;
        // The news and the counts start empty for each case, so the totals below belong to one
        // competition.
        std::vector<GolfNewsItem> news;
        WebPictures pictures(webtest::defaultPictures());
        std::map<QString, std::size_t> rows;
        for (const WebBatch &batch : WebCompetitionRows::strokePlay(*cup, webtest::start, pictures, news))
            rows[batch.table] += batch.rows.size();
        EXPECT_EQ(news.size(), c.news ? 1u : 0u) << c.what;
        // The round and its results stay, news or not: a row for each
        // competitor.
        EXPECT_EQ(rows[QStringLiteral("WEBCOMPETITIONROUNDS")], 1u) << c.what;
        // Only the table for the competition's type gets rows. The other lookup gives 0, so the
        // sum is 3 for both types.
        EXPECT_EQ(rows[QStringLiteral("WEBCOMPETITIONSTROKEPLAYROUNDRESULTS")]
                + rows[QStringLiteral("WEBCOMPETITIONSTABLEFORDROUNDRESULTS")],
            3u)
            << c.what;
    }
}

TEST(WebCompetitionRows, TheRoundCardsCourseIsTheCourseCardsCourse)
{
    auto ashby = std::make_shared<GolfCourse>();
    ashby->setName(QStringLiteral("Ashby"));
    auto renamed = std::make_shared<GolfCourse>();
    renamed->setName(QStringLiteral("Ashby Old Course"));
    const auto tees = golf::fixtures::courseCard(ashby, QStringLiteral("White"), webtest::holes(18));
    const auto ann = golf::fixtures::player(QStringLiteral("Ann"), QStringLiteral("Archer"), webtest::member);
    const auto cup = webtest::competition(QStringLiteral("Cup"), 0, tees, { { { ann, 4 } } });
    // The round now names another course than the one its tees belong to, so the two sources can
    // be told apart in the rows.
    cup->getCompRoundList()->items().front()->setCourse(*renamed);
    std::vector<GolfNewsItem> news;
    WebPictures pictures(webtest::defaultPictures());
    for (const WebBatch &batch : WebCompetitionRows::strokePlay(*cup, webtest::start, pictures, news)) {
        if (batch.table == QStringLiteral("WEBCOMPETITIONROUNDCARDS")) {
            ASSERT_EQ(batch.rows.size(), 1u);
            // The course of the round's card comes from the course card, while the round's own row
            // further down takes the course set on the round.
            EXPECT_EQ(batch.rows[0][2].toString(), QStringLiteral("Ashby"));
        }
        if (batch.table == QStringLiteral("WEBCOMPETITIONROUNDS")) {
            ASSERT_EQ(batch.rows.size(), 1u);
            EXPECT_EQ(batch.rows[0][1].toString(), QStringLiteral("Ashby Old Course"));
        }
    }
}

TEST(WebSqlReason, TheServersReasonWithoutTheDriversWords)
{
    const struct
    {
        const char *server;
        const char *driver;
        const char *reason;
    } cases[] = {
        { "Data too long for column 'INFORMATION' at row 1", "QMYSQL3: Unable to execute statement",
            "Data too long for column 'INFORMATION' at row 1" },
        { "Table 'web.WEBNEWS' doesn't exist ", "QMYSQL: Unable to prepare statement",
            "Table 'web.WEBNEWS' doesn't exist" },
        { "", "QMYSQL: Unable to execute statement", "QMYSQL: Unable to execute statement" },
    };
    for (const auto &c : cases) {
        // QSqlError takes the driver's text first and the server's second, the reverse of the
        // table above. The server's text wins and is trimmed at the end; the driver's text is used
        // only when the server gave none.
        const QSqlError error(
            QString::fromUtf8(c.driver), QString::fromUtf8(c.server), QSqlError::StatementError);
        EXPECT_EQ(WebSqlReason::of(error), QString::fromUtf8(c.reason)) << c.server;
    }
}

TEST(WebCourseRows, ANineHoleCardStillWritesEighteenHoles)
{
    const auto file = webtest::society();
    GolfCourseCardPtr found;
    for (const auto &card : file->getCourseCardList()->items()) {
        if (card->getName() == QStringLiteral("Nine"))
            found = card;
    }
    ASSERT_TRUE(found);
    const GolfCourseCard &nine = *found;
    const WebBatches batches = WebCourseRows::courseCard(nine);
    // The first batch is the card itself and the second its holes.
    ASSERT_EQ(batches.size(), 2u);
    ASSERT_EQ(batches[1].rows.size(), 18u);
    for (int hole = 1; hole <= 18; ++hole) {
        const WebRow &row = batches[1].rows[std::size_t(hole - 1)];
        EXPECT_EQ(row[2].toString(), QString::number(hole));
        // Holes 10 to 18 are still written, marked "N", so that a card has 18 hole rows whatever
        // its length.
        EXPECT_EQ(row[3].toString(), hole <= 9 ? QStringLiteral("Y") : QStringLiteral("N"));
    }
    EXPECT_EQ(batches[0].rows[0].size(), 11);
}

TEST(WebCourseRows, ACourseWithoutAWebSiteSendsTheEmptyTextAndKeepsNone)
{
    const auto file = webtest::society();
    const GolfCourse &brook = *file->getCourseList()->get(1);
    ASSERT_EQ(brook.getName(), QStringLiteral("Brook Park"));
    ASSERT_TRUE(brook.getWebsite().isNull());
    int facilities = 0;
    for (const WebBatch &batch : WebCourseRows::course(brook)) {
        if (batch.table == QStringLiteral("WEBCOURSEWEBSITE")) {
            // Qt binds a null QString as SQL NULL, but an empty one as empty text. The equality
            // check below can't tell them apart, so this one is needed too.
            EXPECT_FALSE(batch.rows[0][1].toString().isNull());
            EXPECT_EQ(batch.rows[0][1].toString(), QString());
        }
        ++facilities;
    }
    EXPECT_EQ(facilities, 6);
    // The empty text belongs to the row alone: building the rows must not change the course, which
    // still has no web site.
    EXPECT_TRUE(brook.getWebsite().isNull());
    EXPECT_EQ(WebCourseRows::course(*file->getCourseList()->get(0)).size(), 13u);
}

TEST(WebSiteRows, NewsIsTheTenNewestPastItems)
{
    std::vector<GolfNewsItem> items;
    const qint64 now = webtest::start + 100 * webtest::day;
    // 12 past items in no order, and 2 in the future.
    for (int i : { 3, 11, 0, 7, 1, 9, 2, 10, 4, 8, 5, 6 })
        items.emplace_back(webtest::start + i * webtest::day, QString(), QStringLiteral("past %1").arg(i),
            QString(), WebPicture());
    items.emplace_back(now + 1, QString(), QStringLiteral("future"), QString(), WebPicture());
    // An item dated exactly now does not count as past, so it is left out like the one a
    // millisecond later.
    items.emplace_back(now, QString(), QStringLiteral("now"), QString(), WebPicture());
    WebPictures pictures(webtest::defaultPictures());
    const WebRows rows = WebSiteRows::news(items, now, pictures);
    ASSERT_EQ(rows.size(), 10u);
    // Newest first: 12 past items are cut to 10, running from "past 11" down to "past 2", and the
    // two oldest drop out.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(rows[std::size_t(i)][1].toString(), QStringLiteral("past %1").arg(11 - i));
    // The items were given an empty picture, yet the row still carries image data that decodes to
    // 40 by 30.
    EXPECT_EQ(QImage::fromData(rows[0][4].toByteArray()).size(), QSize(40, 30));
}

TEST(WebSiteRows, PlainInformationTurnsOnlyAnglesAndLineFeedsIntoMarkup)
{
    // Angles have to be escaped before line feeds become "<br>", or the new tags would be escaped
    // as well. Ampersands and quotes stay as typed.
    const struct
    {
        QString typed;
        QString sent;
    } cases[] = {
        { QStringLiteral("Pr\u00e9sident's Cup"), QStringLiteral("Pr\u00e9sident's Cup") },
        { QStringLiteral("O'Brien & Co <Golf>"), QStringLiteral("O'Brien & Co &lt;Golf&gt;") },
        // A typed entity reaches the page as typed, so it shows as its character.
        { QStringLiteral("Tees at 9 &amp; 10\n<no> \"markup\""),
            QStringLiteral("Tees at 9 &amp; 10<br>&lt;no&gt; \"markup\"") },
        { QStringLiteral("\n\nlast"), QStringLiteral("<br><br>last") },
    };
    for (const auto &c : cases) {
        GolfFileProperties properties;
        properties.setWebSiteName(c.typed);
        properties.setWebSiteGeneralInfo(c.typed);
        properties.setInfoPlain(true);
        const WebRow row = WebSiteRows::info(properties);
        ASSERT_EQ(row.size(), 3);
        EXPECT_EQ(row[0].toString(), c.sent) << qPrintable(c.typed);
        EXPECT_EQ(row[1].toString(), c.sent) << qPrintable(c.typed);
        // Mark-up is sent as entered.
        properties.setInfoPlain(false);
        // The flag alone decides: the same text with its angles and line feeds now passes through
        // unchanged.
        EXPECT_EQ(WebSiteRows::info(properties)[1].toString(), c.typed);
    }
}

TEST(InsertStatementCreator, StatementsStayBelowTheMarkerLimitInOrder)
{
    EXPECT_EQ(InsertStatementCreator::statementText(QStringLiteral("T"), 2, 2),
        QStringLiteral("INSERT INTO T VALUES (?, ?) , (?, ?)"));
    // Each value takes one marker, and MySQL allows at most 65535 in a prepared statement. 7272 x
    // 9 = 65448 fits in one statement, while 7290 x 9 = 65610 needs two. No rows means no
    // statement at all.
    const struct
    {
        int rows;
        int columns;
        std::size_t statements;
    } cases[] = { { 7272, 9, 1 }, { 7290, 9, 2 }, { 0, 9, 0 }, { 1, 27, 1 } };
    for (const auto &c : cases) {
        const WebRows rows(std::size_t(c.rows), WebRow(c.columns, QVariant(1)));
        const auto ranges
            = InsertStatementCreator::statementRanges(rows, InsertStatementCreator::DefaultPacketBytes);
        EXPECT_EQ(ranges.size(), c.statements) << c.rows;
        int next = 0;
        for (const auto &[first, last] : ranges) {
            // A range includes its first row and excludes its last. Each must start where the one
            // before ended and the final one must end at the row count, so no row is lost,
            // repeated or moved.
            EXPECT_EQ(first, next);
            EXPECT_LT((last - first) * c.columns, InsertStatementCreator::MaxMarkers);
            next = last;
        }
        EXPECT_EQ(next, c.rows);
    }
}

TEST(InsertStatementCreator, BigPicturesAreSplitBelowThePacket)
{
    // Two of these pictures make 600 KiB, more than the 512 KiB that a 1 MiB packet leaves for a
    // statement.
    const WebRow row { QStringLiteral("name"), QByteArray(300 * 1024, 'x') };
    const WebRows rows(10, row);
    const auto ranges = InsertStatementCreator::statementRanges(rows, 1024 * 1024);
    // Half a MiB a statement: one picture each.
    EXPECT_EQ(ranges.size(), 10u);
    // Half of 64 MiB is far above the roughly 3000 KiB of all ten rows, so they go in one
    // statement.
    EXPECT_EQ(InsertStatementCreator::statementRanges(rows, 64 * 1024 * 1024).size(), 1u);
}
