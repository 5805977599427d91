// The stored forms of the record lists, handicap resets, competitions and
// match-play knock-outs against the JDK: its streams are read, checked and
// written again byte for byte; what we write the JDK reads as its own.

#include "CompetitionFixtures.h"
#include "Reference.h"
#include "StoredFormSupport.h"

#include "golf/model/Address.h"
#include "golf/model/GolfCard.h"
#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfCompetitionPlayoff.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseCarts.h"
#include "golf/model/GolfCourseClubHouse.h"
#include "golf/model/GolfCourseList.h"
#include "golf/model/GolfCoursePracticeGreen.h"
#include "golf/model/GolfCoursePracticeGround.h"
#include "golf/model/GolfCoursePro.h"
#include "golf/model/GolfCourseRange.h"
#include "golf/model/GolfCourseShop.h"
#include "golf/model/GolfHandicap.h"
#include "golf/model/GolfHandicapReset.h"
#include "golf/model/GolfHandicapResetList.h"
#include "golf/model/GolfHole.h"
#include "golf/model/GolfLeagueScoringSystem.h"
#include "golf/model/GolfLeagueScoringTableLine.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/model/GolfMatchPlayTie.h"
#include "golf/model/GolfPicture.h"
#include "golf/model/GolfPlayer.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/model/GolfSponsor.h"
#include "platform/objstream/ClassRegistry.h"
#include "platform/objstream/ObjectReader.h"
#include "platform/objstream/ObjectWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

using namespace golf;
using namespace golf::storedtest;
using platform::objstream::DescriptorMemo;
using platform::objstream::ObjectReader;
using platform::objstream::ObjectWriter;
using platform::objstream::PlatformClass;
using platform::objstream::Storable;

namespace {

// A tie flattened into plain values, so that a whole bracket can be written as a table and
// compared in one step. The defaulted comparison takes in a member added here at once, but
// valuesOf has to fill it as well.
struct TieValues
{
    int player1No, player2No, winner, upBy, holesToPlay, parent1, parent2;
    bool tieComp, leaf;
    bool operator==(const TieValues &) const = default;
};

TieValues valuesOf(const GolfMatchPlayTie &tie)
{
    // The braces fill the members by position, so their order must follow the declaration: two
    // exchanged ints would still compile.
    return { tie.getPlayer1No(), tie.getPlayer2No(), tie.getWinner(), tie.getUpBy(), tie.getHolesToPlay(),
        tie.getParent1(), tie.getParent2(), tie.getTieComplete(), tie.getLeaf() };
}

} // namespace

TEST(StoredListForm, JdkStreamsReadAndWriteAgainByteForByte)
{
    for (const char *name : { "golf-lists.ser", "golf-competitions.ser" })
        expectJdkRoundTrip(name);
}

TEST(StoredListForm, ListsKeepTheirFieldsCapacityAndSharedRecords)
{
    const Objects objects = readAll(reference::fixture(QStringLiteral("golf-lists.ser")));
    ASSERT_EQ(objects.size(), 5u);
    const auto players = as<GolfPlayerList>(objects[0]);
    const auto courses = as<GolfCourseList>(objects[1]);
    const auto courseCards = as<GolfCourseCardList>(objects[2]);
    const auto cards = as<GolfCardList>(objects[3]);
    const auto resets = as<GolfHandicapResetList>(objects[4]);
    ASSERT_TRUE(players && courses && courseCards && cards && resets);

    struct Shape
    {
        const char *list;
        int size, capacity, increment;
    };
    // Capacity is kept apart from size: 4 players sit in 7 slots and 2 course cards in 20, so a
    // storage rebuilt from its items alone would not match.
    const Shape shapes[] = { { "players", 4, 7, 0 }, { "courses", 1, 10, 0 }, { "course cards", 2, 20, 0 },
        { "cards", 2, 10, 0 }, { "resets", 1, 10, 0 } };
    // The rows stand in the order of shapes, since the loop pairs them by index.
    const int actual[][3] = { { players->size(), players->getStorage()->capacity(),
                                  players->getStorage()->getCapacityIncrement() },
        { courses->size(), courses->getStorage()->capacity(), courses->getStorage()->getCapacityIncrement() },
        { courseCards->size(), courseCards->getStorage()->capacity(),
            courseCards->getStorage()->getCapacityIncrement() },
        { cards->size(), cards->getStorage()->capacity(), cards->getStorage()->getCapacityIncrement() },
        { resets->size(), resets->getStorage()->capacity(), resets->getStorage()->getCapacityIncrement() } };
    for (std::size_t i = 0; i < std::size(shapes); ++i) {
        SCOPED_TRACE(shapes[i].list);
        EXPECT_EQ(actual[i][0], shapes[i].size);
        EXPECT_EQ(actual[i][1], shapes[i].capacity);
        EXPECT_EQ(actual[i][2], shapes[i].increment);
    }

    EXPECT_EQ(players->getName(), QStringLiteral("Players"));
    EXPECT_EQ(players->getOrder(), u'P');
    EXPECT_EQ(players->getCurrentPlayer(), players->get(1));
    EXPECT_EQ(players->get(1)->getSurname(), QStringLiteral("Cole"));
    EXPECT_TRUE(courses->getName().isEmpty() && !courses->getName().isNull());
    EXPECT_EQ(courses->getOrder(), u'C');
    ASSERT_TRUE(courses->getCurrentCourse());
    // The current course is set but is not the object in the list, so code must not assume that
    // the current record is one of the items.
    EXPECT_NE(courses->getCurrentCourse(), courses->get(0));
    EXPECT_EQ(courseCards->getCurrentCourseCard(), nullptr);
    // The item count is a field of its own, here 5 beside a size of 2, and cannot be worked out
    // from the list.
    EXPECT_EQ(cards->getItems(), 5);
    EXPECT_EQ(cards->getCurrentCard(), nullptr);

    // One player, course and course card object wherever the stream refers to it.
    const GolfCoursePtr links = courses->get(0);
    // Record i of one list belongs with record i of the next: card 1 has player 1 and course card
    // 1, while both course cards have the one course. Pointers are compared, so equal copies fail.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(courseCards->get(i)->getCourse(), links);
        EXPECT_EQ(cards->get(i)->getPlayer(), players->get(i));
        EXPECT_EQ(cards->get(i)->getCourseCard(), courseCards->get(i));
    }
    const auto reset = resets->get(0);
    EXPECT_EQ(resets->getCurrent(), reset);
    EXPECT_EQ(reset->getPlayer(), players->get(0));
    EXPECT_EQ(reset->getHandicapApplyDate(), 1265000000000LL);
    EXPECT_EQ(reset->getHandicapReset(), 12.45f);
}

// The player list is object 0 and is read first, so the competitions and the knock-out after it
// can refer back to its players. That is why most links below are compared with entries of players
// by pointer.
TEST(StoredListForm, CompetitionsShareTheSocietysPlayersAndKeepPlayoffTableAndBracket)
{
    const Objects objects = readAll(reference::fixture(QStringLiteral("golf-competitions.ser")));
    ASSERT_EQ(objects.size(), 3u);
    const auto players = as<GolfPlayerList>(objects[0]);
    const auto competitions = as<GolfCompetitionList>(objects[1]);
    const auto matchPlay = as<GolfMatchPlayCompetitionList>(objects[2]);
    ASSERT_TRUE(players && competitions && matchPlay);
    const GolfPlayerPtr ann = players->get(0);
    const GolfPlayerPtr bob = players->get(1);

    ASSERT_EQ(competitions->size(), 2);
    EXPECT_EQ(competitions->getName(), QStringLiteral("Competitions"));
    const GolfCompetitionPtr open = competitions->get(0);
    EXPECT_EQ(competitions->getCurrent(), competitions->get(1));
    EXPECT_TRUE(competitions->get(1)->isClosed());
    EXPECT_EQ(open->getName(), QStringLiteral("Spring Open"));
    EXPECT_EQ(open->getType(), GolfCompetition::STABLEFORD);
    EXPECT_EQ(open->getNoRounds(), 2);
    EXPECT_EQ(open->getHcapMultiplier(), 0.875f);
    EXPECT_EQ(open->getCompleteRounds(), 1);
    EXPECT_EQ(open->getHandicapApplied(), GolfCompetition::HCAP_APP_AFTER_ROUND);
    EXPECT_EQ(open->getTieFirstPlaceResolution(), GolfCompetition::TIE_PLAY_OFF);
    EXPECT_EQ(open->getLeagueCumulative(), GolfCompetition::LEAGUE);
    EXPECT_EQ(open->getSponsor()->getName(), QStringLiteral("Acme & Sons"));
    EXPECT_EQ(open->getTrophyPicture()->getWidth(), 2);

    // The competitors, the competition cards and the play-off hold the very
    // player objects of the society's list.
    const auto &competitors = open->getCompPlayerList()->items();
    ASSERT_EQ(competitors.size(), 3u);
    for (std::size_t i = 0; i < competitors.size(); ++i)
        EXPECT_EQ(competitors[i], players->get(int(i)));
    EXPECT_EQ(open->getCompCardsList()->get(0)->getPlayer(), ann);
    EXPECT_EQ(open->getCompCardsList()->get(3)->getPlayer(), ann);
    // Unlike a competition card, which is refused without a player, an entry of the round list may
    // have none.
    EXPECT_EQ(open->getCompRoundList()->get(0)->getPlayer(), nullptr);
    ASSERT_TRUE(open->getWinnerPlayoff());
    EXPECT_EQ(open->getSecondPlayoff(), nullptr);
    EXPECT_TRUE(open->getWinnerPlayoff()->isWinner(*bob));
    EXPECT_TRUE(open->getWinnerPlayoff()->isIncluded(*ann));
    EXPECT_FALSE(open->getWinnerPlayoff()->isIncluded(*players->get(2)));

    // The user's own league table.
    const auto &league = *open->getLeagueScoringSystem();
    EXPECT_EQ(league.getScoringType(), GolfLeagueScoringSystem::NON_STANDARD);
    EXPECT_EQ(league.getOtherScore(), 1);
    // First, last and points of a line: the second gives 7 points from 2 to 3, the third 3 points
    // from 4 to 9.
    const int lines[][3] = { { 1, 1, 12 }, { 2, 3, 7 }, { 4, 9, 3 } };
    ASSERT_EQ(league.getSystemTable().size(), 3);
    for (int i = 0; i < 3; ++i) {
        const auto &line = *league.getSystemTable().at(i);
        EXPECT_EQ(line.getFirst(), lines[i][0]);
        EXPECT_EQ(line.getLast(), lines[i][1]);
        EXPECT_EQ(line.getPoints(), lines[i][2]);
    }

    // The drawn bracket; its competitors share the society list's storage.
    ASSERT_EQ(matchPlay->size(), 1);
    const auto knockout = matchPlay->get(0);
    EXPECT_EQ(knockout->getName(), QStringLiteral("Club Knockout"));
    EXPECT_EQ(knockout->getCompetitors()->getStorage(), players->getStorage());
    EXPECT_TRUE(knockout->getCompetitionDrawn());
    EXPECT_FALSE(knockout->getCompetitionComplete());
    EXPECT_EQ(knockout->getRoundsBuilt(), 2);
    EXPECT_EQ(knockout->getRoundDrawn(), 2);
    EXPECT_EQ(knockout->getWhenDrawn(), GolfMatchPlayCompetition::ONCEATSTART);
    EXPECT_EQ(knockout->getStartDate(), 1272000000000LL);
    EXPECT_EQ(knockout->getEndDate(), 1275000000000LL);
    // The columns follow TieValues. Tie i names ties 2i + 1 and 2i + 2 as parents, so tie 0 has 1
    // and 2, while the leaf ties 1 and 2 name 3 to 6, past the end of the table. Tie 1 is complete
    // and its player 0 stands in tie 0; tie 2 is still open, and the second number of tie 0 is -1.
    const TieValues ties[] = { { 0, -1, 0, 0, 0, 1, 2, false, false }, { 0, 3, 1, 3, 2, 3, 4, true, true },
        { 2, 1, 0, 0, 0, 5, 6, false, true } };
    ASSERT_EQ(knockout->getTies()->size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(valuesOf(*knockout->getTies()->at(i)) == ties[i]) << "tie " << i;
    // An open tie is named by both players, in the order of its numbers 2 and 1.
    EXPECT_EQ(knockout->getTieName(*knockout->getTies()->at(2)), QStringLiteral("(Cy Fox or Bob Cole)"));
}

// Builds four lists whose records hang together, writes them with one writer and checks the stream
// twice: the JDK must write the same bytes again, and our reader must restore the links. The
// society goes first, so the later lists refer back to its players.
TEST(StoredListForm, WhatWeWriteTheJdkReadsAndWeReadBack)
{
    auto society = std::make_shared<GolfPlayerList>();
    auto competition = fixtures::competition(
        GolfCompetition::STROKE_PLAY, { .name = QStringLiteral("Autumn <Cup>"), .rounds = 2 });
    std::vector<GolfPlayerPtr> people;
    for (const char *surname : { "Adams", "Cole", "Fox", "Orr", "Ray" }) {
        auto p = fixtures::addPlayer(*competition, QString::fromLatin1(surname));
        society->add(p);
        people.push_back(p);
        fixtures::addCard(*competition, p, 1, fixtures::allFours());
    }
    // The play-off gets a list of its own with people 0 and 2. After reading, its entry 0 must be
    // the society's player 0 and its winner the society's player 2.
    auto tied = std::make_shared<GolfPlayerList>();
    tied->add(people[0]);
    tied->add(people[2]);
    auto playoff = std::make_shared<GolfCompetitionPlayoff>(tied);
    playoff->setWinner(people[2]);
    competition->setWinnerPlayoff(playoff);
    auto &league = *competition->getLeagueScoringSystem();
    league.setScoringType(GolfLeagueScoringSystem::NON_STANDARD);
    // The new line covers 11 to 11 for 4 points; the check after reading expects it at the end of
    // the table.
    league.insertTableLine(std::make_shared<GolfLeagueScoringTableLine>(11, 11, 4));
    auto competitions = std::make_shared<GolfCompetitionList>();
    competitions->add(competition);

    auto knockout = std::make_shared<GolfMatchPlayCompetition>();
    knockout->setName(QStringLiteral("Knockout"));
    knockout->setCompetitors(*society);
    // A fixed seed gives the same draw on each run, as the C++ standard lays down the output of
    // mt19937_64. The lambda below holds engine by reference, so no draw may happen once this
    // scope has ended.
    std::mt19937_64 engine(7);
    // Shifting by 11 leaves the upper 53 of 64 bits, as many as a double holds exactly; times
    // 2^-53 they give a number from 0 up to but not including 1. An output of 2^63 becomes 2^52
    // and then 0.5.
    knockout->setRandomSource([&engine] { return double(engine() >> 11) * 0x1.0p-53; });
    ASSERT_EQ(knockout->setTies(), GolfMatchPlayCompetition::DrawOutcome::Drawn);
    knockout->setCompetitionDrawn(true);
    auto matchPlay = std::make_shared<GolfMatchPlayCompetitionList>();
    matchPlay->add(knockout);

    auto reset = std::make_shared<GolfHandicapReset>();
    reset->setPlayer(people[1]);
    reset->setHandicapReset(9.5f);
    auto resets = std::make_shared<GolfHandicapResetList>();
    resets->add(reset);

    const QByteArray ours = writeAll({ society, competitions, matchPlay, resets });
    const auto jdk = reference::readWithJdk(ours);
    ASSERT_TRUE(jdk);
    EXPECT_EQ(jdk->written.toHex().toStdString(), ours.toHex().toStdString());
    EXPECT_TRUE(jdk->dump.contains(QStringLiteral("\"Autumn <Cup>\"")));

    const Objects back = readAll(ours);
    ASSERT_EQ(back.size(), 4u);
    const auto players = as<GolfPlayerList>(back[0]);
    const auto readCompetition = as<GolfCompetitionList>(back[1])->get(0);
    const auto readKnockout = as<GolfMatchPlayCompetitionList>(back[2])->get(0);
    const auto readReset = as<GolfHandicapResetList>(back[3])->get(0);
    EXPECT_EQ(players->getStorage()->capacity(), 10);
    EXPECT_EQ(readCompetition->getCompCardsList()->size(), 5);
    // The building loop gave person i both place i and card i, so one index serves for the two
    // lists and the society.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(readCompetition->getCompPlayerList()->get(i), players->get(i));
        EXPECT_EQ(readCompetition->getCompCardsList()->get(i)->getPlayer(), players->get(i));
    }
    EXPECT_TRUE(readCompetition->getWinnerPlayoff()->isWinner(*players->get(2)));
    EXPECT_EQ(readCompetition->getWinnerPlayoff()->getPlayoffPlayers()->get(0), players->get(0));
    const auto &table = readCompetition->getLeagueScoringSystem()->getSystemTable();
    ASSERT_EQ(table.size(), competition->getLeagueScoringSystem()->getSystemTable().size());
    EXPECT_EQ(table.at(table.size() - 1)->getFirst(), 11);
    EXPECT_EQ(readReset->getPlayer(), players->get(1));
    EXPECT_EQ(readReset->getHandicapReset(), 9.5f);

    // Five players need three rounds, as two rounds hold just 4, and that makes 1 + 2 + 4 = 7
    // ties.
    ASSERT_EQ(readKnockout->getTies()->size(), 7);
    // Compared with the knock-out still in memory, so the test need not know what was drawn.
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(valuesOf(*readKnockout->getTies()->at(i)) == valuesOf(*knockout->getTies()->at(i)))
            << "tie " << i;
    EXPECT_EQ(readKnockout->getCompetitors()->getStorage(), players->getStorage());
    EXPECT_TRUE(readKnockout->getCompetitionDrawn());
}

// A Java class without a declared serialVersionUID gets one hashed from its name, interfaces and
// members. The test asks the JDK's own tool for it, so a change to the reference class that moves
// the number shows here.
TEST(StoredListForm, PlayoffIdentifierIsTheOneSerialverDerivesFromTheClassShape)
{
    // serialver lies beside the JDK's java launcher.
    const QString java = QFileInfo(QStringLiteral(FV_JAVA_EXECUTABLE)).canonicalFilePath();
    // canonicalFilePath has followed links first: a java launcher is often a link into the JDK's
    // bin directory, and serialver need not lie beside the link.
    const QString serialver = QFileInfo(java).dir().filePath(QStringLiteral("serialver"));
    QProcess tool;
    tool.start(serialver,
        { QStringLiteral("-classpath"), QStringLiteral(FV_REFERENCE_JAR),
            QStringLiteral("golf.GolfCompetitionPlayoff") });
    // False after two minutes, and also when the tool could not be started, hence the path in the
    // message.
    ASSERT_TRUE(tool.waitForFinished(120000)) << serialver.toStdString();
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const QString out = QString::fromUtf8(tool.readAllStandardOutput());
    // The number is printed as a Java long. The group takes the sign and the digits but leaves out
    // the closing L, which toLongLong would not accept.
    const QRegularExpressionMatch match
        = QRegularExpression(QStringLiteral("serialVersionUID = (-?\\d+)L;")).match(out);
    ASSERT_TRUE(match.hasMatch()) << out.toStdString();
    EXPECT_EQ(match.captured(1).toLongLong(), GolfCompetitionPlayoff::NewFileSerialVersionUID);
}

// Patches another identifier into the JDK's stream and shows where the written one comes from.
// With the memo of the read stream, the writer repeats the patched identifier; without it, the
// same objects get the new-file identifier, and the bytes equal the unpatched stream.
TEST(StoredListForm, PlayoffKeepsTheIdentifierItsFileHeld)
{
    const QByteArray jdk = reference::fixture(QStringLiteral("golf-competitions.ser"));
    const QByteArray name("golf.GolfCompetitionPlayoff");
    // The first match is the class descriptor: field types spell the class with slashes, and later
    // objects of the class refer back to the descriptor instead of repeating it.
    const qsizetype at = jdk.indexOf(name);
    ASSERT_GT(at, 0);
    // In a class descriptor the identifier follows the name directly, as 8 bytes with the highest
    // first.
    const qsizetype uidAt = at + name.size();
    // A new file carries the identifier the JDK derives for the class.
    EXPECT_EQ(jdk.mid(uidAt, 8).toHex(), QByteArray("9dda6e083eb4c0ee"));
    // The top bit is set, so the identifier is negative as a qint64; hence the unsigned literal
    // and the cast.
    EXPECT_EQ(GolfCompetitionPlayoff::NewFileSerialVersionUID, qint64(0x9dda6e083eb4c0eeull));

    QByteArray older = jdk;
    // Eight bytes replace eight, so the rest of the stream keeps its positions.
    older.replace(uidAt, 8, QByteArray::fromHex("1122334455667788"));
    DescriptorMemo memo;
    const Objects objects = readAll(older, &memo);
    EXPECT_EQ(writeAll(objects, &memo).toHex().toStdString(), older.toHex().toStdString());
    EXPECT_EQ(writeAll(objects).toHex().toStdString(), jdk.toHex().toStdString());
}
