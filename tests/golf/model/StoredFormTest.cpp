// The records' stored forms against the JDK: streams its reference classes
// wrote are read, compared and written again byte for byte, and what we
// write is read back by the JDK.

#include "Reference.h"
#include "StoredFormSupport.h"

#include "golf/model/Address.h"
#include "golf/model/GolfCard.h"
#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCompetitionPlayoff.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfHandicap.h"
#include "golf/model/GolfHole.h"
#include "golf/model/GolfPicture.h"
#include "golf/model/GolfPlayer.h"
#include "golf/model/GolfSponsor.h"
#include "platform/objstream/ClassRegistry.h"
#include "platform/objstream/ObjectReader.h"
#include "platform/objstream/ObjectWriter.h"
#include "platform/objstream/StreamError.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace golf;
using namespace golf::storedtest;
using platform::objstream::ObjectReader;
using platform::objstream::ObjectWriter;
using platform::objstream::PlatformClass;
using platform::objstream::Storable;

namespace {

// The texts of the JDK fixtures, as UTF-16.
const QString golfer = QString::fromUcs4(U"\U0001F3CC");
// The NUL is joined on as a QChar, which keeps it inside a text of three units. The JDK's modified
// UTF-8 writes U+0000 as the two bytes C0 80 and a character beyond U+FFFF, such as golfer, as two
// surrogates of three bytes each, so both texts try places where it parts from plain UTF-8.
const QString withNul = QString(QStringLiteral("a")) + QChar(u'\0') + QStringLiteral("b");

// Checks the address that the course and the player fixtures both hold. It uses EXPECT alone, so
// one wrong line does not hide the rest; the caller must first make sure that there is an address.
void expectFixtureAddress(const Address &address)
{
    EXPECT_EQ(address.getAddress(1), QString::fromUtf8("1 Rue de l'\u00c9glise"));
    EXPECT_TRUE(address.getAddress(2).isEmpty());
    // QString compares null and empty as equal, so isNull has to tell the two apart. The stream
    // does: one is a null reference, the other a string of length 0.
    EXPECT_FALSE(address.getAddress(2).isNull());
    EXPECT_TRUE(address.getAddress(3).isNull());
    EXPECT_EQ(address.getAddress(4), QString::fromUtf8("Stra\u00dfe ") + golfer);
    EXPECT_EQ(address.getPC(), withNul);
    EXPECT_EQ(address.getPC().size(), 3);
    EXPECT_EQ(address.getTelephone(), QStringLiteral("+33 1 23"));
    EXPECT_EQ(address.getEmail(), QStringLiteral("pro@example.org"));
}

} // namespace

// The helper fails with ASSERT, which returns from the helper alone, so the loop still goes on to
// the next file after a bad one.
TEST(StoredForm, JdkStreamsReadAndWriteAgainByteForByte)
{
    for (const char *name : { "golf-courses.ser", "golf-cards.ser", "golf-sponsors.ser" })
        expectJdkRoundTrip(name);
}

// The stream holds the full course at 0, its three cards at 1 to 3, and a sparse course and card
// at 4 and 5, which AbsentFieldsReadAsNone reads. The checks index into the vector, so a wrong
// count has to stop the test.
TEST(StoredForm, CourseCardsShareTheirCourseAndKeepTheirHoles)
{
    const Objects objects = readAll(reference::fixture(QStringLiteral("golf-courses.ser")));
    ASSERT_EQ(objects.size(), 6u);
    const auto course = as<GolfCourse>(objects[0]);
    ASSERT_TRUE(course);
    EXPECT_EQ(course->getName(), QString::fromUtf8("Ch\u00e2teau Links"));
    EXPECT_EQ(course->getWebsite(), QString::fromUtf8("www.example.org/\u00e9"));
    ASSERT_TRUE(course->getCourseAddress());
    expectFixtureAddress(*course->getCourseAddress());
    ASSERT_TRUE(course->getRange());
    EXPECT_EQ(course->getRange()->getBays(), 24);
    EXPECT_EQ(course->getRange()->getPrice(), -2.75f);
    EXPECT_EQ(course->getRange()->getBalls(), 50);
    ASSERT_TRUE(course->getClubHouse());
    EXPECT_TRUE(course->getClubHouse()->getBar());
    EXPECT_FALSE(course->getClubHouse()->getFood());
    EXPECT_TRUE(course->getClubHouse()->getChanging());
    EXPECT_TRUE(course->getPracticeGround() && course->getShop() && course->getCarts()
        && course->getPracticeGreen() && course->getPro());
    EXPECT_EQ(course->getLatitude(), 51.4778f);
    EXPECT_EQ(course->getLongitude(), -0.0014f);
    EXPECT_EQ(course->getInetCourseNo(), 4711);
    EXPECT_TRUE(course->hasBeenUploaded());
    EXPECT_FALSE(course->getSyncFromInternet());
    EXPECT_TRUE(course->getSyncCardsFromInternet());

    struct Case
    {
        const char *name;
        int offset;
    };
    // The offset shifts the expected values from card to card, so that data read into the wrong
    // card shows. Yellow, with offset 1, expects SSS 71, course index -0.5, slope 114 and handicap
    // -1.
    const Case cases[] = { { "White", 0 }, { "Yellow", 1 }, { "Red \u00e9", 2 } };
    for (int i = 0; i < 3; ++i) {
        const Case &c = cases[i];
        SCOPED_TRACE(c.name);
        const auto card = as<GolfCourseCard>(objects[std::size_t(i) + 1]);
        ASSERT_TRUE(card);
        // Compares pointers: the card has to hold the very course read at 0, not an equal copy.
        EXPECT_EQ(card->getCourse(), course);
        EXPECT_EQ(card->getName(), QString::fromUtf8(c.name));
        EXPECT_EQ(card->getSSS(), 70 + c.offset);
        EXPECT_EQ(card->getCourseIndex(), -1.5f + float(c.offset));
        EXPECT_EQ(card->getSlope(), 113 + c.offset);
        EXPECT_EQ(card->getColor(), c.offset);
        EXPECT_EQ(card->getInetNo(), 900 + c.offset);
        EXPECT_EQ(card->hasBeenUploaded(), c.offset == 1);
        EXPECT_EQ(card->isDefaultCard(), c.offset == 0);
        const auto &holes = card->getHoles();
        ASSERT_TRUE(holes);
        EXPECT_EQ(holes->getHandicap(), -2 + c.offset);
        for (int h = 1; h <= 18; ++h) {
            SCOPED_TRACE(h);
            // The plus binds more tightly than the conditional, so the suffix belongs to the named
            // holes, and holes 5, 10 and 15 stay null on all three cards.
            const QString name = h % 5 == 0 ? QString()
                                            : QStringLiteral("Hole %1").arg(h)
                    + (c.offset > 0 ? QString::fromUtf8(" \u00df") : QString(""));
            EXPECT_EQ(holes->getHoleName(h), name);
            EXPECT_EQ(holes->getHoleName(h).isNull(), h % 5 == 0);
            EXPECT_EQ(holes->getHoleSI(h), h);
            EXPECT_EQ(holes->getHoleEnabled(h), h != 4);
            EXPECT_EQ(holes->getHoleIncluded(h), h != 9);
            // A hole that does not count reads as 0 whatever it holds.
            if (h != 4 && h != 9) {
                // Hole 18 of the red card expects par 3, 100 + 306 + 2 = 408 yards, score 4, net 3
                // and stableford 2. Hole 7 expects score 0 and net -1, so a negative value must
                // come through as well.
                EXPECT_EQ(holes->getHolePar(h), 3 + h % 3);
                EXPECT_EQ(holes->getHoleYards(h), 100 + 17 * h + c.offset);
                EXPECT_EQ(holes->getHoleScore(h), h % 7);
                EXPECT_EQ(holes->getHoleNetScore(h), h % 7 - 1);
                EXPECT_EQ(holes->getHoleStableford(h), h % 4);
            }
        }
    }
}

// Reads the sparse objects of the three fixtures. Null texts must stay null and null references
// become empty pointers or optionals, while plain numbers keep what was stored, such as slope -1.
TEST(StoredForm, AbsentFieldsReadAsNone)
{
    const Objects objects = readAll(reference::fixture(QStringLiteral("golf-courses.ser")));
    ASSERT_EQ(objects.size(), 6u);
    const auto course = as<GolfCourse>(objects[4]);
    ASSERT_TRUE(course);
    EXPECT_TRUE(course->getName().isNull());
    EXPECT_TRUE(course->getWebsite().isNull());
    EXPECT_FALSE(course->getCourseAddress());
    EXPECT_FALSE(course->getRange() || course->getPracticeGround() || course->getClubHouse()
        || course->getShop() || course->getCarts() || course->getPracticeGreen() || course->getPro());
    const auto card = as<GolfCourseCard>(objects[5]);
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->getCourse());
    // The course may be absent but the holes may not: a course card without them is refused on
    // read, as the damaged streams show.
    EXPECT_TRUE(card->getHoles());
    EXPECT_TRUE(card->getName().isNull());
    EXPECT_EQ(card->getSlope(), -1);

    const Objects players = readAll(reference::fixture(QStringLiteral("golf-cards.ser")));
    ASSERT_EQ(players.size(), 4u);
    const auto player = as<GolfPlayer>(players[3]);
    ASSERT_TRUE(player);
    EXPECT_TRUE(player->getSurname().isNull());
    EXPECT_TRUE(player->getFirstName().isNull());
    EXPECT_FALSE(player->getPlayerAddress());
    EXPECT_FALSE(player->getHandicapDate());
    EXPECT_FALSE(player->getPhotoPixels());
    EXPECT_EQ(player->getInitialHcap(), 27.9f);
    EXPECT_EQ(player->getPlaying(), GolfPlayer::NON_PLAYER);
    EXPECT_FALSE(player->get3CardRule());
    const auto bare = as<GolfCard>(players[2]);
    ASSERT_TRUE(bare);
    // A card must have a course, a course card and a handicap snapshot even when they are blank,
    // so this one holds a nameless course, a course card of no course and a handicap of 0.
    ASSERT_TRUE(bare->getCourse() && bare->getCourseCard() && bare->getHandicapSnapshot());
    EXPECT_TRUE(bare->getCourse()->getName().isNull());
    EXPECT_FALSE(bare->getCourseCard()->getCourse());
    EXPECT_EQ(bare->getHandicapSnapshot()->getExactHandicap(), 0.0f);
    EXPECT_TRUE(bare->getCompetitionRef().isNull());

    const Objects sponsors = readAll(reference::fixture(QStringLiteral("golf-sponsors.ser")));
    ASSERT_EQ(sponsors.size(), 3u);
    const auto sponsor = as<GolfSponsor>(sponsors[1]);
    ASSERT_TRUE(sponsor);
    EXPECT_TRUE(sponsor->getName().isNull() && sponsor->getWebsite().isNull() && sponsor->getEmail().isNull()
        && sponsor->getTelephone().isNull());
    EXPECT_FALSE(sponsor->getPicture());
    const auto picture = as<GolfPicture>(sponsors[2]);
    ASSERT_TRUE(picture);
    EXPECT_FALSE(picture->hasPhoto());
}

TEST(StoredForm, CardsShareTheirPlayerWithItsPhoto)
{
    const Objects objects = readAll(reference::fixture(QStringLiteral("golf-cards.ser")));
    ASSERT_EQ(objects.size(), 4u);
    const auto player = as<GolfPlayer>(objects[0]);
    const auto full = as<GolfCard>(objects[1]);
    const auto bare = as<GolfCard>(objects[2]);
    ASSERT_TRUE(player && full && bare);
    // Both cards refer back to the player at 0, so the reader must hand out the object it has
    // already made.
    EXPECT_EQ(full->getPlayer(), player);
    EXPECT_EQ(bare->getPlayer(), player);

    EXPECT_EQ(player->getSurname(), QString::fromUtf8("M\u00fcller"));
    EXPECT_EQ(player->getFirstName(), QString::fromUtf8("Jos\u00e9 ") + golfer);
    ASSERT_TRUE(player->getPlayerAddress());
    expectFixtureAddress(*player->getPlayerAddress());
    EXPECT_EQ(player->getInitialHcap(), -3.4f);
    // A date below zero is a real value; absence is the empty optional, as the sparse player
    // shows.
    EXPECT_EQ(player->getHandicapDate(), std::optional<qint64>(-86400000));
    EXPECT_EQ(player->getSex(), GolfPlayer::FEMALE);
    EXPECT_TRUE(player->get3CardRule());
    const auto &photo = player->getPhotoPixels();
    ASSERT_TRUE(photo);
    ASSERT_EQ(photo->size(), std::size_t(GolfPlayer::imageWidth * GolfPlayer::imageHeight));
    // The expected pixel is a product taken modulo 2^32 in unsigned arithmetic, where overflow is
    // defined, and then read as signed: pixel 1 is -1640531535 and pixel 2 is 1013904226.
    // Neighbours differ widely, so a shifted array is found. ASSERT stops at the first wrong pixel
    // instead of reporting up to 8300.
    for (std::size_t i = 0; i < photo->size(); ++i)
        ASSERT_EQ((*photo)[i], qint32(quint32(i) * quint32(-1640531535))) << "pixel " << i;

    ASSERT_TRUE(full->getCourse() && full->getCourseCard());
    EXPECT_EQ(full->getCourseCard()->getCourse(), full->getCourse());
    EXPECT_EQ(full->getCompetitionRef(), QString::fromUtf8("Spring Medal \u00e9"));
    const auto &handicap = full->getHandicapSnapshot();
    ASSERT_TRUE(handicap);
    EXPECT_EQ(handicap->getExactHandicap(), -2.5f);
    EXPECT_EQ(handicap->getExactHighest(), 12.3f);
    EXPECT_EQ(handicap->getExactLowest(), -4.75f);
    EXPECT_EQ(full->getHandicap(), -3);
    EXPECT_EQ(full->getRound(), 2);
    EXPECT_EQ(full->getDateTime(), 1262347200000);
    // The two cards are opposites here: this one has no apply date and a true flag, the bare one a
    // date and a false flag. Values left at a default would fail on one of them.
    EXPECT_FALSE(full->getApplyHandicapDate());
    EXPECT_TRUE(full->getHandicapFrom());
    EXPECT_EQ(bare->getDateTime(), -1);
    EXPECT_EQ(bare->getApplyHandicapDate(), std::optional<qint64>(1262347200000));
    EXPECT_FALSE(bare->getHandicapFrom());
}

TEST(StoredForm, SponsorKeepsItsPicture)
{
    const Objects objects = readAll(reference::fixture(QStringLiteral("golf-sponsors.ser")));
    ASSERT_EQ(objects.size(), 3u);
    const auto sponsor = as<GolfSponsor>(objects[0]);
    ASSERT_TRUE(sponsor);
    EXPECT_EQ(sponsor->getName(), QString::fromUtf8("Caf\u00e9 \u00df"));
    EXPECT_EQ(sponsor->getWebsite(), QStringLiteral("it's \"here\""));
    EXPECT_TRUE(sponsor->getEmail().isEmpty() && !sponsor->getEmail().isNull());
    EXPECT_EQ(sponsor->getTelephone(), QString::fromUcs4(U"\U0001F600"));
    const auto &picture = sponsor->getPicture();
    ASSERT_TRUE(picture && picture->getPhoto());
    EXPECT_EQ(picture->getWidth(), 3);
    EXPECT_EQ(picture->getHeight(), 2);
    // Six values for 3 x 2 pixels, with the sign bit and the upper byte in different states:
    // 0x80000000 is the smallest qint32, and -16777216 has the bits 0xff000000.
    const GolfPicture::Pixels expected { 0, -1, 0x00ffffff, qint32(0x80000000u), 7, -16777216 };
    EXPECT_EQ(*picture->getPhoto(), expected);
}

// Builds a graph in which three course cards share one course and two cards one player, and lets
// the JDK read it and write it again. Sharing survives because one writer handles the whole graph
// and stores a second meeting with an object as a reference back to the first.
TEST(StoredForm, GraphBuiltHereKeepsItsSharingInTheJdk)
{
    auto course = std::make_shared<GolfCourse>();
    course->setName(QString::fromUtf8("Gro\u00df ") + golfer);
    course->setLatitude(-33.25f);
    course->setRange(std::make_shared<GolfCourseRange>());
    // The course goes in first and so gets number 1 in the JDK's dump, which the counts below rely
    // on.
    Objects objects { course };
    for (const char *name : { "White", "Yellow", "Red" }) {
        auto card = std::make_shared<GolfCourseCard>();
        card->setName(QString::fromLatin1(name));
        card->setCourse(course);
        objects.push_back(card);
    }
    auto player = std::make_shared<GolfPlayer>();
    player->setSurname(withNul);
    // The photo needs exactly imageWidth * imageHeight pixels, or reading it back would be
    // refused.
    player->setPhotoPixels(std::make_shared<const GolfPlayer::PhotoPixels>(
        std::size_t(GolfPlayer::imageWidth * GolfPlayer::imageHeight), -7));
    for (int round = 1; round <= 2; ++round) {
        auto card = std::make_shared<GolfCard>();
        card->setPlayer(player);
        card->setRound(round);
        card->setApplyHandicapDate(std::nullopt);
        objects.push_back(card);
    }

    const QByteArray ours = writeAll(objects);
    const auto jdk = reference::readWithJdk(ours);
    ASSERT_TRUE(jdk);
    EXPECT_EQ(jdk->written.toHex().toStdString(), ours.toHex().toStdString());
    // One course and one player: the cards refer back to them.
    EXPECT_EQ(jdk->dump.count(QStringLiteral("golf.GolfCourse#1{")), 1);
    EXPECT_EQ(jdk->dump.count(QStringLiteral("Course=@1")), 3);
    // The # after the class name matters in these searches: without it, golf.GolfCourseCard would
    // count as a course and golf.GolfPlayerList as a player.
    EXPECT_EQ(jdk->dump.count(QStringLiteral("golf.GolfPlayer#")), 1);

    const Objects again = readAll(ours);
    ASSERT_EQ(again.size(), objects.size());
    for (std::size_t i = 1; i <= 3; ++i)
        EXPECT_EQ(as<GolfCourseCard>(again[i])->getCourse(), again[0]);
    const auto first = as<GolfCard>(again[4]);
    const auto second = as<GolfCard>(again[5]);
    ASSERT_TRUE(first && second);
    // The player is no top-level object here, so the two cards are compared with each other. Its
    // pixels are compared by content, since player is the object from before writing.
    EXPECT_EQ(first->getPlayer(), second->getPlayer());
    EXPECT_EQ(first->getPlayer()->getSurname(), withNul);
    EXPECT_EQ(*first->getPlayer()->getPhotoPixels(), *player->getPhotoPixels());
    EXPECT_EQ(as<GolfCourse>(again[0])->getName(), course->getName());
}

// Each name opens a damaged fixture, holes-17 being damaged-holes-17.ser, and reading it has to
// throw a StreamError whose message begins with the given problem. The photo case shows the
// arithmetic: 83 x 100 makes 8300 pixels, and 8217 is one row of 83 short.
TEST(StoredForm, RecordsOfShapesNoFileHoldsAreRefusedWithTheReason)
{
    struct Case
    {
        const char *stream;
        const char *problem;
    };
    const Case cases[] = {
        { "holes-17", "a card with 17 holes, 18 expected" },
        { "holes-19", "a card with 19 holes, 18 expected" },
        { "hole-missing", "a card with no hole 5" },
        { "course-card-holes", "a course card with no holes" },
        { "card-course", "a card with no course" },
        { "card-course-card", "a card with no course card" },
        { "card-handicap", "a card with no handicap snapshot" },
        { "photo", "a player's photo of 8217 pixels, 83 x 100 expected" },
        { "picture", "a picture of 5 pixels, 3 x 2 expected" },
        { "address", "an address of 3 lines, 4 expected" },
        { "player-list", "a player list with no list of players" },
        { "card-list", "a card list with no card 2" },
        { "competition-rounds", "a competition with no round list" },
        { "competition-league", "a competition with no league table" },
        { "competition-card-player", "a competition card with no player" },
        { "playoff", "a play-off with no player list" },
        { "league", "a league table with no line 2" },
        { "match-play", "a match-play competition with no tie 2" },
        { "match-play-rounds", "a match-play competition of 32 rounds" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stream);
        const QByteArray stream
            = reference::fixture(QStringLiteral("damaged-%1.ser").arg(QLatin1String(c.stream)));
        // An empty fixture ends the test here, so that it is not taken for a stream the reader
        // judged.
        ASSERT_FALSE(stream.isEmpty());
        try {
            readAll(stream);
            ADD_FAILURE() << "read without complaint";
        } catch (const platform::objstream::StreamError &e) {
            // Comparing the start alone leaves room for further detail after the reason.
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(c.problem))) << e.message().toStdString();
        }
    }
}

// The other side of the checks above: a record straight from create, with nothing read into it,
// must pass checkRead. A constructor that left out something the checks demand, such as the holes
// of a course card, would show up here under its class name.
TEST(StoredForm, NewRecordsPassTheChecksOnRead)
{
    for (const char *name :
        { "golf.Address", "golf.GolfPlayer", "golf.GolfPicture", "golf.GolfCardHoles", "golf.GolfCourseCard",
            "golf.GolfCard", "golf.GolfCompetition", "golf.GolfCompetitionPlayoff",
            "golf.GolfLeagueScoringSystem", "golf.GolfMatchPlayCompetition", "golf.GolfPlayerList",
            "golf.GolfCourseList", "golf.GolfCourseCardList", "golf.GolfCardList", "golf.GolfCompetitionList",
            "golf.GolfMatchPlayCompetitionList", "golf.GolfHandicapResetList" }) {
        SCOPED_TRACE(name);
        const platform::objstream::ClassForm *form = registry().storedClass(QString::fromLatin1(name));
        ASSERT_NE(form, nullptr);
        const auto record = form->create();
        ASSERT_TRUE(record);
        // checkRead gives its verdict as text, so a refusal prints its reason in the failure.
        EXPECT_EQ(form->checkRead(*record).toStdString(), "");
    }
}

// Absent links that the model allows must not be refused, whether a setter cleared them or they
// were never set. The five records go into one stream and come back in the same order, so back[0]
// is the player and back[4] the tees.
TEST(StoredForm, WhatTheModelDoesWithoutStillReads)
{
    auto player = std::make_shared<GolfPlayer>();
    player->setPlayerAddress(nullptr);
    auto roundCard = std::make_shared<GolfCard>();
    roundCard->setPlayer(nullptr);
    auto competition = std::make_shared<GolfCompetition>();
    competition->setTrophyPicture(nullptr);
    competition->setSponsor(nullptr);
    // A play-off must have its player list, as the damaged stream shows, but it may lack a winner.
    competition->setWinnerPlayoff(std::make_shared<GolfCompetitionPlayoff>());
    auto course = std::make_shared<GolfCourse>();
    course->setCourseAddress(nullptr);
    auto tees = std::make_shared<GolfCourseCard>();

    const Objects back = readAll(writeAll({ player, roundCard, competition, course, tees }));
    ASSERT_EQ(back.size(), 5u);
    EXPECT_FALSE(as<GolfPlayer>(back[0])->getPhotoPixels());
    EXPECT_FALSE(as<GolfPlayer>(back[0])->getPlayerAddress());
    EXPECT_FALSE(as<GolfCard>(back[1])->getPlayer());
    const auto readCompetition = as<GolfCompetition>(back[2]);
    EXPECT_FALSE(readCompetition->getTrophyPicture() || readCompetition->getSponsor());
    ASSERT_TRUE(readCompetition->getWinnerPlayoff());
    EXPECT_FALSE(readCompetition->getWinnerPlayoff()->getWinner());
    EXPECT_FALSE(as<GolfCourse>(back[3])->getCourseAddress());
    EXPECT_FALSE(as<GolfCourseCard>(back[4])->getCourse());
}
