/*
 * Installs signed packages from an installation's own Updates folder and compares the tree on disk
 * afterwards. prepare writes version 1.0.5, the index and the packages; Index then offers the
 * Update for a version, and installFiles writes its entries and records the new version. Index and
 * Update are given an origin or a file name but no path, so the Installation has to stand before
 * either is used. Tests of an install that fails take a listing first and expect the same listing
 * at the end, which also shows that no temporary stayed behind.
 */
#include "PatcherTestSupport.h"

#include "patcher/Index.h"
#include "patcher/PatcherStreams.h"
#include "patcher/Update.h"
#include "patcher/Version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>

using patcher::Index;
using patcher::PackageInstallCause;
using patcher::UpdateSource;
using patcher::Version;
using patchertest::fixture;
using patchertest::fixtureContent;
using patchertest::Installation;
using patchertest::readFile;
using patchertest::RecordingProgress;
using patchertest::SigningKey;

namespace {

// An installation at 1.0.5 whose Updates folder holds the index and the
// packages `packages` (reference file, name in Updates), signed.
void prepare(const Installation &install, const char *index,
    std::initializer_list<std::pair<const char *, const char *>> packages)
{
    // The version is stored twice, in the form of PatcherStreams here and as dotted text in
    // version.vrs. Both must say 1.0.5, since the tests check that an install moves them on
    // together or leaves both alone.
    patchertest::writeFile(install.path(QStringLiteral("Config/version.vs")),
        patcher::PatcherStreams::writeVersion(Version(1, 0, 5)));
    patchertest::writeFile(install.path(QStringLiteral("Config/version.vrs")), "01.00.005");
    // Whichever index fixture a test picks, it is stored as index.idx.
    install.putSigned(QStringLiteral("index.idx"), fixture(QString::fromLatin1(index)));
    // The fixture and the name it is stored under are separate, so a test can put a faulty package
    // under the name the index offers, such as replace-then-fail.upd as 1-0-5-1-0-6.upd.
    for (const auto &[file, name] : packages)
        install.putSigned(QString::fromLatin1(name), fixture(QString::fromLatin1(file)));
}

// The installation's temporaries and files kept aside are named ".fv...".
QStringList temporaries(const QString &root)
{
    // The pattern asks for .fv at the start of a path or right after a slash, so Default/.fv12 is
    // found and Default/a.fv is not.
    return patchertest::listing(root).filter(QRegularExpression(QStringLiteral("(^|/)\\.fv")));
}

// Gives the permission bits of a file. The mask drops the file type that stat puts in the same
// number: a regular file with mode 0100755 gives 0755.
mode_t modeOf(const QString &path)
{
    struct stat status;
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    return status.st_mode & 07777;
}

} // namespace

TEST(UpdateInstall, TheExtraPackageMakesItsFolderThenItsFileAndRecordsTheVersion)
{
    const SigningKey key;
    const Installation install(key);
    prepare(install, "index-extra.idx", { { "1-0-5-1-0-6.upd", "1-0-5-1-0-6.upd" } });
    const Index index(UpdateSource::Origin::UpdatesFolder);
    // A package counts twice, once loaded and once installed, so 1000 bytes make 2000. The bar's
    // values below follow the same sum.
    EXPECT_EQ(index.getUpdatesSize({ 1, 0, 5 }), 2000);

    RecordingProgress progress;
    // getUpdate already loads the package, so the bar stands at 1000 before installFiles is
    // called.
    const auto update = index.getUpdate({ 1, 0, 5 }, &progress);
    ASSERT_TRUE(update);
    update->setFrame(&progress);
    const patcher::InstallOutcome installed = update->installFiles(&progress);
    EXPECT_EQ(installed.cause(), PackageInstallCause::Done) << installed.detail().toStdString();

    EXPECT_TRUE(QFileInfo(install.path(QStringLiteral("Extra"))).isDir());
    EXPECT_EQ(readFile(install.path(QStringLiteral("Extra/notes.txt"))), fixtureContent(1000, 'n'));
    EXPECT_EQ(readFile(install.path(QStringLiteral("Config/version.vrs"))), "01.00.006");
    // Compared byte for byte with a stored file, so a change in how versions are written shows up
    // here even if reading them back still works.
    EXPECT_EQ(readFile(install.path(QStringLiteral("Config/version.vs"))),
        fixture(QStringLiteral("version-1-0-6.vs")));
    // Folders are read back as folders: no false failure is logged.
    EXPECT_FALSE(QFile::exists(install.path(QStringLiteral("Logs/errorlog3.txt"))));
    // An empty relative path stands for the installation's root, so the whole tree is searched.
    EXPECT_TRUE(temporaries(install.path(QString())).isEmpty());

    const QString installing
        = QStringLiteral("Installing Update.... Version 01.00.005 to 01.00.006 (1000 bytes)");
    // The lists are compared whole: an extra, missing or reordered status fails the test, and so
    // does a repeated one beyond the two expected here.
    EXPECT_EQ(progress.statuses,
        (std::vector<QString> {
            QStringLiteral("Loading Update.... Version 01.00.005 to 01.00.006 (1000 bytes)"), installing,
            installing }));
    EXPECT_EQ(progress.bar, (std::vector<qint64> { 1000, 2000 }));
}

// Follows the chain as a caller would: ask for the update of the current version, run it, take its
// new version as the current one, and stop when getUpdate has none left. From 1.0.5 that gives
// 1.0.6, then 1.0.7, then null.
TEST(UpdateInstall, PackagesAlongTheChainBringTheInstallationToTheLastVersion)
{
    const SigningKey key;
    const Installation install(key);
    prepare(install, "index.idx",
        { { "1-0-5-1-0-6.upd", "1-0-5-1-0-6.upd" }, { "1-0-6-1-0-7.upd", "1-0-6-1-0-7.upd" } });
    const Index index(UpdateSource::Origin::UpdatesFolder);
    RecordingProgress progress;
    Version current(1, 0, 5);
    for (auto update = index.getUpdate(current, &progress); update;
         update = index.getUpdate(current, &progress)) {
        update->setFrame(&progress);
        update->run();
        // The version is copied out of the update, because the loop's next step replaces that
        // update.
        current = *update->getNewVersion();
        // Keeps a wrong chain from looping without end. Two packages give two bar values each, so
        // a fifth value means that an update was offered again.
        ASSERT_LE(progress.bar.size(), 4u);
    }
    EXPECT_EQ(current.toString(), QStringLiteral("1-0-7"));
    // The second package adds 300 loaded and 300 installed to the 2000 of the first: 2000, 2300,
    // 2600.
    EXPECT_EQ(progress.bar, (std::vector<qint64> { 1000, 2000, 2300, 2600 }));
    EXPECT_EQ(progress.value, index.getUpdatesSize({ 1, 0, 5 }));
    EXPECT_EQ(readFile(install.path(QStringLiteral("Default/banner.gif"))), fixtureContent(300, 'g'));
    EXPECT_EQ(readFile(install.path(QStringLiteral("Config/version.vrs"))), "01.00.007");
    // readVersion gives a result that holds a pointer to the version, hence the check first and
    // the two dereferences after it.
    const auto installed
        = patcher::PatcherStreams::readVersion(readFile(install.path(QStringLiteral("Config/version.vs"))));
    ASSERT_TRUE(installed);
    EXPECT_EQ((*installed)->toString(), QStringLiteral("1-0-7"));
}

// The package replaces a picture and adds a folder and a file before an entry fails, so the
// rollback has both kinds of change to undo.
TEST(UpdateInstall, AFailedEntryLeavesTheInstallationAsItWas)
{
    const SigningKey key;
    const Installation install(key);
    prepare(install, "index-extra.idx", { { "replace-then-fail.upd", "1-0-5-1-0-6.upd" } });
    const QStringList before = patchertest::listing(install.path(QString()));
    // Without the picture in place beforehand nothing would be replaced, and the equal listings at
    // the end would prove less.
    ASSERT_FALSE(before.filter(QStringLiteral("Default/AppIcon.gif file")).isEmpty());

    const Index index(UpdateSource::Origin::UpdatesFolder);
    RecordingProgress progress;
    const auto update = index.getUpdate({ 1, 0, 5 }, &progress);
    ASSERT_TRUE(update);
    const patcher::InstallOutcome installed = update->installFiles(&progress);
    EXPECT_EQ(installed.cause(), PackageInstallCause::RolledBack);
    EXPECT_TRUE(installed.detail().contains(QStringLiteral("version.vrs")))
        << installed.detail().toStdString();
    // The replaced picture is back, the new folder and file are gone, and
    // the version files still say 1.0.5.
    EXPECT_EQ(patchertest::listing(install.path(QString())), before);
    // The one value comes from loading. An install that is rolled back adds nothing to the bar.
    EXPECT_EQ(progress.bar, (std::vector<qint64> { 74 }));
}

TEST(UpdateInstall, AReplacedProgramKeepsItsPermissions)
{
    const SigningKey key;
    const Installation install(key);
    prepare(install, "index-extra.idx", { { "executable.upd", "1-0-5-1-0-6.upd" } });
    const QString program = install.path(QStringLiteral("fairvale"));
    patchertest::writeFile(program, "#!/bin/sh\n");
    // The mode is set explicitly, because a newly written file gets its mode from the umask and
    // would normally not be executable.
    ASSERT_EQ(::chmod(QFile::encodeName(program).constData(), 0755), 0);

    // The Index is a temporary that is gone after this statement, so the update has to work
    // without it. Null as the progress is accepted both here and by installFiles.
    const auto update = Index(UpdateSource::Origin::UpdatesFolder).getUpdate({ 1, 0, 5 }, nullptr);
    ASSERT_TRUE(update);
    const patcher::InstallOutcome installed = update->installFiles(nullptr);
    EXPECT_EQ(installed.cause(), PackageInstallCause::Done) << installed.detail().toStdString();
    EXPECT_EQ(readFile(program), fixtureContent(200, 'e'));
    // The content is new but the mode is the old one. A replacement that simply put a fresh file
    // in place would lose the execute bits, and the program could not be started.
    EXPECT_EQ(modeOf(program), mode_t(0755));
    EXPECT_TRUE(temporaries(install.path(QString())).isEmpty());
}

// Checks the refusal at two levels: getUpdate gives no update at all, and an Update loaded by hand
// reports why. Each package gets an installation of its own, so one case leaves nothing for the
// next.
TEST(UpdateInstall, APackageThatWouldLeaveTheFolderOrStartElsewhereIsRefusedWhole)
{
    const SigningKey key;
    for (const char *package : { "outside.upd", "wrong-start.upd" }) {
        SCOPED_TRACE(package);
        const Installation install(key);
        prepare(install, "index-extra.idx", { { package, "1-0-5-1-0-6.upd" } });
        const QStringList before = patchertest::listing(install.path(QString()));
        RecordingProgress progress;
        EXPECT_EQ(Index(UpdateSource::Origin::UpdatesFolder).getUpdate({ 1, 0, 5 }, &progress), nullptr);
        EXPECT_TRUE(progress.bar.empty());

        // Not loaded, it installs nothing and records no version.
        patcher::Update update(std::make_shared<Version>(1, 0, 5), std::make_shared<Version>(1, 0, 6));
        // The package lies in the Updates folder, so the update must be told to read locally
        // before upload is called.
        update.setLocal(true);
        const patcher::LoadOutcome loaded = update.upload(QStringLiteral("1-0-5-1-0-6.upd"), &progress, 1000);
        EXPECT_EQ(loaded.cause(), patcher::PackageLoadCause::Refused);
        EXPECT_TRUE(loaded.detail().contains(QStringLiteral("is refused"))) << loaded.detail().toStdString();
        EXPECT_EQ(update.getFiles().size(), 0);
        // The new version is the target given to the constructor. It is there even when nothing
        // was loaded, so it is no sign that an install took place.
        EXPECT_EQ(update.getNewVersion()->toString(), QStringLiteral("1-0-6"));
        EXPECT_EQ(update.installFiles(&progress).cause(), PackageInstallCause::NotLoaded);
        EXPECT_EQ(patchertest::listing(install.path(QString())), before);
    }
}

// Entries the disk cannot take (here, a file size limit of the process) end
// the load as not stored, not as a damaged package.
TEST(UpdateInstall, EntriesThatCannotBeKeptAreNotStored)
{
    const SigningKey key;
    const Installation install(key);
    prepare(install, "index-extra.idx", { { "1-0-5-1-0-6.upd", "1-0-5-1-0-6.upd" } });
    patcher::Update update(std::make_shared<Version>(1, 0, 5), std::make_shared<Version>(1, 0, 6));
    update.setLocal(true);

    rlimit before {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    // A write past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error that the code under test can report.
    const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards. The 100 bytes are too few for the package's file of 1000.
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // Both results are collected while the limit holds and checked after it is lifted, because the
    // limit covers the whole process, including a test report written to a file.
    const patcher::LoadOutcome loaded = update.upload(QStringLiteral("1-0-5-1-0-6.upd"), nullptr, 1000);
    const auto read = patcher::PatcherStreams::readUpdate(fixture(QStringLiteral("1-0-5-1-0-6.upd")));
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, signalBefore);

    EXPECT_EQ(loaded.cause(), patcher::PackageLoadCause::NotStored);
    EXPECT_TRUE(loaded.detail().contains(QStringLiteral("was not read"))) << loaded.detail().toStdString();
    EXPECT_EQ(update.getFiles().size(), 0);
    // The reader names the cause itself as NoEntryStore, and upload reports the same condition as
    // NotStored.
    EXPECT_EQ(read.cause(), patcher::PatcherStreamCause::NoEntryStore);
    EXPECT_TRUE(read.detail().startsWith(QStringLiteral("cannot keep the package's entries in memory")))
        << read.detail().toStdString();
}

TEST(UpdateInstall, ALinkBelowTheFolderIsNeitherFollowedNorReplaced)
{
    const SigningKey key;
    const Installation install(key);
    prepare(install, "index-extra.idx", { { "1-0-5-1-0-6.upd", "1-0-5-1-0-6.upd" } });
    const QTemporaryDir outside;
    // The package makes the folder Extra and then writes notes.txt in it. With Extra a link,
    // following it would put the file in the outside folder, and replacing it would change the
    // listing.
    ASSERT_TRUE(QFile::link(outside.path(), install.path(QStringLiteral("Extra"))));
    const QStringList before = patchertest::listing(install.path(QString()));

    const auto update = Index(UpdateSource::Origin::UpdatesFolder).getUpdate({ 1, 0, 5 }, nullptr);
    ASSERT_TRUE(update);
    const patcher::InstallOutcome installed = update->installFiles(nullptr);
    EXPECT_EQ(installed.cause(), PackageInstallCause::RolledBack);
    EXPECT_TRUE(installed.detail().contains(QStringLiteral("link"))) << installed.detail().toStdString();
    EXPECT_TRUE(QDir(outside.path()).isEmpty());
    EXPECT_EQ(patchertest::listing(install.path(QString())), before);
}

// An entry whose folder is not there, with no folder entry before it, is
// named by itself and its folder, not by the temporary it could not make.
TEST(UpdateInstall, AnEntryWhoseFolderIsMissingNamesTheEntryAndTheFolder)
{
    const SigningKey key;
    const Installation install(key);
    // The installation still says 1.0.5, but getUpdate goes by the version it is given, so asking
    // for 1.0.6 is enough to get the second package alone.
    prepare(install, "index.idx", { { "1-0-6-1-0-7.upd", "1-0-6-1-0-7.upd" } });
    ASSERT_TRUE(QDir(install.path(QStringLiteral("Default"))).removeRecursively());
    // Taken after Default was removed, so equal listings also show that the failed install did not
    // make the folder.
    const QStringList before = patchertest::listing(install.path(QString()));

    const Index index(UpdateSource::Origin::UpdatesFolder);
    const auto update = index.getUpdate({ 1, 0, 6 }, nullptr);
    ASSERT_TRUE(update);
    const patcher::InstallOutcome installed = update->installFiles(nullptr);
    EXPECT_EQ(installed.cause(), PackageInstallCause::RolledBack);
    EXPECT_EQ(installed.detail(),
        QStringLiteral("the entry Default/banner.gif cannot be installed: its folder %1 is missing, and no "
                       "entry of the package before it makes it")
            .arg(install.path(QStringLiteral("Default"))));
    EXPECT_EQ(patchertest::listing(install.path(QString())), before);
}
