// Whole data files against the JDK: societies our reference classes wrote
// load, and what we save the JDK reads back into the same graph.

#include "ShellTestSupport.h"

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCompetitionPlayoff.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfHandicapReset.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfPicture.h"
#include "golf/model/GolfPlayer.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/model/GolfSponsor.h"
#include "golf/shell/GolfFile.h"

#include <QHash>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

using golf::GolfFile;
using shelltest::readFile;

namespace {

// A society file the reference classes write ("small" or "upgrade").
QString writeSociety(const shelltest::Installation &install, const QString &mode)
{
    // The mode is both the file's name and the writer's argument, so "small" gives small.glf and
    // the two societies can lie side by side in one installation.
    const QString path = install.path(mode + QStringLiteral(".glf"));
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function has one
    // to return. If Java fails, the path is still returned and the caller's load is expected to
    // report it.
    EXPECT_TRUE(shelltest::runJava(QStringLiteral("golf.SocietyWriter"), { mode, path }).has_value());
    return path;
}

// The colour of each course card of the list, by course and card name.
QHash<QString, int> colours(const GolfFile &file)
{
    // Keys look like "Ashby/White". The course name is needed because the same tee name occurs on
    // several courses, and a second insert under one key would replace the first.
    QHash<QString, int> byName;
    for (const auto &card : file.getCourseCardList()->items())
        byName.insert(card->getCourse()->getName() + QLatin1Char('/') + card->getName(), card->getColor());
    return byName;
}

} // namespace

// Checks counts and contents, and above all identity: the comparisons of players and courses below
// compare shared pointers, so they pass only if both places hold the same object, not merely equal
// ones.
TEST(DataFileJdk, AJdkSocietyLoadsWithItsSharedRecords)
{
    const shelltest::Installation install;
    GolfFile file;
    const golf::GolfFileOutcome opened = file.load(writeSociety(install, QStringLiteral("small")));
    ASSERT_TRUE(opened) << opened.detail().toStdString();
    const auto &players = *file.getPlayerList();
    // The sizes that later lines index into are asserted, so a short list ends the test instead of
    // being read past its end.
    ASSERT_EQ(players.size(), 7);
    EXPECT_EQ(file.getCourseList()->size(), 3);
    EXPECT_EQ(file.getCourseCardList()->size(), 6);
    ASSERT_EQ(file.getCompetitionList()->size(), 4);
    ASSERT_EQ(file.getMatchPlayCompetitionList()->size(), 2);
    EXPECT_EQ(file.getHandicapResetList()->size(), 1);
    // A surname with accented letters shows that text outside ASCII survives the Java stream's
    // encoding.
    EXPECT_EQ(players.get(2)->getSurname(), QString::fromUtf8("C\u00f4t\u00e9"));
    ASSERT_NE(players.get(0)->getPhotoPixels(), nullptr);
    EXPECT_EQ(players.get(0)->getPhotoPixels()->size(), 8300u);
    EXPECT_EQ(file.getProperties()->getWebSiteGeneralInfoPlain(),
        QStringLiteral("We play &lt;every&gt; Sunday.<br>Visitors welcome."));

    // Practice card i belongs to player i mod 7.
    for (int i = 0; i < file.getCardList()->size(); ++i)
        EXPECT_EQ(file.getCardList()->get(i)->getPlayer(), players.get(i % 7)) << i;
    const auto cup = file.getCompetitionList()->get(0);
    EXPECT_EQ(cup->getCompPlayerList()->get(0), players.get(0));
    // The card reaches its player by another route than the player list, yet both must end at the
    // same object.
    EXPECT_EQ(cup->getCompCardsList()->get(0)->getPlayer(), cup->getCompPlayerList()->get(0));
    EXPECT_EQ(file.getMatchPlayCompetitionList()->get(0)->getCompetitors()->get(1), players.get(1));
    EXPECT_EQ(file.getHandicapResetList()->get(0)->getPlayer(), players.get(0));
    EXPECT_EQ(file.getCourseCardList()->get(3)->getCourse(), file.getCourseList()->get(1));
    // Each card holds its own copy of the course.
    EXPECT_NE(file.getCardList()->get(0)->getCourse(), file.getCourseList()->get(0));
    EXPECT_EQ(file.getCardList()->get(0)->getCourse()->getName(), file.getCourseList()->get(0)->getName());
    // 16 practice cards; 4 competitions of 1, 2, 3 and 1 rounds with 2 cards each.
    EXPECT_EQ(file.getCardList()->size(), 16);
    // The 16 practice cards plus 2 cards for each of the 1 + 2 + 3 + 1 = 7 rounds: 16 + 14 = 30.
    EXPECT_EQ(file.getTotalCard(), 30);
}

// Loads a society and saves it unchanged, then compares the two files twice: byte for byte, and as
// the JDK sees them. The second comparison helps when the first fails, since the dumps show which
// record differs.
TEST(DataFileJdk, OurSaveOfAJdkSocietyIsTheJdksFileAndGraph)
{
    const shelltest::Installation install;
    const QString in = writeSociety(install, QStringLiteral("small"));
    GolfFile file;
    const golf::GolfFileOutcome opened = file.load(in);
    ASSERT_TRUE(opened) << opened.detail().toStdString();
    const QString out = install.path(QStringLiteral("again.glf"));
    const golf::GolfFileOutcome saved = file.save(out);
    ASSERT_TRUE(saved) << saved.detail().toStdString();

    // Its texts were shared as ours are, so the bytes are the same.
    EXPECT_EQ(readFile(out), readFile(in));

    const auto original = shelltest::readWithJdk(readFile(in));
    const auto ours = shelltest::readWithJdk(readFile(out));
    ASSERT_TRUE(original && ours);
    EXPECT_EQ(ours->dump, original->dump);
    // The JDK's own writing of the graph it read from our file must give our bytes again, so the
    // order and sharing of records match what Java would produce.
    EXPECT_EQ(ours->written, readFile(out));
}

// Loads twice into one object. The second load has to replace the first society and still upgrade
// the older one, with nothing left over from the earlier load getting in the way.
TEST(DataFileJdk, AnOlderSocietyIsUpgradedAlsoInAFileObjectLoadedBefore)
{
    const shelltest::Installation install;
    GolfFile file;
    ASSERT_TRUE(file.load(writeSociety(install, QStringLiteral("small"))));
    const golf::GolfFileOutcome upgraded = file.load(writeSociety(install, QStringLiteral("upgrade")));
    ASSERT_TRUE(upgraded) << upgraded.detail().toStdString();
    EXPECT_FALSE(file.getCourseList()->get(1)->getWebsite().isNull());
    EXPECT_NE(file.getCompetitionList()->get(1)->getTrophyPicture(), nullptr);
    // This key belongs to the older society, so finding colour 8 under it shows that the second
    // file's cards are in the list and have been given their colours.
    EXPECT_EQ(colours(file).value(QStringLiteral("Ashby/Cyan Tees")), 8);
    EXPECT_EQ(file.getVersion(), GolfFile::V01_01_011);
}

// Follows an older society through the upgrade on load, then through a save, a reading by the JDK
// and a second load. Texts and records the old file lacked must be filled in, and what it did hold
// must be kept.
TEST(DataFileJdk, AnOlderSocietyComesBackUpgraded)
{
    const shelltest::Installation install;
    GolfFile file;
    const golf::GolfFileOutcome opened = file.load(writeSociety(install, QStringLiteral("upgrade")));
    ASSERT_TRUE(opened) << opened.detail().toStdString();

    EXPECT_EQ(file.getCourseList()->get(0)->getWebsite(), QStringLiteral("www.course0.example"));
    // Qt tells a null string from an empty one, though the two compare equal. The upgrade must
    // give an empty text, so both properties are checked.
    EXPECT_FALSE(file.getCourseList()->get(1)->getWebsite().isNull());
    EXPECT_TRUE(file.getCourseList()->get(1)->getWebsite().isEmpty());
    for (const auto &competition : file.getCompetitionList()->items()) {
        ASSERT_NE(competition->getTrophyPicture(), nullptr);
        ASSERT_NE(competition->getSponsor(), nullptr);
    }
    // Competition 1 had no trophy, competition 0 no sponsor.
    EXPECT_FALSE(file.getCompetitionList()->get(1)->getTrophyPicture()->hasPhoto());
    EXPECT_EQ(file.getCompetitionList()->get(0)->getSponsor()->getName(), QLatin1String(""));
    EXPECT_EQ(file.getCompetitionList()->get(1)->getSponsor()->getName(), QStringLiteral("Sponsor 1"));
    for (const auto &knockout : file.getMatchPlayCompetitionList()->items()) {
        ASSERT_NE(knockout->getTrophyPicture(), nullptr);
        ASSERT_NE(knockout->getSponsor(), nullptr);
        EXPECT_EQ(knockout->getSponsor()->getWebsite(), QLatin1String(""));
    }

    // The colour each tee name should receive. "Yellowstone" gets 1 like "Yellow", so a name need
    // not match as a whole, while "yellow" in lower case gets 7 like "Purple", so case counts.
    const QHash<QString, int> expected {
        { QStringLiteral("Ashby/White"), 0 },
        { QStringLiteral("Ashby/Yellow"), 1 },
        { QStringLiteral("Course 1/Yellow"), 1 },
        { QStringLiteral("Course 1/Red"), 2 },
        { QStringLiteral("Course 2/Red"), 2 },
        { QStringLiteral("Course 2/Blue"), 4 },
        { QStringLiteral("Ashby/Yellowstone"), 1 },
        { QStringLiteral("Ashby/yellow"), 7 },
        { QStringLiteral("Ashby/Cyan Tees"), 8 },
        { QStringLiteral("Ashby/Purple"), 7 },
        { QStringLiteral("Ashby/Orange"), 6 },
    };
    // Compares the whole table, so a missing card or an extra one fails as well as a wrong colour.
    EXPECT_EQ(colours(file), expected);
    // The cards' own course cards too.
    const auto expectNamedColour = [&](const golf::GolfCardPtr &card) {
        const auto &tees = card->getCourseCard();
        EXPECT_EQ(tees->getColor(),
            expected.value(tees->getCourse()->getName() + QLatin1Char('/') + tees->getName()));
    };
    for (const auto &card : file.getCardList()->items())
        expectNamedColour(card);
    for (const auto &competition : file.getCompetitionList()->items()) {
        for (const auto &card : competition->getCompCardsList()->items())
            expectNamedColour(card);
        // A competition's rounds are cards too, kept in a list apart from the players' cards, so
        // they need their own pass.
        for (const auto &card : competition->getCompRoundList()->items())
            expectNamedColour(card);
    }

    // Saved, the JDK reads the upgraded file as it is.
    const QString out = install.path(QStringLiteral("upgraded.glf"));
    ASSERT_TRUE(file.save(out));
    const auto reading = shelltest::readWithJdk(readFile(out));
    ASSERT_TRUE(reading.has_value());
    EXPECT_EQ(reading->written, readFile(out));
    // The dump is searched as a whole, so a null trophy or sponsor on any record, stroke play or
    // match play, would show.
    EXPECT_FALSE(reading->dump.contains(QStringLiteral("trophyPicture=null")));
    EXPECT_FALSE(reading->dump.contains(QStringLiteral("sponsor=null")));
    GolfFile again;
    ASSERT_TRUE(again.load(out));
    // Loading the upgraded file once more must leave the colours as they are: the upgrade's result
    // is stable.
    EXPECT_EQ(colours(again), expected);
}

// Runs the command-line tool as a separate process, once on a good file and once on a path that
// does not exist.
TEST(DataFileJdk, TheRoundTripToolCopiesAFileThroughLoadAndSave)
{
    const shelltest::Installation install;
    const QString in = writeSociety(install, QStringLiteral("small"));
    const QString out = install.path(QStringLiteral("copy.glf"));
    QProcess tool;
    // The macro has to be a string literal that the build supplies with the tool's path, because
    // QStringLiteral accepts nothing else.
    tool.start(QStringLiteral(FV_GLF_ROUNDTRIP), { in, out });
    // Waits up to 60 seconds. The exit code and the output file mean something only once the
    // process has ended.
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    EXPECT_EQ(readFile(out), readFile(in));

    QProcess refused;
    refused.start(QStringLiteral(FV_GLF_ROUNDTRIP), { install.path(QStringLiteral("missing.glf")), out });
    ASSERT_TRUE(refused.waitForFinished(60000));
    EXPECT_NE(refused.exitCode(), 0);
    // A failed load must be reported both ways: by a nonzero exit code for scripts and by a
    // message on standard error for people.
    EXPECT_TRUE(refused.readAllStandardError().startsWith("cannot load"));
}

// Covers a class that occurs nowhere in the loaded file, so its description in the saved stream
// must come from our own class table. The test first makes a file without playoffs, then loads it
// and adds one.
TEST(DataFileJdk, APlayoffNewToTheFileIsReadByTheJdksClassOfThatShape)
{
    const shelltest::Installation install;
    GolfFile source;
    ASSERT_TRUE(source.load(writeSociety(install, QStringLiteral("small"))));
    for (const auto &competition : source.getCompetitionList()->items()) {
        competition->setWinnerPlayoff(nullptr);
        competition->setSecondPlayoff(nullptr);
    }
    const QString none = install.path(QStringLiteral("no-playoff.glf"));
    ASSERT_TRUE(source.save(none));
    const QByteArray className("golf.GolfCompetitionPlayoff");
    // Confirms the starting point: if the class name were still in the file, the description could
    // have come from there and the test would show nothing.
    ASSERT_FALSE(readFile(none).contains(className));

    // A second file object, because the first one has loaded a stream that may have contained
    // playoffs.
    GolfFile file;
    const golf::GolfFileOutcome opened = file.load(none);
    ASSERT_TRUE(opened) << opened.detail().toStdString();
    const auto competition = file.getCompetitionList()->get(0);
    ASSERT_GE(competition->getCompPlayerList()->size(), 2);
    auto tied = std::make_shared<golf::GolfPlayerList>();
    // The tied players are the competition's own records, and so is the winner below, so the new
    // playoff refers to players already in the graph.
    tied->add(competition->getCompPlayerList()->get(0));
    tied->add(competition->getCompPlayerList()->get(1));
    auto playoff = std::make_shared<golf::GolfCompetitionPlayoff>(tied);
    playoff->setWinner(competition->getCompPlayerList()->get(1));
    competition->setWinnerPlayoff(playoff);
    const QString out = install.path(QStringLiteral("playoff.glf"));
    const golf::GolfFileOutcome written = file.save(out);
    ASSERT_TRUE(written) << written.detail().toStdString();

    const QByteArray saved = readFile(out);
    const qsizetype at = saved.indexOf(className);
    ASSERT_GT(at, 0);
    // In a Java stream the eight bytes right after a class's name are its serial version
    // identifier, here compared as 16 hex digits.
    EXPECT_EQ(saved.mid(at + className.size(), 8).toHex(), QByteArray("9dda6e083eb4c0ee"));
    // The JDK refuses a stream whose identifier is not its class's own.
    const auto reading = shelltest::readWithJdk(saved);
    ASSERT_TRUE(reading.has_value());
    EXPECT_EQ(reading->written, saved);
    // Object numbers in the dump may vary, so the pattern accepts any digits after the "#". It
    // still requires the playoff to sit in the winner's field and to start with its player list.
    EXPECT_TRUE(reading->dump.contains(QRegularExpression(
        QStringLiteral("WinnerPlayoff=golf\\.GolfCompetitionPlayoff#\\d+\\{players=golf\\.GolfPlayerList#"))))
        << reading->dump.toStdString();
}
