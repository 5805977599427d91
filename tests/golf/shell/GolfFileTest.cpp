/*
 * Checks how GolfFile loads, saves and upgrades a whole society. The usual path is to build a
 * small society, save it, disturb the bytes, the key file or the allowed file size, then load or
 * save again and compare records, bytes and the reported outcome. Two rules run through the cases:
 * a failed save leaves the old file and the changed flag alone, and a failed load leaves the
 * object as it was. Cases that write files hold an Installation for as long as they use its paths
 * and its key file.
 */
#include "ShellTestSupport.h"
#include "Society.h"

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfHandicapReset.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfPicture.h"
#include "golf/model/GolfPlayer.h"
#include "golf/model/GolfSponsor.h"
#include "golf/shell/DataFileClasses.h"
#include "golf/shell/GolfFile.h"
#include "platform/SecretSeal.h"
#include "platform/objstream/ObjectWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <csignal>
#include <limits>

#include <sys/resource.h>
#include <sys/stat.h>

using golf::GolfFile;
using shelltest::readFile;
using shelltest::smallSociety;
using shelltest::writeFile;

namespace {

// A saved small society, reopened.
struct Reopened
{
    // Members are built in the order they are declared, and the path's initialiser calls install,
    // so install has to stay first. It is also destroyed last, after the file that was loaded from
    // it.
    shelltest::Installation install;
    QString path = install.path(QStringLiteral("Archers.glf"));
    GolfFile file;
    golf::GolfFileOutcome loaded;

    // A constructor cannot use ASSERT, so the load's outcome is kept in a member and each case
    // asserts on it before it touches the records.
    Reopened()
    {
        // The society saved here is dropped at the end of the constructor. The reopened file is a
        // separate object, so whatever the cases find in it came through the disk.
        const auto saved = smallSociety(QStringLiteral("Untitled1"));
        EXPECT_TRUE(saved->save(path));
        loaded = file.load(path);
    }
};

// Runs `body` with the process allowed to write files of at most `bytes`.
template <class Body> void withFileSizeLimit(rlim_t bytes, Body body)
{
    struct rlimit saved
    {
    };
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // A write beyond the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error that the save can report.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = saved;
    // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
    // again without special rights.
    limited.rlim_cur = bytes;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limited), 0);
    // The limit holds for the whole process, so the body should do little more than the save under
    // test.
    body();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The signal's handling goes back after the limit does; the other way round, a write in
    // between could still end the process.
    std::signal(SIGXFSZ, previous);
}

} // namespace

TEST(GolfFile, ANewFileIsUntitledEmptyAndUnchanged)
{
    const GolfFile file(QStringLiteral("Untitled1"));
    EXPECT_EQ(file.getFileName(), QStringLiteral("Untitled1"));
    EXPECT_EQ(file.toString(), QStringLiteral("Untitled1"));
    EXPECT_FALSE(file.isNamed());
    EXPECT_FALSE(file.hasChanged());
    EXPECT_EQ(file.getHandicapType(), GolfFile::BRITISH);
    EXPECT_EQ(file.getPlayerList()->size(), 0);
    EXPECT_EQ(file.getCourseList()->size(), 0);
    EXPECT_EQ(file.getCourseCardList()->size(), 0);
    EXPECT_EQ(file.getCardList()->size(), 0);
    EXPECT_EQ(file.getCompetitionList()->size(), 0);
    EXPECT_EQ(file.getMatchPlayCompetitionList()->size(), 0);
    EXPECT_EQ(file.getHandicapResetList()->size(), 0);
    EXPECT_EQ(file.getProperties()->getWebSiteName(), QStringLiteral("Please enter a Website Name"));
    EXPECT_EQ(file.getTotalCard(), 0);

    // The two constructors differ in more than the name: one given a name makes a file that is not
    // yet named on disk, while the default one has an empty name and yet counts as named.
    const GolfFile toOpen;
    EXPECT_EQ(toOpen.getFileName(), QLatin1String(""));
    EXPECT_TRUE(toOpen.isNamed());
}

TEST(GolfFile, ASavedFileReadsBackWithItsRecordsAndUnchanged)
{
    Reopened reopened;
    ASSERT_TRUE(reopened.loaded) << reopened.loaded.detail().toStdString();
    const GolfFile &file = reopened.file;
    EXPECT_FALSE(file.hasChanged());
    EXPECT_EQ(file.getFileName(), reopened.path);
    EXPECT_EQ(file.getPlayerList()->size(), 3);
    EXPECT_EQ(file.getCourseList()->size(), 2);
    EXPECT_EQ(file.getCourseCardList()->size(), 3);
    EXPECT_EQ(file.getCardList()->size(), 2);
    // The sizes are asserted, not just expected, because later lines and cases take element 0 of
    // these lists.
    ASSERT_EQ(file.getCompetitionList()->size(), 1);
    ASSERT_EQ(file.getMatchPlayCompetitionList()->size(), 1);
    ASSERT_EQ(file.getHandicapResetList()->size(), 1);
    EXPECT_EQ(file.getProperties()->getWebSiteName(), QStringLiteral("Archers Golf Society"));
    // A surname outside ASCII shows that text survives the stream's encoding.
    EXPECT_EQ(file.getPlayerList()->get(2)->getSurname(), QString::fromUtf8("C\u00f4t\u00e9"));
    ASSERT_NE(file.getPlayerList()->get(0)->getPhotoPixels(), nullptr);
    // The pixels are compared by value with those of a newly built society, so this rests on
    // smallSociety drawing the same photo on every call.
    EXPECT_EQ(*file.getPlayerList()->get(0)->getPhotoPixels(),
        *smallSociety(QStringLiteral("Untitled1"))->getPlayerList()->get(0)->getPhotoPixels());
    EXPECT_EQ(file.getCourseList()->get(0)->getWebsite(), QStringLiteral("www.ashby.example"));
    // This comes to 2700 + 1710 = 4410 yards, the total of eighteen holes of 160, 170 and so on up
    // to 330.
    EXPECT_EQ(file.getCourseCardList()->get(0)->getHoles()->getYards(), 150 * 18 + 10 * 171);
    EXPECT_EQ(file.getCardList()->get(0)->getHoles()->getScore(), 90);
}

TEST(GolfFile, RecordsSharedBeforeTheSaveAreSharedAfterTheLoad)
{
    Reopened reopened;
    ASSERT_TRUE(reopened.loaded);
    const GolfFile &file = reopened.file;
    const auto players = file.getPlayerList();
    const auto ann = players->get(0);
    const auto bob = players->get(1);
    const auto cy = players->get(2);
    // The comparison is between pointers, so it holds only if the card refers to the very player
    // in the list. A load that made equal copies would fail here, and a later change to a player
    // would then miss that player's cards.
    EXPECT_EQ(file.getCardList()->get(0)->getPlayer(), ann);
    EXPECT_EQ(file.getCardList()->get(1)->getPlayer(), bob);
    const auto cup = file.getCompetitionList()->get(0);
    EXPECT_EQ(cup->getCompPlayerList()->get(0), ann);
    EXPECT_EQ(cup->getCompCardsList()->get(1)->getPlayer(), cy);
    EXPECT_EQ(file.getHandicapResetList()->get(0)->getPlayer(), bob);
    const auto knockout = file.getMatchPlayCompetitionList()->get(0);
    // The competitors share the player list's storage, as when they were set.
    EXPECT_EQ(knockout->getCompetitors()->getStorage(), players->getStorage());
    // Course cards follow the same rule: the first and the third lead to the first and second
    // course objects of the list.
    EXPECT_EQ(file.getCourseCardList()->get(0)->getCourse(), file.getCourseList()->get(0));
    EXPECT_EQ(file.getCourseCardList()->get(2)->getCourse(), file.getCourseList()->get(1));
}

TEST(GolfFile, APlayersCardsAreThoseOfTheFileLastLoaded)
{
    shelltest::Installation install;
    const QString first = install.path(QStringLiteral("First.glf"));
    const QString second = install.path(QStringLiteral("Second.glf"));
    const auto society = smallSociety(QStringLiteral("Untitled1"));
    ASSERT_TRUE(society->save(first));
    // The second file has a practice card more for Ann, ten days on.
    const auto another = society->getCardList()->get(0)->clone();
    // Times are in milliseconds, so ten days are 864,000,000, which still fits an int. The product
    // is worked out as an int, and 25 days or more would overflow it.
    another->setDateTime(another->getDateTime() + 10 * 86'400'000);
    society->getCardList()->add(another);
    ASSERT_TRUE(society->save(second));

    GolfFile file;
    ASSERT_TRUE(file.load(first));
    // Holding the pointer keeps this player alive after the second load has replaced the lists.
    const auto firstAnn = file.getPlayerList()->get(0);
    // One is the practice card and the other the card in the competition.
    EXPECT_EQ(file.getPlayerCards(*firstAnn).size(), 2u);
    ASSERT_TRUE(file.load(second));
    const auto ann = file.getPlayerList()->get(0);
    // Cards are found for the player object, not for an equal name: the Ann of the first load has
    // none once the second file is in place.
    EXPECT_TRUE(file.getPlayerCards(*firstAnn).empty());
    // Comparing the vectors checks which card objects come back and also their order: the two
    // practice cards, then the competition card.
    const std::vector<golf::GolfCardPtr> expected = { file.getCardList()->get(0), file.getCardList()->get(2),
        file.getCompetitionList()->get(0)->getCompCardsList()->get(0) };
    EXPECT_EQ(file.getPlayerCards(*ann), expected);
}

TEST(GolfFile, TotalCardsArePracticeCardsAndEveryCompetitionsCards)
{
    const auto file = smallSociety(QStringLiteral("Untitled1"));
    // Two practice cards and two competition cards make 4; the three cards of the added
    // competition bring it to 7.
    EXPECT_EQ(file->getTotalCard(), 4);
    auto second = std::make_shared<golf::GolfCompetition>();
    second->setName(QStringLiteral("Autumn Cup"));
    for (int i = 0; i < 3; ++i)
        second->getCompCardsList()->add(file->getCardList()->get(0)->clone());
    file->getCompetitionList()->add(second);
    EXPECT_EQ(file->getTotalCard(), 7);
}

TEST(GolfFile, SaveKeepsAGlfNameWholeAndCutsAnyOtherAtItsFirstDot)
{
    // A name that ends in .glf, in small or capital letters, keeps its other dots, and repeated
    // endings shrink to one. Any other name with a dot is cut at the first and given .glf, so
    // Club.2006 becomes Club.glf. A name without a dot stays as it is, with no ending added. Dots
    // in the folder part do not count, as My.Clubs/Club shows.
    const struct Case
    {
        const char *chosen;
        const char *saved;
    } cases[] = {
        { "/home/u/Club", "/home/u/Club" },
        { "/home/u/Club.glf", "/home/u/Club.glf" },
        { "/home/u/Club.glf.glf", "/home/u/Club.glf" },
        { "/home/u/Club.glf.glf.glf", "/home/u/Club.glf" },
        { "/home/u/Club.2006.glf", "/home/u/Club.2006.glf" },
        { "/home/u/St. Andrews GS.glf", "/home/u/St. Andrews GS.glf" },
        { "/home/u/St. Andrews GS.glf.glf", "/home/u/St. Andrews GS.glf" },
        { "/home/u/Club.GLF", "/home/u/Club.GLF" },
        { "/home/u/My.Clubs/Club.glf", "/home/u/My.Clubs/Club.glf" },
        { "/home/u/My.Clubs/Club", "/home/u/My.Clubs/Club" },
        { "/home/u/My.Clubs/Club.2006", "/home/u/My.Clubs/Club.glf" },
        { "/home/u/Club.txt", "/home/u/Club.glf" },
        { "/home/u/Club.glf.bak", "/home/u/Club.glf" },
        { "Club.x", "Club.glf" },
    };
    for (const auto &c : cases) {
        const QString saved = GolfFile::glfFileName(QString::fromUtf8(c.chosen));
        EXPECT_EQ(saved, QString::fromUtf8(c.saved)) << c.chosen;
        // A saved name is its own saved name.
        EXPECT_EQ(GolfFile::glfFileName(saved), saved) << c.chosen;
    }

    const shelltest::Installation install;
    const auto file = smallSociety(QStringLiteral("Untitled1"));
    ASSERT_TRUE(file->save(install.path(QStringLiteral("Club.2006"))));
    // The file goes by the name it was really written under, not the one chosen, so the next save
    // reaches the same file.
    EXPECT_EQ(file->getFileName(), install.path(QStringLiteral("Club.glf")));
    EXPECT_TRUE(QFile::exists(install.path(QStringLiteral("Club.glf"))));
    EXPECT_FALSE(QFile::exists(install.path(QStringLiteral("Club.2006"))));
}

TEST(GolfFile, SavingClearsTheChangedFlag)
{
    const shelltest::Installation install;
    const auto file = smallSociety(QStringLiteral("Untitled1"));
    // The flag is set by hand first; otherwise finding it false afterwards would prove nothing
    // about the save.
    file->setChanged(true);
    EXPECT_TRUE(file->getChanged());
    ASSERT_TRUE(file->save(install.path(QStringLiteral("Archers.glf"))));
    EXPECT_FALSE(file->hasChanged());
}

TEST(GolfFile, AFailedSaveKeepsTheOldFileAndTheChangedFlag)
{
    const shelltest::Installation install;
    const QString path = install.path(QStringLiteral("Archers.glf"));
    const auto file = smallSociety(QStringLiteral("Untitled1"));
    ASSERT_TRUE(file->save(path));
    const QByteArray before = readFile(path);

    // The new content has to differ from the old, or a save that overwrote the file could not be
    // told from one that left it alone.
    file->getPlayerList()->get(0)->setSurname(QStringLiteral("Changed"));
    file->setChanged(true);
    // The disk fills up part-way through the new file.
    withFileSizeLimit(rlim_t(before.size() / 2), [&] { EXPECT_FALSE(file->save(path)); });
    EXPECT_TRUE(file->hasChanged());
    EXPECT_EQ(readFile(path), before);

    // The second failure is of another kind: the save cannot start at all because the folder is
    // missing. The flag and the name must survive this one as well.
    const golf::GolfFileOutcome noFolder
        = file->save(install.path(QStringLiteral("no such folder/Archers.glf")));
    EXPECT_FALSE(noFolder);
    EXPECT_TRUE(file->hasChanged());
    EXPECT_FALSE(noFolder.detail().isEmpty());
    // The file still goes by the name it was last saved under.
    EXPECT_EQ(file->getFileName(), path);
}

TEST(GolfFile, APasswordThatCannotBeSealedStopsTheSave)
{
    const shelltest::Installation install;
    const QString path = install.path(QStringLiteral("Archers.glf"));
    const auto file = smallSociety(QStringLiteral("Untitled1"));
    ASSERT_TRUE(file->save(path));
    const QByteArray before = readFile(path);

    // A plain file now stands where the key's folder would have to be, so no key can be made. The
    // good save comes first, so that there are old bytes to protect.
    ASSERT_TRUE(writeFile(install.path(QStringLiteral("blocked")), "x"));
    platform::SecretSeal::setKeyFile(install.path(QStringLiteral("blocked/seal.key")));
    file->getProperties()->setPassword(QStringLiteral("web-secret"));
    file->setChanged(true);
    EXPECT_FALSE(file->save(path));
    EXPECT_TRUE(file->hasChanged());
    // Unchanged bytes show that the failed seal stopped the save before it replaced the file.
    EXPECT_EQ(readFile(path), before);
}

TEST(GolfFile, ADamagedKeyFileStopsTheSaveWithAMessageNamingIt)
{
    const shelltest::Installation install;
    const QString path = install.path(QStringLiteral("Archers.glf"));
    const auto file = smallSociety(QStringLiteral("Untitled1"));
    file->getProperties()->setPassword(QStringLiteral("web-secret"));
    // Saving with a password set makes sure there is a key file, which is then overwritten with
    // five bytes.
    ASSERT_TRUE(file->save(path));
    const QByteArray before = readFile(path);
    const QString key = platform::SecretSeal::keyFile();
    ASSERT_TRUE(writeFile(key, "short"));

    file->setChanged(true);
    const golf::GolfFileOutcome refused = file->save(path);
    EXPECT_FALSE(refused);
    EXPECT_TRUE(refused.detail().contains(key)) << refused.detail().toStdString();
    EXPECT_TRUE(refused.detail().contains(QStringLiteral("Move it aside")));
    EXPECT_EQ(readFile(path), before);
    // These are still the bytes of the first save, so this also shows that the first save had
    // sealed the password.
    EXPECT_FALSE(readFile(path).contains("web-secret"));
    // The save must not put a new key over the damaged one; its message leaves moving the file to
    // the user.
    EXPECT_EQ(readFile(key), QByteArray("short"));
}

TEST(GolfFile, AnExposedKeyFileIsMadePrivateAndTheFileOpensAndSavesAsUsual)
{
    const shelltest::Installation install;
    const QString path = install.path(QStringLiteral("Archers.glf"));
    const auto file = smallSociety(QStringLiteral("Untitled1"));
    file->getProperties()->setPassword(QStringLiteral("web-secret"));
    ASSERT_TRUE(file->save(path));
    const QByteArray key = QFile::encodeName(platform::SecretSeal::keyFile());
    // Gives just the permission bits, read afresh from the disk on each call, so the same helper
    // serves after the load and after the save.
    const auto mode = [&] {
        struct stat info
        {
        };
        EXPECT_EQ(::stat(key.constData(), &info), 0);
        return info.st_mode & 0777;
    };

    // Opened while others may read the key.
    ASSERT_EQ(::chmod(key.constData(), 0644), 0);
    GolfFile again;
    ASSERT_TRUE(again.load(path));
    // Being readable by others does not make the key unusable: it still opens the password, and
    // the user is told of no problem.
    EXPECT_EQ(again.getProperties()->getPassword(), QStringLiteral("web-secret"));
    EXPECT_TRUE(again.getProperties()->getPasswordProblem().isEmpty());
    // The load by itself brings the mode from 0644 back to 0600, without waiting for a save.
    EXPECT_EQ(mode(), 0600u);

    // Saved while others may read the key.
    ASSERT_EQ(::chmod(key.constData(), 0644), 0);
    // The load has just made the key private, which is why the mode was widened once more: the
    // save must narrow it on its own account.
    again.setChanged(true);
    const golf::GolfFileOutcome saved = again.save(path);
    ASSERT_TRUE(saved) << saved.detail().toStdString();
    EXPECT_FALSE(again.hasChanged());
    EXPECT_EQ(mode(), 0600u);
    EXPECT_FALSE(readFile(path).contains("web-secret"));
    GolfFile reread;
    ASSERT_TRUE(reread.load(path));
    EXPECT_EQ(reread.getProperties()->getPassword(), QStringLiteral("web-secret"));
}

TEST(GolfFile, TheWebAccountPasswordIsSealedInTheFileAndReadsBack)
{
    const shelltest::Installation install;
    const QString path = install.path(QStringLiteral("Archers.glf"));
    const auto file = smallSociety(QStringLiteral("Untitled1"));
    file->getProperties()->setPassword(QStringLiteral("web-secret"));
    ASSERT_TRUE(file->save(path));
    // The clear text is looked for in the file's raw bytes, so it does not matter in which record
    // it might have been written.
    EXPECT_FALSE(readFile(path).contains("web-secret"));
    // Still clear in memory after the save.
    EXPECT_EQ(file->getProperties()->getPassword(), QStringLiteral("web-secret"));

    GolfFile again;
    ASSERT_TRUE(again.load(path));
    EXPECT_EQ(again.getProperties()->getPassword(), QStringLiteral("web-secret"));
    EXPECT_EQ(again.getProperties()->getPasswordState(), golf::GolfFileProperties::PasswordState::Unsealed);
}

TEST(GolfFile, TheUpgradeFillsInWhatOlderVersionsLeftOut)
{
    const auto file = smallSociety(QStringLiteral("Untitled1"));
    // A null website, trophy picture and sponsor stand for what an older file lacks. The first
    // course keeps its website, to show that the upgrade fills gaps without overwriting.
    file->getCourseList()->get(1)->setWebsite(QString());
    const auto cup = file->getCompetitionList()->get(0);
    cup->setTrophyPicture(nullptr);
    cup->setSponsor(nullptr);
    const auto knockout = file->getMatchPlayCompetitionList()->get(0);
    knockout->setTrophyPicture(nullptr);
    knockout->setSponsor(nullptr);

    // Called directly on the society in memory, so this case needs neither a file nor a key.
    file->bringUpToDate();
    EXPECT_EQ(file->getVersion(), GolfFile::V01_01_011);
    EXPECT_EQ(file->getCourseList()->get(0)->getWebsite(), QStringLiteral("www.ashby.example"));
    // Null and empty texts compare equal in Qt, so the upgrade from null to empty needs this check
    // of its own.
    EXPECT_FALSE(file->getCourseList()->get(1)->getWebsite().isNull());
    EXPECT_TRUE(file->getCourseList()->get(1)->getWebsite().isEmpty());
    // Both kinds of competition must come out alike: a picture object without a photo, and a
    // sponsor with empty texts and an empty picture of its own. The pointers are asserted before
    // they are followed.
    for (const auto &[picture, sponsor] : { std::pair { cup->getTrophyPicture(), cup->getSponsor() },
             std::pair { knockout->getTrophyPicture(), knockout->getSponsor() } }) {
        ASSERT_NE(picture, nullptr);
        EXPECT_FALSE(picture->hasPhoto());
        ASSERT_NE(sponsor, nullptr);
        EXPECT_EQ(sponsor->getName(), QLatin1String(""));
        EXPECT_EQ(sponsor->getWebsite(), QLatin1String(""));
        EXPECT_EQ(sponsor->getEmail(), QLatin1String(""));
        EXPECT_EQ(sponsor->getTelephone(), QLatin1String(""));
        ASSERT_NE(sponsor->getPicture(), nullptr);
        EXPECT_FALSE(sponsor->getPicture()->hasPhoto());
    }
}

TEST(GolfFile, EveryLoadSetsCourseCardColoursFromTheirNames)
{
    // The name has to begin with the colour word in exactly these letters: "Red tees" gives 2 and
    // "Yellowstone" gives 1, while "yellow" and "Re" match nothing and read back as 9.
    const struct Case
    {
        const char *name;
        int colour;
    } cases[] = {
        { "Yellow", 1 },
        { "Red tees", 2 },
        { "Black", 3 },
        { "Blue", 4 },
        { "Green", 5 },
        { "Orange", 6 },
        { "Purple", 7 },
        { "Cyan", 8 },
        { "Yellowstone", 1 },
        { "yellow", 9 },
        { "Silver", 9 },
        { "Re", 9 },
        { "", 9 },
    };
    const shelltest::Installation install;
    const QString path = install.path(QStringLiteral("Colours.glf"));
    const auto file = smallSociety(QStringLiteral("Untitled1"));
    const auto &courseCards = file->getCourseCardList();
    for (const auto &c : cases) {
        auto card = file->getCourseCardList()->get(0)->clone();
        card->setName(QString::fromUtf8(c.name));
        // Every copy starts at 9, so a colour from 1 to 8 found after the load must have been
        // worked out from the name.
        card->setColor(9);
        courseCards->add(card);
    }
    // The practice, competition and round cards' own copies too.
    file->getCardList()->get(0)->getCourseCard()->setName(QStringLiteral("Red"));
    // This card starts from 0 and must read back as 2, so a stored colour does not outweigh the
    // name.
    file->getCardList()->get(0)->getCourseCard()->setColor(0);
    const auto cup = file->getCompetitionList()->get(0);
    cup->getCompCardsList()->get(0)->getCourseCard()->setName(QStringLiteral("Blue"));
    cup->getCompRoundList()->get(0)->getCourseCard()->setName(QStringLiteral("Green"));
    ASSERT_TRUE(file->save(path));

    GolfFile again;
    ASSERT_TRUE(again.load(path));
    for (const auto &c : cases) {
        bool found = false;
        for (const auto &card : again.getCourseCardList()->items()) {
            // The copies keep the first card's course, so cards of the other course that happen to
            // share a name are left out.
            if (card->getName() == QString::fromUtf8(c.name) && card->getCourse()->getName() == "Ashby") {
                EXPECT_EQ(card->getColor(), c.colour) << c.name;
                found = true;
            }
        }
        // Without this, a card lost on the way would leave the inner check unrun and the case
        // would pass.
        EXPECT_TRUE(found) << c.name;
    }
    EXPECT_EQ(again.getCardList()->get(0)->getCourseCard()->getColor(), 2);
    const auto cupAgain = again.getCompetitionList()->get(0);
    EXPECT_EQ(cupAgain->getCompCardsList()->get(0)->getCourseCard()->getColor(), 4);
    EXPECT_EQ(cupAgain->getCompRoundList()->get(0)->getCourseCard()->getColor(), 5);
}

TEST(GolfFile, BadFilesAreRefusedWithoutACrash)
{
    const shelltest::Installation install;
    const QString good = install.path(QStringLiteral("Archers.glf"));
    ASSERT_TRUE(smallSociety(QStringLiteral("Untitled1"))->save(good));
    const QByteArray bytes = readFile(good);

    // A stream whose first object is the course list.
    platform::objstream::ObjectWriter coursesFirst(golf::dataFileClasses());
    // This stream is well formed and its class is known to the data file, so the refusal has to
    // come from the type of the first object.
    coursesFirst.writeObject(std::make_shared<golf::GolfCourseList>());
    // A class the data file does not know.
    const QByteArray unknownClass = shelltest::fixture(QStringLiteral("appProps-connected.cfg"));

    std::vector<std::pair<std::string, QByteArray>> cases = {
        { "empty", QByteArray() },
        { "not a stream", QByteArray("Surname,First name\nArcher,Ann\n") },
        { "first object not a player list", coursesFirst.bytes() },
        { "unknown class", unknownClass },
    };
    // Fifteen cuts spread evenly over the file: one of 16,000 bytes would be cut at 1000, 2000 and
    // so on up to 15,000. They break the stream in different records.
    for (int sixteenth = 1; sixteenth < 16; ++sixteenth)
        cases.emplace_back(
            "truncated at " + std::to_string(sixteenth) + "/16", bytes.left(bytes.size() * sixteenth / 16));
    // The hardest cut to notice, as everything but the end of the last object is there.
    cases.emplace_back("last byte missing", bytes.left(bytes.size() - 1));

    const QString bad = install.path(QStringLiteral("Bad.glf"));
    for (const auto &[what, content] : cases) {
        ASSERT_TRUE(writeFile(bad, content));
        // A new object for each content, so nothing from an earlier case can hide a failure.
        GolfFile file;
        const golf::GolfFileOutcome outcome = file.load(bad);
        EXPECT_FALSE(outcome) << what;
        EXPECT_FALSE(outcome.detail().isEmpty()) << what;
    }

    GolfFile missing;
    EXPECT_FALSE(missing.load(install.path(QStringLiteral("missing.glf"))));
    GolfFile folder;
    EXPECT_FALSE(folder.load(install.path(QStringLiteral("Config"))));
}

// A load or save that fails says why, for the window to tell the user.
TEST(GolfFile, AFailedLoadOrSaveGivesItsCause)
{
    using Cause = golf::GolfFileCause;
    const shelltest::Installation install;
    const QString good = install.path(QStringLiteral("Archers.glf"));
    const auto society = smallSociety(QStringLiteral("Untitled1"));
    ASSERT_TRUE(society->save(good));
    const QByteArray bytes = readFile(good);
    const QString big = install.path(QStringLiteral("Big.glf"));
    {
        // The inner scope closes the file before it is loaded. Setting its length is enough, with
        // no content to write, and one byte over MaxFileBytes must already be refused.
        QFile file(big);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(GolfFile::MaxFileBytes + 1));
    }
    // The cause depends on how the file begins: content that is no stream, or no content, is
    // NotDataFile, while a stream that starts well and then stops is ReadError.
    const struct
    {
        const char *what;
        QByteArray content;
        Cause cause;
    } written[] = {
        { "empty", QByteArray(), Cause::NotDataFile },
        { "not a stream", QByteArray("Surname,First name\nArcher,Ann\n"), Cause::NotDataFile },
        { "cut in half", bytes.left(bytes.size() / 2), Cause::ReadError },
        { "last byte missing", bytes.left(bytes.size() - 1), Cause::ReadError },
    };
    const QString bad = install.path(QStringLiteral("Bad.glf"));
    for (const auto &c : written) {
        ASSERT_TRUE(writeFile(bad, c.content));
        GolfFile file;
        const golf::GolfFileOutcome outcome = file.load(bad);
        EXPECT_EQ(outcome.cause(), c.cause) << c.what;
        EXPECT_FALSE(outcome.detail().isEmpty()) << c.what;
        // A read that broke off says where, within the file.
        if (c.cause == Cause::ReadError) {
            // The offset has to lie inside what was written: for a 10,000-byte file cut in half,
            // from 1 to 5000, although the whole file was longer.
            EXPECT_GT(golf::errorOffset(outcome), 0) << c.what;
            EXPECT_LE(golf::errorOffset(outcome), c.content.size()) << c.what;
        }
    }
    const std::pair<QString, Cause> atPath[] = {
        { install.path(QStringLiteral("missing.glf")), Cause::Missing },
        { install.path(QStringLiteral("Config")), Cause::FoundFolder },
        { big, Cause::TooLarge },
    };
    for (const auto &[path, cause] : atPath) {
        GolfFile file;
        EXPECT_EQ(file.load(path).cause(), cause) << qPrintable(path);
    }
    GolfFile opened;
    const golf::GolfFileOutcome done = opened.load(good);
    EXPECT_TRUE(done);
    // Success has a cause of its own too, so callers can compare causes without first asking
    // whether the load went well.
    EXPECT_EQ(done.cause(), Cause::Done);

    const golf::GolfFileOutcome noFolder = society->save(install.path(QStringLiteral("gone/Archers.glf")));
    EXPECT_FALSE(noFolder);
    EXPECT_EQ(noFolder.cause(), Cause::NoFolder);
    EXPECT_FALSE(noFolder.detail().isEmpty());
    withFileSizeLimit(
        rlim_t(bytes.size() / 2), [&] { EXPECT_EQ(society->save(good).cause(), Cause::WriteFailed); });
    const QString key = platform::SecretSeal::keyFile();
    // The key's folder may not exist yet at this point, so it is made before the five-byte key is
    // written into it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(key).path()));
    ASSERT_TRUE(writeFile(key, "short"));
    society->getProperties()->setPassword(QStringLiteral("web-secret"));
    const golf::GolfFileOutcome sealing = society->save(good);
    EXPECT_EQ(sealing.cause(), Cause::KeyWrongLength);
    // The file is compared after both refused saves, the one that ran out of room and the one that
    // met the bad key.
    EXPECT_EQ(readFile(good), bytes);
    // With the bad key out of the way, the same society saves under the same name, so the earlier
    // refusals have left it fit for use. The password is still set, so the save needs a new key.
    ASSERT_TRUE(QFile::remove(key));
    EXPECT_TRUE(society->save(good));
}

TEST(GolfFile, AFileWithACardOf17HolesIsRefusedSayingWhy)
{
    const shelltest::Installation install;
    const QString path = install.path(QStringLiteral("Damaged.glf"));
    ASSERT_TRUE(
        shelltest::runJava(QStringLiteral("golf.SocietyWriter"), { QStringLiteral("damaged"), path }));

    GolfFile file;
    const golf::GolfFileOutcome refused = file.load(path);
    EXPECT_FALSE(refused);
    // Only the start of the message is fixed: it gives the count found and the count expected, and
    // more text may follow.
    EXPECT_TRUE(refused.detail().startsWith(QStringLiteral("a card with 17 holes, 18 expected")))
        << refused.detail().toStdString();
}

TEST(GolfFile, NullTopLevelObjectsOpenAsEmptyOnes)
{
    const shelltest::Installation install;
    platform::objstream::ObjectWriter writer(golf::dataFileClasses());
    // Eight objects make up the top level: the seven lists and, last, the properties. The cast
    // gives the null pointer the type that writeObject takes.
    for (int i = 0; i < 8; ++i)
        writer.writeObject(static_cast<const platform::objstream::Storable *>(nullptr));
    const QString path = install.path(QStringLiteral("Nulls.glf"));
    ASSERT_TRUE(writeFile(path, writer.bytes()));

    GolfFile file;
    const golf::GolfFileOutcome opened = file.load(path);
    ASSERT_TRUE(opened) << opened.detail().toStdString();
    EXPECT_EQ(file.getPlayerList()->size(), 0);
    EXPECT_EQ(file.getHandicapResetList()->size(), 0);
    EXPECT_EQ(file.getTotalCard(), 0);
    ASSERT_NE(file.getProperties(), nullptr);
    // Saving again goes through all that the load put in place of the nulls, so a null left behind
    // would show here.
    EXPECT_TRUE(file.save(install.path(QStringLiteral("Again.glf"))));
}

TEST(GolfFile, AFailedLoadLeavesALoadedFileAsItWas)
{
    Reopened reopened;
    ASSERT_TRUE(reopened.loaded);
    GolfFile &file = reopened.file;
    const QByteArray good = readFile(reopened.path);
    const QString name = file.getFileName();
    // These pointers serve two ends. Comparing them later shows whether the very same lists are
    // still in place, and holding them keeps the old objects alive, so that a new list could not
    // turn up at an old address and pass.
    const auto players = file.getPlayerList();
    const auto courses = file.getCourseList();
    const auto courseCards = file.getCourseCardList();
    const auto cards = file.getCardList();
    const auto competitions = file.getCompetitionList();
    const auto matchPlay = file.getMatchPlayCompetitionList();
    const auto resets = file.getHandicapResetList();
    const auto properties = file.getProperties();
    const int totalCards = file.getTotalCard();
    // The diary is not one of the objects held above, so its number of entries is compared to show
    // that it was not rebuilt or emptied either.
    const auto diary = file.getCalendar().getEntries().size();

    // Cut inside the last object: seven objects read before the fault.
    const QString bad = reopened.install.path(QStringLiteral("Other.glf"));
    // The cuts fall near the end, in the middle and almost at the start. The first is the
    // strictest: a load that put each object in place as it was read would by then have replaced
    // all seven lists.
    for (const qsizetype length : { good.size() - 1, good.size() / 2, qsizetype(5) }) {
        ASSERT_TRUE(writeFile(bad, good.left(length)));
        const golf::GolfFileOutcome outcome = file.load(bad);
        EXPECT_FALSE(outcome) << length;
        EXPECT_FALSE(outcome.detail().isEmpty());
        EXPECT_EQ(file.getFileName(), name);
        EXPECT_EQ(file.getPlayerList(), players);
        EXPECT_EQ(file.getCourseList(), courses);
        EXPECT_EQ(file.getCourseCardList(), courseCards);
        EXPECT_EQ(file.getCardList(), cards);
        EXPECT_EQ(file.getCompetitionList(), competitions);
        EXPECT_EQ(file.getMatchPlayCompetitionList(), matchPlay);
        EXPECT_EQ(file.getHandicapResetList(), resets);
        EXPECT_EQ(file.getProperties(), properties);
        EXPECT_EQ(file.getTotalCard(), totalCards);
        EXPECT_EQ(file.getCalendar().getEntries().size(), diary);
    }

    // A save after it writes the society loaded before, under its name.
    ASSERT_TRUE(file.save(file.getFileName()));
    GolfFile again;
    const golf::GolfFileOutcome opened = again.load(reopened.path);
    ASSERT_TRUE(opened) << opened.detail().toStdString();
    // The sizes must agree before the loop, which takes the same index from both lists.
    ASSERT_EQ(again.getPlayerList()->size(), players->size());
    for (int i = 0; i < players->size(); ++i)
        EXPECT_EQ(again.getPlayerList()->get(i)->getSurname(), players->get(i)->getSurname());
    EXPECT_EQ(again.getTotalCard(), totalCards);
}

TEST(GolfFile, AnAbsurdGrowthStepInTheFileKeepsTheSavedSocietyOfOrdinarySize)
{
    const shelltest::Installation install;
    const QString stepped = install.path(QStringLiteral("Stepped.glf"));
    const QString grown = install.path(QStringLiteral("Grown.glf"));
    // Steps from large to the greatest int. Adding the last one to any capacity above zero would
    // overflow an int, so growth cannot simply add the step.
    for (const int step : { 100000000, 1 << 30, std::numeric_limits<int>::max() }) {
        const auto society = smallSociety(QStringLiteral("Untitled1"));
        society->getPlayerList()->getStorage()->setCapacityIncrement(step);
        ASSERT_TRUE(society->save(stepped));

        GolfFile file;
        const golf::GolfFileOutcome opened = file.load(stepped);
        ASSERT_TRUE(opened) << opened.detail().toStdString();
        const auto &storage = file.getPlayerList()->getStorage();
        // The step itself is kept as read; it is the growth that must not follow it blindly.
        EXPECT_EQ(storage->getCapacityIncrement(), step);
        // Past the list's capacity, so that it grows.
        const int players = storage->capacity() + 1;
        while (file.getPlayerList()->size() < players) {
            auto player = std::make_shared<golf::GolfPlayer>();
            player->setSurname(QStringLiteral("Player %1").arg(file.getPlayerList()->size()));
            file.getPlayerList()->add(player);
        }
        // Twice the number of players is the most the storage may hold. From a capacity of 10,
        // say, the list grows to 11 players and may have up to 22 slots, where adding the step
        // would give at least 100,000,010.
        EXPECT_LE(storage->capacity(), 2 * players) << step;
        ASSERT_TRUE(file.save(grown));
        // The file has to stay in proportion as well: the few players added may not double its
        // size.
        EXPECT_LT(QFileInfo(grown).size(), 2 * QFileInfo(stepped).size()) << step;

        GolfFile again;
        const golf::GolfFileOutcome reopened = again.load(grown);
        ASSERT_TRUE(reopened) << step << ": " << reopened.detail().toStdString();
        // The grown society must also open again with every added player, so the storage is
        // checked through a full save and load.
        EXPECT_EQ(again.getPlayerList()->size(), players);
    }
}
