/*
 * Checks how an index of update packages is read and walked, and how the local Updates folder is
 * emptied. The tests that read an index sign a reference file into the Updates folder of a fresh
 * installation and construct an Index from it, so the file has to be in place first. The answers
 * then come from that object: the size of the next package, the version it leads to, the total
 * along the chain, and the package itself, which is looked for when asked for.
 */
#include "PatcherTestSupport.h"

#include "patcher/Index.h"
#include "patcher/Update.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using patcher::Index;
using patcher::UpdateSource;
using patcher::Version;
using patchertest::fixture;
using patchertest::Installation;
using patchertest::SigningKey;

namespace {

// The index of the reference file `name`, read as Updates/index.idx.
Index localIndex(const Installation &install, const char *name)
{
    // Has to come before the constructor, which reads the file. Calling this again on one
    // installation puts the next reference file in place of the last.
    install.putSigned(QStringLiteral("index.idx"), fixture(QString::fromLatin1(name)));
    return Index(UpdateSource::Origin::UpdatesFolder);
}

} // namespace

TEST(Index, TheProgressTotalIsTwiceTheSizesAlongTheChain)
{
    const SigningKey key;
    const Installation install(key, Installation::Folders::Empty);
    const struct Case
    {
        // Each row is a reference index, the version to start from, and the total expected. In
        // index-chain.idx 1.0.5 leads to 1.0.6 with 100 and from there 50 more, so 2 * (100 + 50)
        // = 300; from 1.0.6 it is 2 * 50 = 100.
        const char *index;
        Version from;
        qint64 total;
    } cases[] = {
        { "index-chain.idx", { 1, 0, 5 }, 300 },
        { "index-chain.idx", { 1, 0, 6 }, 100 },
        { "index-chain.idx", { 1, 0, 7 }, 0 },
        { "index-chain.idx", { 1, 0, 4 }, 0 },
        // A chain back to a version passed counts each package once.
        { "index-self.idx", { 1, 0, 5 }, 200 },
        { "index-circle.idx", { 1, 0, 5 }, 300 },
        { "index-circle.idx", { 1, 0, 6 }, 300 },
        // Sizes near the 32-bit limit add up in 64 bits.
        { "index-large.idx", { 1, 0, 5 }, 8000000000 },
        // A negative size counts nothing; a chain starting at one is 0.
        { "index-negative.idx", { 1, 0, 5 }, 80 },
        { "index-negative.idx", { 1, 0, 6 }, 0 },
        { "index-negative.idx", { 1, 0, 8 }, 0 },
    };
    for (const Case &c : cases) {
        const Index index = localIndex(install, c.index);
        // An index that failed to load would also answer 0, so without this the rows expecting 0
        // would pass without testing anything.
        ASSERT_GT(index.entryCount(), 0) << c.index;
        EXPECT_EQ(index.getUpdatesSize(c.from), c.total)
            << c.index << " from " << c.from.toString().toStdString();
    }
}

TEST(Index, TheFirstEntryLeavingAVersionIsTheOneUsed)
{
    const SigningKey key;
    const Installation install(key, Installation::Folders::Empty);
    const Index index = localIndex(install, "index-chain.idx");
    EXPECT_TRUE(index.isLocal());
    // The answer is the size of the package leaving that version, not a yes or no; -1 stands for
    // no package, as the loop below expects.
    EXPECT_EQ(index.isUpdateAvailable({ 1, 0, 5 }), 100);
    ASSERT_TRUE(index.getNewAfterUpdate({ 1, 0, 5 }));
    EXPECT_EQ(index.getNewAfterUpdate({ 1, 0, 5 })->toString(), QStringLiteral("1-0-6"));
    EXPECT_EQ(index.isUpdateAvailable({ 1, 0, 6 }), 50);

    // The end of the chain, a version the index does not know and all zeros are answered alike.
    for (const Version &other : { Version(1, 0, 7), Version(1, 0, 9), Version(0, 0, 0) }) {
        EXPECT_EQ(index.isUpdateAvailable(other), -1);
        EXPECT_FALSE(index.getNewAfterUpdate(other));
        EXPECT_EQ(index.getUpdate(other, nullptr), nullptr);
    }
}

TEST(Index, AnIndexThatCannotBeReadLeavesTheListsEmpty)
{
    const SigningKey key;
    const Installation install(key, Installation::Folders::Empty);
    {
        const patcher::FetchResult<QByteArray> fetched = Index::fetch(UpdateSource::Origin::UpdatesFolder);
        EXPECT_EQ(fetched.cause(), patcher::FetchCause::Missing);
        // The constructor takes a fetch that already failed, and its Missing turns into NotFetched
        // as the cause of the last read.
        const Index missing(UpdateSource::Origin::UpdatesFolder, fetched);
        EXPECT_EQ(missing.entryCount(), 0);
        EXPECT_EQ(missing.getLastRead().cause(), patcher::IndexCause::NotFetched);
        EXPECT_EQ(missing.isUpdateAvailable({ 1, 0, 5 }), -1);
        EXPECT_EQ(missing.getUpdatesSize({ 1, 0, 5 }), 0);
    }
    // Here the bytes did arrive, so the cause is NotIndex, and the detail names the field at which
    // reading broke off.
    const Index damaged = localIndex(install, "damaged-index-lengths.idx");
    EXPECT_EQ(damaged.entryCount(), 0);
    EXPECT_EQ(damaged.getLastRead().cause(), patcher::IndexCause::NotIndex);
    EXPECT_TRUE(damaged.getLastRead().detail().contains(QStringLiteral("newVersion")))
        << damaged.getLastRead().detail().toStdString();

    // A failed load on an index already filled keeps the old entries: the three read first are
    // still there afterwards.
    Index kept = localIndex(install, "index-chain.idx");
    EXPECT_EQ(
        kept.load(install.path(QStringLiteral("Updates/none.idx"))).cause(), patcher::IndexCause::NotFetched);
    EXPECT_EQ(kept.entryCount(), 3);
}

TEST(Index, APackageThatCannotBeLoadedGivesNoUpdate)
{
    const SigningKey key;
    const Installation install(key, Installation::Folders::Empty);
    const Index index = localIndex(install, "index.idx");
    patchertest::RecordingProgress progress;
    EXPECT_EQ(index.getUpdate({ 1, 0, 5 }, &progress), nullptr);
    // The status was shown before the package was looked for.
    ASSERT_EQ(progress.statuses.size(), 1u);
    EXPECT_TRUE(progress.bar.empty());

    // The same Index object now finds the package, so a failed attempt is not remembered and the
    // index need not be read again.
    install.putSigned(QStringLiteral("1-0-5-1-0-6.upd"), fixture(QStringLiteral("1-0-5-1-0-6.upd")));
    const auto update = index.getUpdate({ 1, 0, 5 }, &progress);
    ASSERT_TRUE(update);
    EXPECT_TRUE(update->isLocal());
    EXPECT_EQ(update->getFiles().size(), 2);
}

TEST(Index, RemovingTheLocalUpdatesDeletesPlainFilesOnly)
{
    const SigningKey key;
    const Installation install(key, Installation::Folders::Empty);
    const QDir updates(install.path(QStringLiteral("Updates")));
    ASSERT_TRUE(updates.mkpath(QStringLiteral("kept/inner")));
    patchertest::writeFile(updates.filePath(QStringLiteral("kept/inner/deep.txt")), "deep");
    for (const char *name : { "index.idx", "1-0-5-1-0-6.upd", ".hidden" })
        patchertest::writeFile(updates.filePath(QString::fromLatin1(name)), "x");
    patchertest::writeFile(install.path(QStringLiteral("outside.txt")), "outside");
    ASSERT_TRUE(
        QFile::link(install.path(QStringLiteral("outside.txt")), updates.filePath(QStringLiteral("link"))));

    // False, because a folder and a link stay behind.
    EXPECT_FALSE(Index().removeAllLocalUpdates());
    // Hidden and System are asked for so that .hidden, or a link whose target had gone, would show
    // up if left.
    EXPECT_EQ(updates.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
        (QStringList { QStringLiteral("kept"), QStringLiteral("link") }));
    EXPECT_TRUE(QFile::exists(updates.filePath(QStringLiteral("kept/inner/deep.txt"))));
    // The link's target keeps its content: removal did not reach through the link.
    EXPECT_EQ(patchertest::readFile(install.path(QStringLiteral("outside.txt"))), "outside");
}
