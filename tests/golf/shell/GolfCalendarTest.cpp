/*
 * Tests the diary that a golf file builds from its competitions, knockouts and practice cards. The
 * helpers create records with chosen dates; a test adds them to a file's lists, calls
 * refreshEntries and compares the entries with a table. The refresh is needed because the tests
 * that add records do not expect the diary to follow the lists by itself, while loading a file
 * builds it at once. Two tests look at single entries, for their time text and their comparison.
 */
#include "ShellTestSupport.h"
#include "Society.h"

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfPlayer.h"
#include "golf/shell/GolfCalendar.h"
#include "golf/shell/GolfFile.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <vector>

using golf::Diarisable;
using golf::GolfCalendar;
using golf::GolfFile;
using Entry = GolfCalendar::Entry;
using shelltest::LocaleGuard;

namespace {

// Moments in local time, as the diary shows them.
qint64 at(const QDate &day, int hour, int minute = 0)
{
    // Uses the machine's time zone, for the expected values as well as for the records, so the
    // tests do not depend on where they run.
    return QDateTime(day, QTime(hour, minute)).toMSecsSinceEpoch();
}

// The day's first moment as Qt finds it. In zones where a clock change skips midnight that is
// later than 00:00, which building the time from an hour of 0 would miss.
qint64 midnight(const QDate &day)
{
    return day.startOfDay().toMSecsSinceEpoch();
}

golf::GolfCardPtr practiceCard(const QString &first, const QString &surname, qint64 date)
{
    auto player = std::make_shared<golf::GolfPlayer>();
    player->setFirstName(first);
    player->setSurname(surname);
    auto card = std::make_shared<golf::GolfCard>();
    card->setPlayer(player);
    card->setDateTime(date);
    return card;
}

// Creates one round per date and numbers the rounds from 1 in the order given, which need not be
// the order of the dates. An empty list gives a competition with no rounds.
golf::GolfCompetitionPtr strokePlay(const QString &name, const std::vector<qint64> &roundDates)
{
    auto competition = std::make_shared<golf::GolfCompetition>();
    for (std::size_t i = 0; i < roundDates.size(); ++i) {
        auto round = std::make_shared<golf::GolfCard>();
        round->setDateTime(roundDates[i]);
        round->setRound(int(i) + 1);
        competition->getCompRoundList()->add(round);
    }
    competition->setName(name);
    return competition;
}

golf::GolfMatchPlayCompetitionPtr matchPlay(const QString &name, qint64 start, qint64 end)
{
    auto competition = std::make_shared<golf::GolfMatchPlayCompetition>();
    competition->setName(name);
    competition->setStartDate(start);
    competition->setEndDate(end);
    return competition;
}

QStringList namesOf(const std::vector<Entry> &entries)
{
    QStringList names;
    for (const Entry &entry : entries)
        names << entry.getName();
    return names;
}

QStringList namesOf(const GolfCalendar &calendar)
{
    return namesOf(calendar.getEntries().items());
}

// A record whose name and link lists fall short of its dates.
class ShortLists : public Diarisable
{
public:
    // Three dates, deliberately out of order, against one name and no links, so the second and
    // third dates have no name to go with them and none of the three has a link.
    QList<qint64> getDiaryDates() const override { return { 3, 1, 2 }; }
    QStringList getDiaryNames() const override { return { QStringLiteral("Only") }; }
    QStringList getDiaryLinks() const override { return {}; }
};

} // namespace

// An empty diary has to hold up in both states, before any refresh and after one that finds
// nothing to list, and asking it for a day must give an empty list.
TEST(GolfCalendar, AFileWithoutDatedEventsHasAnEmptyDiary)
{
    GolfFile file(QStringLiteral("Untitled1"));
    EXPECT_TRUE(file.getCalendar().getEntries().isEmpty());

    // A competition without rounds gives no dates.
    file.getCompetitionList()->add(strokePlay(QStringLiteral("Unplanned"), {}));
    file.getCalendar().refreshEntries();
    EXPECT_TRUE(file.getCalendar().getEntries().isEmpty());
    EXPECT_TRUE(file.getCalendar().getDateEntires(QDateTime::currentMSecsSinceEpoch()).empty());
}

// Compares each part of an entry with a table: date, name, link and the record it came from.
TEST(GolfCalendar, EventsComeInDateOrderWithTheirNamesLinksAndRecords)
{
    GolfFile file(QStringLiteral("Untitled1"));
    const QDate june(2024, 6, 1);
    // The later date is given first, so the helper numbers 17 June as round 1 and 10 June as round
    // 2. The diary is still expected to call 10 June "R1" and 17 June "R2": its numbers follow the
    // dates.
    const auto cup
        = strokePlay(QStringLiteral("Spring Cup"), { at(june.addDays(16), 9), at(june.addDays(9), 9) });
    const auto knockout = matchPlay(QStringLiteral("Knockout"), at(june, 10), at(june.addDays(29), 18));
    const auto card
        = practiceCard(QStringLiteral("Ann"), QStringLiteral("Archer"), at(june.addDays(4), 14, 30));
    file.getCompetitionList()->add(cup);
    file.getMatchPlayCompetitionList()->add(knockout);
    file.getCardList()->add(card);

    // Refreshing again rebuilds rather than adds.
    file.getCalendar().refreshEntries();
    file.getCalendar().refreshEntries();

    struct Case
    {
        qint64 date;
        const char *name;
        const char *link;
        std::shared_ptr<Diarisable> obj;
    };
    // A knockout gives two entries, for its start and its finish, with the same link and record. A
    // space in a competition's name becomes %20 in the link, and a practice card has no link.
    const Case cases[] = {
        { at(june, 10), "Knockout - Starts", "matchplaycompetition.php?COMPNAME=Knockout", knockout },
        { at(june.addDays(4), 14, 30), "Practice Card - Ann Archer", "", card },
        { at(june.addDays(9), 9), "Spring Cup - R1", "competitionround.php?COMPNAME=Spring%20Cup&ROUND=1",
            cup },
        { at(june.addDays(16), 9), "Spring Cup - R2", "competitionround.php?COMPNAME=Spring%20Cup&ROUND=2",
            cup },
        { at(june.addDays(29), 18), "Knockout - Finishes", "matchplaycompetition.php?COMPNAME=Knockout",
            knockout },
    };
    const auto &entries = file.getCalendar().getEntries();
    // Asserted because the loop uses one index for both the entries and the table.
    ASSERT_EQ(entries.size(), int(std::size(cases)));
    for (int i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(entries[i].getDate(), cases[i].date);
        EXPECT_EQ(entries[i].getName(), QString::fromUtf8(cases[i].name));
        EXPECT_EQ(entries[i].getLink(), QString::fromUtf8(cases[i].link));
        // Qt treats a null string as equal to an empty one, so the comparison above cannot tell
        // them apart; a missing link has to be empty, not null.
        EXPECT_FALSE(entries[i].getLink().isNull());
        // Compares pointers: the entry must lead back to the very record in the file, not to a
        // copy of it.
        EXPECT_EQ(entries[i].getObj(), cases[i].obj);
    }
}

// Fixes the order of entries that share a moment: stroke play, then match play, then practice
// cards in the order of their list. The lists are filled in the opposite order, so the result
// cannot come from the order in which the test added things.
TEST(GolfCalendar, EventsAtOneMomentListStrokePlayThenMatchPlayThenPracticeCards)
{
    GolfFile file(QStringLiteral("Untitled1"));
    const qint64 moment = at(QDate(2024, 4, 6), 10);
    QStringList expected { QStringLiteral("Practice Card - Early Bird") };
    // One hour earlier, 3,600,000 ms, so this practice card comes before the competitions: the
    // kind of record decides only between equal dates.
    file.getCardList()->add(
        practiceCard(QStringLiteral("Early"), QStringLiteral("Bird"), moment - 3'600'000));
    expected << QStringLiteral("Cup - R1") << QStringLiteral("Knockout - Starts");
    // Enough level cards that an unstable sort would shuffle them.
    for (int i = 1; i <= 20; ++i) {
        // Pads the number to two digits, "01" to "20", which gives each card a name of its own
        // that shows its place.
        const QString surname = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        file.getCardList()->add(practiceCard(QStringLiteral("Player"), surname, moment));
        expected << QStringLiteral("Practice Card - Player ") + surname;
    }
    expected << QStringLiteral("Knockout - Finishes");
    // The finish lies one day later, 86,400,000 ms, so it comes after all the cards although it is
    // from the same record as the start.
    file.getMatchPlayCompetitionList()->add(
        matchPlay(QStringLiteral("Knockout"), moment, moment + 86'400'000));
    file.getCompetitionList()->add(strokePlay(QStringLiteral("Cup"), { moment }));

    file.getCalendar().refreshEntries();
    EXPECT_EQ(namesOf(file.getCalendar()), expected);
}

// A day includes its own midnight and excludes the next one. Cards are placed one millisecond
// before and exactly on both borders, so a border moved by the smallest step would show.
TEST(GolfCalendar, ADayRunsFromItsMidnightToJustBeforeTheNext)
{
    GolfFile file(QStringLiteral("Untitled1"));
    const QDate day(2024, 3, 12);
    file.getCardList()->add(practiceCard(QStringLiteral("Day"), QStringLiteral("Before"), midnight(day) - 1));
    file.getCardList()->add(practiceCard(QStringLiteral("At"), QStringLiteral("Midnight"), midnight(day)));
    file.getCardList()->add(
        practiceCard(QStringLiteral("Last"), QStringLiteral("Moment"), midnight(day.addDays(1)) - 1));
    file.getCardList()->add(
        practiceCard(QStringLiteral("Next"), QStringLiteral("Midnight"), midnight(day.addDays(1))));
    // Starts on the day in question and ends 20 days later. Only those two dates are entries; the
    // days between list nothing for the knockout.
    file.getMatchPlayCompetitionList()->add(
        matchPlay(QStringLiteral("Knockout"), at(day, 8), at(day.addDays(20), 8)));
    file.getCompetitionList()->add(strokePlay(QStringLiteral("Cup"), { at(day, 12) }));
    file.getCalendar().refreshEntries();

    // The day's entries in order of time: midnight, 8:00, 12:00 and the last millisecond before
    // the next midnight.
    const QStringList theDay { QStringLiteral("Practice Card - At Midnight"),
        QStringLiteral("Knockout - Starts"), QStringLiteral("Cup - R1"),
        QStringLiteral("Practice Card - Last Moment") };
    struct Case
    {
        qint64 asked;
        QStringList names;
    };
    // Any moment within a day must bring up the whole day, hence the same four names for 15:00,
    // the first and the last millisecond. One step outside, only the neighbouring day's card
    // appears, and two days on there is nothing.
    const Case cases[] = {
        { at(day, 15), theDay },
        { midnight(day), theDay },
        { midnight(day.addDays(1)) - 1, theDay },
        { midnight(day) - 1, { QStringLiteral("Practice Card - Day Before") } },
        { midnight(day.addDays(1)), { QStringLiteral("Practice Card - Next Midnight") } },
        { midnight(day.addDays(2)), {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QDateTime::fromMSecsSinceEpoch(c.asked).toString(Qt::ISODateWithMs).toStdString());
        EXPECT_EQ(namesOf(file.getCalendar().getDateEntires(c.asked)), c.names);
    }
}

// A record's name and link lists may be shorter than its list of dates. Each date still gets an
// entry, and the missing texts come out empty rather than null.
TEST(GolfCalendar, ShortNameAndLinkListsGiveEmptyTexts)
{
    const GolfFile file(QStringLiteral("Untitled1"));
    GolfCalendar calendar(file);
    const auto record = std::make_shared<ShortLists>();
    // Adds the record directly, without a refresh. The entries then stand in the record's own
    // order of dates, 3, 1, 2, which is why "Only" comes first although it goes with the latest
    // date.
    calendar.addDiaryObject(record);

    const auto &entries = calendar.getEntries();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(namesOf(calendar), (QStringList { QStringLiteral("Only"), QString(), QString() }));
    for (const Entry &entry : entries) {
        EXPECT_FALSE(entry.getName().isNull());
        EXPECT_TRUE(entry.getLink().isEmpty());
        EXPECT_FALSE(entry.getLink().isNull());
        EXPECT_EQ(entry.getObj(), record);
    }
}

// A null in any of the three lists must be passed over without a crash and without an empty entry
// in its place.
TEST(GolfCalendar, MissingRecordsInTheListsAreSkipped)
{
    GolfFile file(QStringLiteral("Untitled1"));
    file.getCompetitionList()->getStorage()->add(nullptr);
    file.getMatchPlayCompetitionList()->getStorage()->add(nullptr);
    file.getCardList()->getStorage()->add(nullptr);
    // A date of 0 is a moment like any other, the start of 1970 in UTC, so this card is listed. It
    // also shows that the refresh goes on past the null before it.
    file.getCardList()->getStorage()->add(practiceCard(QStringLiteral("Ann"), QStringLiteral("Archer"), 0));

    file.getCalendar().refreshEntries();
    EXPECT_EQ(namesOf(file.getCalendar()), QStringList { QStringLiteral("Practice Card - Ann Archer") });
}

// Names must come from each card's own player, whether two cards share a player object, hold equal
// copies or have no player at all. The dates 1 to 5 alternate between the people, so a name
// carried over from the card before would show.
TEST(GolfCalendar, EachPracticeCardIsNamedForItsOwnPlayer)
{
    GolfFile file(QStringLiteral("Untitled1"));
    const auto ann = practiceCard(QStringLiteral("Ann"), QStringLiteral("Archer"), 1);
    // Her second card shares her player; a copy of him and a card without
    // a player come between.
    auto annAgain = std::make_shared<golf::GolfCard>();
    annAgain->setPlayer(ann->getPlayer());
    annAgain->setDateTime(4);
    const auto bob = practiceCard(QStringLiteral("Bob"), QStringLiteral("Brown"), 2);
    auto bobCopy = std::make_shared<golf::GolfCard>();
    // A separate player object with the same names as Bob's, so comparing player pointers would
    // not recognise the two as one person.
    bobCopy->setPlayer(std::make_shared<golf::GolfPlayer>(*bob->getPlayer()));
    bobCopy->setDateTime(5);
    auto nobody = std::make_shared<golf::GolfCard>();
    // Without a player the entry remains and its name is just "Practice Card - " with nothing
    // after it.
    nobody->setPlayer(nullptr);
    nobody->setDateTime(3);
    // Added out of date order, so the expected sequence comes from the diary's sorting.
    for (const auto &card : { annAgain, bobCopy, nobody, bob, ann })
        file.getCardList()->add(card);

    file.getCalendar().refreshEntries();
    EXPECT_EQ(namesOf(file.getCalendar()),
        (QStringList { QStringLiteral("Practice Card - Ann Archer"),
            QStringLiteral("Practice Card - Bob Brown"), QStringLiteral("Practice Card - "),
            QStringLiteral("Practice Card - Ann Archer"), QStringLiteral("Practice Card - Bob Brown") }));
    const auto &entries = file.getCalendar().getEntries();
    // The names occur twice, so only the record pointers show which card stands at which place:
    // dates 1 and 4 are Ann's, date 5 is the copy of Bob.
    EXPECT_EQ(entries[0].getObj(), ann);
    EXPECT_EQ(entries[3].getObj(), annAgain);
    EXPECT_EQ(entries[4].getObj(), bobCopy);
}

TEST(GolfCalendarEntry, TimeIsTheTwentyFourHourClockWithTheMarker)
{
    // The AM and PM markers depend on the locale, so it is fixed to British English for this test.
    const LocaleGuard english(QLocale(QLocale::English, QLocale::UnitedKingdom));
    const QDate day(2024, 3, 5);
    struct Case
    {
        int hour;
        int minute;
        const char *text;
    };
    // The hour stays on the 24-hour clock even with a marker, so 14:07 is "14:07 PM" and not "2:07
    // PM". Midnight counts as AM and noon as PM, and both numbers keep their leading zero.
    const Case cases[] = {
        { 0, 0, "00:00 AM" },
        { 9, 5, "09:05 AM" },
        { 12, 0, "12:00 PM" },
        { 14, 7, "14:07 PM" },
        { 23, 59, "23:59 PM" },
    };
    for (const Case &c : cases) {
        const Entry entry(at(day, c.hour, c.minute), QString(), QString(), nullptr);
        EXPECT_EQ(entry.getTimeString(), QString::fromUtf8(c.text));
    }
}

TEST(GolfCalendarEntry, ComparesByDateEarlierFirst)
{
    // All entries get the same name, no link and no record, so only the date can decide.
    const auto entryAt = [](qint64 date) { return Entry(date, QStringLiteral("Same"), QString(), nullptr); };
    struct Case
    {
        qint64 left;
        qint64 right;
        int sign;
    };
    // The last pair differs by 2,402,481,600,000 ms, far more than a 32-bit int holds, so a
    // difference cut down to an int could come out with the wrong sign. The pair before it has a
    // date before 1970.
    const Case cases[] = {
        { 1, 2, -1 },
        { 2, 1, 1 },
        { 5, 5, 0 },
        { -86'400'000, 0, -1 },
        { 4'102'444'800'000, 1'699'963'200'000, 1 },
    };
    for (const Case &c : cases) {
        // Only the sign of the result is checked, reduced to -1, 0 or 1, so compareTo may return
        // any magnitude.
        const int result = entryAt(c.left).compareTo(entryAt(c.right));
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.left << " against " << c.right;
    }
}

// Saves a small society, opens it in a new file object and expects the diary to be complete
// without a call to refreshEntries.
TEST(GolfCalendar, OpeningAFileRebuildsItsDiary)
{
    const shelltest::Installation install;
    const QString path = install.path(QStringLiteral("Archers.glf"));
    ASSERT_TRUE(shelltest::smallSociety(QStringLiteral("Untitled1"))->save(path));

    GolfFile opened;
    EXPECT_TRUE(opened.getCalendar().getEntries().isEmpty());
    ASSERT_TRUE(opened.load(path));

    // The expected records are taken from the opened file, since the entries must point into the
    // loaded graph and not at the society that was saved.
    const auto &cards = opened.getCardList()->getStorage()->items();
    const auto &cup = opened.getCompetitionList()->getStorage()->items().at(0);
    const auto &knockout = opened.getMatchPlayCompetitionList()->getStorage()->items().at(0);
    // Guards cards[1] in the table below.
    ASSERT_EQ(cards.size(), 2u);
    struct Case
    {
        const char *name;
        std::shared_ptr<Diarisable> obj;
    };
    const Case cases[] = {
        { "Winter Knockout - Starts", knockout },
        { "Practice Card - Ann Archer", cards[0] },
        { "Practice Card - Bob Baker", cards[1] },
        { "Spring Cup - R1", cup },
        { "Winter Knockout - Finishes", knockout },
    };
    const auto &entries = opened.getCalendar().getEntries();
    ASSERT_EQ(entries.size(), int(std::size(cases)));
    for (int i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].getName(), QString::fromUtf8(cases[i].name));
        EXPECT_EQ(entries[i].getObj(), cases[i].obj) << cases[i].name;
    }
    // The dates are compared with the loaded records' own, so the test does not repeat the dates
    // used in the small society.
    EXPECT_EQ(entries[0].getDate(), knockout->getStartDate());
    EXPECT_EQ(entries[3].getDate(), cup->getCompRoundList()->items().at(0)->getDateTime());

    // The window shows the load's diary without rebuilding it: a rebuild
    // gives the same entries.
    const std::vector<GolfCalendar::Entry> asLoaded = entries.items();
    opened.getCalendar().refreshEntries();
    const auto &rebuilt = opened.getCalendar().getEntries();
    ASSERT_EQ(rebuilt.size(), int(asLoaded.size()));
    for (int i = 0; i < rebuilt.size(); ++i) {
        EXPECT_EQ(rebuilt[i].getName(), asLoaded[std::size_t(i)].getName());
        EXPECT_EQ(rebuilt[i].getDate(), asLoaded[std::size_t(i)].getDate());
        EXPECT_EQ(rebuilt[i].getObj(), asLoaded[std::size_t(i)].getObj());
        EXPECT_EQ(rebuilt[i].getLink(), asLoaded[std::size_t(i)].getLink());
    }
}
