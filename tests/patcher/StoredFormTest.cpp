/*
 * Checks the stored form of version files, indexes and packages in both directions. Fixtures are
 * read through PatcherStreams and compared field by field, a version file written here is compared
 * byte for byte with its fixture and read back by the JDK, and damaged or mistaken files have to
 * be refused with a reason that names what is wrong. The readers return a result that carries
 * either the value or a cause and detail, so each test checks it before using the value.
 */
#include "PatcherTestSupport.h"
#include "Reference.h"

#include "patcher/FileUpdate.h"
#include "patcher/Index.h"
#include "patcher/PatcherStreams.h"
#include "patcher/Update.h"
#include "patcher/Version.h"

#include <gtest/gtest.h>

using patcher::PatcherStreams;
using patcher::Version;
using patchertest::fixture;
using patchertest::fixtureContent;

namespace {

// Packages carry full Windows paths with backslashes, and the reader has to hand them over
// unchanged whatever system the test runs on.
const QString Root = QStringLiteral("C:\\Program Files\\Pellmoor\\Fairvale\\");

// The assertion guards the dereference below it, but it leaves only this helper; the calling test
// goes on. Versions are compared as text so that a failure prints both.
void expectVersion(const patcher::VersionPtr &version, const Version &expected)
{
    ASSERT_TRUE(version);
    EXPECT_EQ(version->toString(), expected.toString());
}

} // namespace

TEST(PatcherStoredForm, ReadsTheVersionFileIndexAndPackagesTheJdkWrote)
{
    const auto version = PatcherStreams::readVersion(fixture(QStringLiteral("version-1-0-6.vs")));
    ASSERT_TRUE(version) << version.detail().toStdString();
    expectVersion(*version, { 1, 0, 6 });

    const auto read = PatcherStreams::readIndex(fixture(QStringLiteral("index.idx")));
    ASSERT_TRUE(read) << read.detail().toStdString();
    const auto &index = *read;
    EXPECT_EQ(index->entryCount(), 2);
    // The answer is a size, not a yes or no: 1000 for the step from 1.0.5 and 300 for the one from
    // 1.0.6, the same numbers as the total sizes of the two packages below.
    EXPECT_EQ(index->isUpdateAvailable({ 1, 0, 5 }), 1000);
    EXPECT_EQ(index->isUpdateAvailable({ 1, 0, 6 }), 300);
    expectVersion(index->getNewAfterUpdate({ 1, 0, 5 }), { 1, 0, 6 });
    expectVersion(index->getNewAfterUpdate({ 1, 0, 6 }), { 1, 0, 7 });
    EXPECT_EQ(index->getFileNames(),
        (std::vector<QString> { QStringLiteral("1-0-5-1-0-6.upd"), QStringLiteral("1-0-6-1-0-7.upd") }));
    EXPECT_FALSE(index->isLocal());

    const auto readExtra = PatcherStreams::readUpdate(fixture(QStringLiteral("1-0-5-1-0-6.upd")));
    ASSERT_TRUE(readExtra) << readExtra.detail().toStdString();
    const auto &extra = *readExtra;
    expectVersion(extra->getOldVersion(), { 1, 0, 5 });
    expectVersion(extra->getNewVersion(), { 1, 0, 6 });
    EXPECT_EQ(extra->getTotalSize(), 1000);
    EXPECT_FALSE(extra->isLocal());
    ASSERT_EQ(extra->getFiles().size(), 2);
    const patcher::FileUpdate &folder = *extra->getFiles().at(0);
    EXPECT_EQ(folder.getLocation(), Root + QStringLiteral("Extra"));
    EXPECT_TRUE(folder.isDirectory());
    // Null bytes are right only for a folder: a file entry without them is refused, as
    // damaged-nobytes.upd shows further down. The folder also adds nothing to the total of 1000.
    EXPECT_FALSE(folder.getFileBytes());
    const patcher::FileUpdate &notes = *extra->getFiles().at(1);
    EXPECT_EQ(notes.getLocation(), Root + QStringLiteral("Extra\\notes.txt"));
    EXPECT_FALSE(notes.isDirectory());
    ASSERT_TRUE(notes.getFileBytes());
    EXPECT_EQ(notes.getFileBytes()->bytes(), fixtureContent(1000, 'n'));

    const auto readBanner = PatcherStreams::readUpdate(fixture(QStringLiteral("1-0-6-1-0-7.upd")));
    ASSERT_TRUE(readBanner) << readBanner.detail().toStdString();
    const auto &banner = *readBanner;
    ASSERT_EQ(banner->getFiles().size(), 1);
    EXPECT_EQ(banner->getFiles().at(0)->getLocation(), Root + QStringLiteral("Default\\banner.gif"));
    EXPECT_EQ(banner->getFiles().at(0)->getFileBytes()->bytes(), fixtureContent(300, 'g'));
    EXPECT_EQ(banner->getTotalSize(), 300);
}

TEST(PatcherStoredForm, WritesTheVersionFileAsTheJdk)
{
    const QByteArray ours = PatcherStreams::writeVersion(Version(1, 0, 6));
    // Compared as hex so that a failure shows which bytes differ.
    EXPECT_EQ(ours.toHex().toStdString(), fixture(QStringLiteral("version-1-0-6.vs")).toHex().toStdString());
    const auto jdk = reference::readWithJdk(ours);
    ASSERT_TRUE(jdk);
    // The JDK read our bytes and wrote the object again; equal bytes mean that nothing was lost or
    // changed on the way.
    EXPECT_EQ(jdk->written, ours);
}

TEST(PatcherStoredForm, ShapesNoPackagingSideWritesAreRefusedNamingTheField)
{
    enum class Kind { Index, Package, VersionFile };
    // The index cases keep its arrays in step: equal lengths and no null entry, with positions
    // counted from 0, so "at 1" is the second. The last three cases are sound streams given to the
    // wrong reader, which has to name the class it found.
    const struct Case
    {
        const char *file;
        Kind kind;
        const char *reason;
    } cases[] = {
        { "damaged-index-lengths.idx", Kind::Index,
            "an index whose newVersion has 1 entries and oldVersion 2" },
        { "damaged-index-null.idx", Kind::Index, "an index with a null oldVersion at 1" },
        { "damaged-index-name.idx", Kind::Index, "an index with a null fileName at 0" },
        { "damaged-index-negative.idx", Kind::Index, "a version whose patch number is -5" },
        { "damaged-out.upd", Kind::Package, "(field out of patcher.FileUpdate)" },
        { "damaged-files.upd", Kind::Package, "(field files of patcher.Update)" },
        { "damaged-nobytes.upd", Kind::Package, "a file entry with no fileBytes" },
        // Another kind of file than the one expected.
        { "index.idx", Kind::Package, "patcher.Index" },
        { "1-0-5-1-0-6.upd", Kind::VersionFile, "patcher.Update" },
        { "version-1-0-6.vs", Kind::Index, "patcher.Version" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QByteArray stream = fixture(QString::fromLatin1(c.file));
        // An empty stream could be refused for its own sake, and the case would then say nothing
        // about the damage meant.
        ASSERT_FALSE(stream.isEmpty());
        // The three readers return different types; their outcome is the common part, so one pair
        // of checks serves them all.
        platform::Outcome<patcher::PatcherStreamCause> read;
        switch (c.kind) {
        case Kind::Index:
            read = PatcherStreams::readIndex(stream).outcome();
            break;
        case Kind::Package:
            read = PatcherStreams::readUpdate(stream).outcome();
            break;
        case Kind::VersionFile:
            read = PatcherStreams::readVersion(stream).outcome();
            break;
        }
        EXPECT_EQ(read.cause(), patcher::PatcherStreamCause::Damaged);
        EXPECT_TRUE(read.detail().contains(QString::fromLatin1(c.reason))) << read.detail().toStdString();
    }
}
