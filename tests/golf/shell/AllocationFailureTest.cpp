// Loads and saves that run out of memory part of the way, at every point a
// load allocates (sampled past the first few hundred): each fails with a
// message, the process goes on, and the file is as it was before.

#include "FailingAllocator.h"
#include "ShellTestSupport.h"
#include "Society.h"

#include "golf/shell/GolfFile.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <algorithm>

using golf::GolfFile;

namespace {

// The points of a run of `total` allocations to fail from: every one of the
// first few hundred and of the last fifty, about as many spread between.
std::vector<long> failurePoints(long total)
{
    std::vector<long> points;
    const long step = std::max(1L, total / 300);
    for (long n = 1; n <= total; n += n < 300 || n > total - 50 ? 1 : step)
        points.push_back(n);
    return points;
}

} // namespace

TEST(AllocationFailure, ALoadOutOfMemoryFailsWithAMessageAndLeavesTheFileAsItWas)
{
    const shelltest::Installation install;
    const QString path = install.path(QStringLiteral("Archers.glf"));
    ASSERT_TRUE(shelltest::smallSociety(QStringLiteral("Untitled1"))->save(path));

    // The allocations of a load into a file loaded before.
    GolfFile file;
    ASSERT_TRUE(file.load(path));
    alloctest::arm(0);
    const bool reloaded = bool(file.load(path));
    const long total = alloctest::disarm();
    ASSERT_TRUE(reloaded);
    ASSERT_GT(total, 100);
    const auto players = file.getPlayerList();
    const auto competitions = file.getCompetitionList();
    const auto properties = file.getProperties();
    const int totalCards = file.getTotalCard();

    for (const long n : failurePoints(total)) {
        alloctest::arm(n);
        const golf::GolfFileOutcome loaded = file.load(path);
        // A load may ask for a few less than the first one did.
        if (alloctest::disarm() < n)
            continue;
        ASSERT_FALSE(loaded) << "failing from allocation " << n << " of " << total;
        EXPECT_EQ(loaded.cause(), golf::GolfFileCause::OutOfMemory) << n;
        EXPECT_FALSE(loaded.detail().isEmpty()) << n;
        ASSERT_EQ(file.getPlayerList(), players) << n;
        ASSERT_EQ(file.getCompetitionList(), competitions) << n;
        ASSERT_EQ(file.getProperties(), properties) << n;
        ASSERT_EQ(file.getTotalCard(), totalCards) << n;
    }
    const golf::GolfFileOutcome opened = file.load(path);
    EXPECT_TRUE(opened) << opened.detail().toStdString();
}

TEST(AllocationFailure, ASaveOutOfMemoryFailsWithAMessageAndKeepsThePreviousFile)
{
    const shelltest::Installation install;
    const QString path = install.path(QStringLiteral("Archers.glf"));
    const auto society = shelltest::smallSociety(QStringLiteral("Untitled1"));
    ASSERT_TRUE(society->save(path));
    const QByteArray saved = shelltest::readFile(path);

    alloctest::arm(0);
    const bool probe = bool(society->save(path));
    const long total = alloctest::disarm();
    ASSERT_TRUE(probe);

    society->setChanged(true);
    for (const long n : failurePoints(total)) {
        alloctest::arm(n);
        const golf::GolfFileOutcome written = society->save(path);
        if (alloctest::disarm() < n)
            continue;
        ASSERT_FALSE(written) << "failing from allocation " << n << " of " << total;
        EXPECT_EQ(written.cause(), golf::GolfFileCause::OutOfMemory) << n;
        EXPECT_FALSE(written.detail().isEmpty()) << n;
        EXPECT_TRUE(society->hasChanged()) << n;
        ASSERT_EQ(shelltest::readFile(path), saved) << n;
    }
}
