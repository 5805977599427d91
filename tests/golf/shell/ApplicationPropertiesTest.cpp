/*
 * Checks how two settings classes are written, read back and defaulted. Bytes saved into a test
 * installation are compared with fixture files, and fixtures, whole or damaged, are put in place
 * to be loaded; the outcome's cause and detail tell why a load or save failed.
 * ApplicationProperties carries the connection flag, which ApplicationPropertiesLocal takes
 * through a shared pointer and combines with the user's answer about the course database. The
 * stored country also changes Qt's default locale, a state of the whole process, so tests that
 * look at the locale set a known one first.
 */
#include "ShellTestSupport.h"

#include "golf/model/Address.h"
#include "golf/shell/ApplicationProperties.h"
#include "golf/shell/ApplicationPropertiesLocal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using golf::ApplicationProperties;
using golf::ApplicationPropertiesLocal;
using golf::SettingsCause;
using golf::SettingsOutcome;
using shelltest::fixture;
using shelltest::LocaleGuard;
using shelltest::readFile;
using shelltest::writeFile;

namespace {

// Sets the flag in memory and saves nothing, so a test can choose the connection without putting a
// file for it on disk.
std::shared_ptr<ApplicationProperties> connected(bool isConnected)
{
    auto shared = std::make_shared<ApplicationProperties>();
    shared->setInternetConnected(isConnected);
    return shared;
}

} // namespace

TEST(ApplicationProperties, WritesTheSettingsFileByteForByteAsTheJdk)
{
    // fileName() is static and takes no folder, so the installation must be set up before anything
    // is saved or loaded.
    const shelltest::Installation install;
    for (const bool isConnected : { true, false }) {
        ApplicationProperties shared;
        shared.setInternetConnected(isConnected);
        ASSERT_TRUE(shared.save());
        const QByteArray written = readFile(ApplicationProperties::fileName());
        // The length is the same for both values of the flag: it changes the content of the file
        // but not its size.
        EXPECT_EQ(written.size(), 68);
        EXPECT_EQ(written, fixture(isConnected ? "appProps-connected.cfg" : "appProps-offline.cfg"));
    }
}

TEST(ApplicationProperties, ReadsTheConnectionFlagTheJdkWrote)
{
    const shelltest::Installation install;
    ASSERT_TRUE(writeFile(ApplicationProperties::fileName(), fixture("appProps-offline.cfg")));
    const ApplicationProperties shared(ApplicationProperties::Settings::LoadFromFile);
    EXPECT_FALSE(shared.isInternetConnected());
    EXPECT_EQ(shared.getVersion(), QLatin1String(""));
    EXPECT_FALSE(shared.getVersion().isNull());
}

TEST(ApplicationProperties, KeepsTheDefaultsUnlessAskedToLoad)
{
    const shelltest::Installation install;
    ASSERT_TRUE(writeFile(ApplicationProperties::fileName(), fixture("appProps-offline.cfg")));
    // The file on disk says offline, so a true flag after construction shows that Defaults did not
    // read it. The explicit load() then turns the flag to false.
    ApplicationProperties shared(ApplicationProperties::Settings::Defaults);
    EXPECT_TRUE(shared.isInternetConnected());
    EXPECT_TRUE(shared.load());
    EXPECT_FALSE(shared.isInternetConnected());
}

// A failed load must not touch the flag already in memory. The causes differ: no file gives
// NotRead, while a file with the wrong content gives NotSettings.
TEST(ApplicationProperties, AMissingDamagedOrForeignFileLeavesTheCurrentValue)
{
    const shelltest::Installation install;
    const QByteArray offline = fixture("appProps-offline.cfg");
    const struct Case
    {
        const char *what;
        // No value means no file at all; an empty QByteArray is still a value and writes a file of
        // zero bytes.
        std::optional<QByteArray> content;
        SettingsCause cause;
    } cases[] = {
        { "missing", std::nullopt, SettingsCause::NotRead },
        { "empty", QByteArray(), SettingsCause::NotSettings },
        { "truncated", offline.left(offline.size() - 1), SettingsCause::NotSettings },
        { "foreign class", fixture("appLocalProps-gb.cfg"), SettingsCause::NotSettings },
        { "not a stream", QByteArray("internetConnected=false\n"), SettingsCause::NotSettings },
    };
    for (const auto &c : cases) {
        // Clears what the previous case wrote, or the missing case would depend on its place in
        // the table.
        QFile::remove(ApplicationProperties::fileName());
        if (c.content) {
            ASSERT_TRUE(writeFile(ApplicationProperties::fileName(), *c.content));
        }
        // Both starting values are tried because a load that wrongly reset the flag to a fixed
        // value would still pass with one of them.
        for (const bool before : { true, false }) {
            ApplicationProperties shared;
            shared.setInternetConnected(before);
            const SettingsOutcome loaded = shared.load();
            EXPECT_EQ(loaded.cause(), c.cause) << c.what;
            EXPECT_FALSE(loaded.detail().isEmpty()) << c.what;
            EXPECT_EQ(shared.isInternetConnected(), before) << c.what;
        }
    }
}

TEST(ApplicationProperties, ASaveIntoAMissingConfigFolderFailsQuietly)
{
    const shelltest::Installation install;
    // The save is expected not to make the folder again but to report NotWritten, with the file's
    // name in the message.
    ASSERT_TRUE(QDir(install.path("Config")).removeRecursively());
    const SettingsOutcome saved = ApplicationProperties().save();
    EXPECT_EQ(saved.cause(), SettingsCause::NotWritten);
    EXPECT_TRUE(saved.detail().contains(QStringLiteral("appProps.cfg"))) << saved.detail().toStdString();
}

TEST(ApplicationPropertiesLocal, WritesTheSettingsFileByteForByteAsTheJdk)
{
    const shelltest::Installation install;
    const struct Case
    {
        qint32 answer;
        QString country;
        // Hides the fixture() function inside Case only; the loop below still calls the function,
        // with this name as its argument.
        const char *fixture;
    } cases[] = {
        { ApplicationPropertiesLocal::UNKNOWNDATABASE, QString(), "appLocalProps-new.cfg" },
        { ApplicationPropertiesLocal::USEDATABASE, QStringLiteral("gb"), "appLocalProps-gb.cfg" },
        { ApplicationPropertiesLocal::NODATABASE, QStringLiteral("fr"), "appLocalProps-declined.cfg" },
    };
    for (const auto &c : cases) {
        ApplicationPropertiesLocal local;
        local.setUseDownloadDatabase(c.answer);
        local.setCountry(c.country);
        ASSERT_TRUE(local.save());
        EXPECT_EQ(readFile(ApplicationPropertiesLocal::fileName()), fixture(c.fixture)) << c.fixture;
    }
}

TEST(ApplicationPropertiesLocal, NoFileMeansTermsUnansweredAndNoCountry)
{
    const shelltest::Installation install;
    // Set before the settings are constructed, because their constructor may change the default
    // locale. Here there is no stored country, so en_US must still stand afterwards.
    const LocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedStates));
    const ApplicationPropertiesLocal local(connected(true));
    EXPECT_EQ(local.getUseDownloadDatabase(), ApplicationPropertiesLocal::UNKNOWNDATABASE);
    EXPECT_TRUE(local.getCountry().isNull());
    EXPECT_EQ(QLocale().name(), QStringLiteral("en_US"));
}

// The constructor loads the file itself. The country stays in lower case as stored, gb, while the
// locale joins it to the current language: en_US becomes en_GB.
TEST(ApplicationPropertiesLocal, AStoredCountrySetsTheDefaultLocaleInItsLanguage)
{
    const shelltest::Installation install;
    ASSERT_TRUE(writeFile(ApplicationPropertiesLocal::fileName(), fixture("appLocalProps-gb.cfg")));
    const LocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedStates));
    const ApplicationPropertiesLocal local(connected(true));
    EXPECT_EQ(local.getUseDownloadDatabase(), ApplicationPropertiesLocal::USEDATABASE);
    EXPECT_EQ(local.getCountry(), QStringLiteral("gb"));
    EXPECT_EQ(QLocale().name(), QStringLiteral("en_GB"));
}

TEST(ApplicationPropertiesLocal, TheCountryKeepsTheCurrentLanguage)
{
    const LocaleGuard locale(QLocale(QLocale::German, QLocale::Germany));
    ApplicationPropertiesLocal::setDefaultLocaleCountry(QStringLiteral("ch"));
    EXPECT_EQ(QLocale().language(), QLocale::German);
    EXPECT_EQ(QLocale().territory(), QLocale::Switzerland);
    // Upper case is accepted as well as lower. This call starts from the Swiss locale left by the
    // one before, and the language is still German, giving de_AT.
    ApplicationPropertiesLocal::setDefaultLocaleCountry(QStringLiteral("AT"));
    EXPECT_EQ(QLocale().name(), QStringLiteral("de_AT"));
}

// With English there is no French locale of Qt's; the country stands all
// the same, the dates stay English, and a later choice starts again from
// English.
TEST(ApplicationPropertiesLocal, TheChosenCountryStandsWithoutALocaleOfTheLanguage)
{
    const LocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedStates));
    ApplicationPropertiesLocal::setDefaultLocaleCountry(QStringLiteral("fr"));
    EXPECT_EQ(QLocale().language(), QLocale::English);
    // A new Address reports the chosen country in capitals, FR for fr, even though the language of
    // the default locale stayed English.
    EXPECT_EQ(golf::Address().getCountryID(), QStringLiteral("FR"));
    ApplicationPropertiesLocal::setDefaultLocaleCountry(QStringLiteral("ie"));
    EXPECT_EQ(QLocale().name(), QStringLiteral("en_IE"));
    EXPECT_EQ(golf::Address().getCountryID(), QStringLiteral("IE"));
}

// Unlike ApplicationProperties, which keeps its current value, a failed load here puts the answer
// and the country back to their defaults.
TEST(ApplicationPropertiesLocal, ADamagedOrForeignFileGivesTheDefaults)
{
    const shelltest::Installation install;
    const QByteArray gb = fixture("appLocalProps-gb.cfg");
    const QByteArray cases[] = { fixture("appLocalProps-foreign.cfg"), gb.left(gb.size() / 2), QByteArray() };
    for (const QByteArray &content : cases) {
        ASSERT_TRUE(writeFile(ApplicationPropertiesLocal::fileName(), content));
        ApplicationPropertiesLocal local;
        // Values other than the defaults are set first, so that the checks after the load can show
        // a reset.
        local.setUseDownloadDatabase(ApplicationPropertiesLocal::NODATABASE);
        local.setCountry(QStringLiteral("de"));
        EXPECT_EQ(local.load().cause(), SettingsCause::NotSettings);
        EXPECT_EQ(local.getUseDownloadDatabase(), ApplicationPropertiesLocal::UNKNOWNDATABASE);
        EXPECT_TRUE(local.getCountry().isNull());
    }
}

TEST(ApplicationPropertiesLocal, SavedSettingsLoadBack)
{
    const shelltest::Installation install;
    const LocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedStates));
    ApplicationPropertiesLocal local;
    local.setUseDownloadDatabase(ApplicationPropertiesLocal::NODATABASE);
    local.setCountry(QString::fromUtf8("ie"));
    ASSERT_TRUE(local.save());
    // A second object reads the file in its constructor. It is offline, yet the answer, country
    // and locale all come back, so loading does not depend on the connection.
    const ApplicationPropertiesLocal again(connected(false));
    EXPECT_EQ(again.getUseDownloadDatabase(), ApplicationPropertiesLocal::NODATABASE);
    EXPECT_EQ(again.getCountry(), QStringLiteral("ie"));
    EXPECT_EQ(QLocale().name(), QStringLiteral("en_IE"));
}

// Both conditions must hold: an accepted answer without a connection gives false, and so does a
// connection with the terms unanswered or declined.
TEST(ApplicationPropertiesLocal, TheCourseDatabaseNeedsAConnectionAndAcceptedTerms)
{
    const struct Case
    {
        bool isConnected;
        qint32 answer;
        bool mayUse;
    } cases[] = {
        { true, ApplicationPropertiesLocal::USEDATABASE, true },
        { false, ApplicationPropertiesLocal::USEDATABASE, false },
        { true, ApplicationPropertiesLocal::UNKNOWNDATABASE, false },
        { true, ApplicationPropertiesLocal::NODATABASE, false },
    };
    const shelltest::Installation install;
    for (const auto &c : cases) {
        ApplicationPropertiesLocal local(connected(c.isConnected));
        local.setUseDownloadDatabase(c.answer);
        EXPECT_EQ(local.mayUseCourseDatabase(), c.mayUse) << c.isConnected << " " << c.answer;
    }
    // With no shared settings passed and no answer given, the result is false too.
    EXPECT_FALSE(ApplicationPropertiesLocal().mayUseCourseDatabase());
}

// Something other than a plain file at the settings file's name (a pipe,
// a link to one, a folder, a link to a device node of the test's own) is
// neither read nor replaced, and nothing waits on it: the settings start
// at their defaults and a save fails naming the file, leaving it there. A
// file nobody may read is replaced by one its user reads back.
TEST(ApplicationPropertiesLocal, ASettingsFileThatIsNoPlainFileIsLeftAsItIsAndNothingWaitsOnIt)
{
    const struct Case
    {
        const char *what;
        std::function<bool(const QString &file)> make;
        // The file type expected at the settings file's name after the save; for the two links it
        // is the link itself, not its target.
        mode_t kind;
    } cases[] = {
        { "a named pipe", [](const QString &file) { return ::mkfifo(QFile::encodeName(file), 0644) == 0; },
            S_IFIFO },
        { "a link to a named pipe",
            [](const QString &file) {
                // The link's target is a bare file name, which resolves in the link's own folder,
                // where the pipe was just made.
                return ::mkfifo(QFile::encodeName(file + ".pipe"), 0644) == 0
                    && QFile::link(QFileInfo(file).fileName() + ".pipe", file);
            },
            S_IFLNK },
        { "a folder", [](const QString &file) { return QDir().mkdir(file); }, S_IFDIR },
        { "a link to a device node",
            [](const QString &file) {
                return ::mknod(QFile::encodeName(file + ".null"), S_IFCHR | 0666, makedev(1, 3)) == 0
                    && QFile::link(QFileInfo(file).fileName() + ".null", file);
            },
            S_IFLNK },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new installation for each case, so the pipe, link or folder of the last one is not in
        // the way of the next.
        const shelltest::Installation install;
        const QString file = ApplicationPropertiesLocal::fileName();
        if (!c.make(file)) {
            // A failure to make the object is tolerated for an ordinary user but fails the test
            // for root. The loop goes on instead of using GTEST_SKIP, which would leave the whole
            // test and drop the checks after the loop.
            ASSERT_NE(::geteuid(), 0u) << "could not make " << c.what;
            std::printf("skipped %s: making a device node needs root\n", c.what);
            continue;
        }
        ApplicationPropertiesLocal local(connected(true));
        EXPECT_EQ(local.getUseDownloadDatabase(), ApplicationPropertiesLocal::UNKNOWNDATABASE);
        local.setUseDownloadDatabase(ApplicationPropertiesLocal::USEDATABASE);
        const SettingsOutcome saved = local.save();
        EXPECT_EQ(saved.cause(), SettingsCause::NotWritten);
        EXPECT_TRUE(saved.detail().contains(QStringLiteral("appLocalProps.cfg")))
            << qPrintable(saved.detail());
        // lstat does not follow links. With stat, a link to a pipe would report S_IFIFO and not
        // the S_IFLNK expected here.
        struct stat after = {};
        ASSERT_EQ(::lstat(QFile::encodeName(file), &after), 0);
        // The mask drops the permission bits, so only the type is compared.
        EXPECT_EQ(after.st_mode & S_IFMT, c.kind);
    }

    const shelltest::Installation install;
    const QString file = ApplicationPropertiesLocal::fileName();
    ASSERT_TRUE(writeFile(file, fixture("appLocalProps-declined.cfg")));
    // Mode 0 takes away even the owner's right to read. The old content holds a different answer
    // and country, so it could not pass for the new one.
    ASSERT_EQ(::chmod(QFile::encodeName(file), 0), 0);
    ApplicationPropertiesLocal local;
    local.setUseDownloadDatabase(ApplicationPropertiesLocal::USEDATABASE);
    local.setCountry(QStringLiteral("gb"));
    ASSERT_TRUE(local.save());
    // The permission bit is checked on its own because root can read a file whatever its mode, and
    // readFile alone would then prove nothing about it.
    EXPECT_TRUE(QFileInfo(file).permissions() & QFileDevice::ReadOwner);
    EXPECT_EQ(readFile(file), fixture("appLocalProps-gb.cfg"));
}
