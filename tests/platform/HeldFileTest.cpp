#include "platform/HeldFile.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using platform::FileCloser;
using platform::HeldFile;

namespace {

// How many of this process's open handles are on the file at `path`.
int handlesOn(const QString &path)
{
    const QString target = QFileInfo(path).canonicalFilePath();
    int count = 0;
    const QDir handles(QStringLiteral("/proc/self/fd"));
    for (const QString &name : handles.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System))
        count += QFile::symLinkTarget(handles.filePath(name)) == target;
    return count;
}

} // namespace

TEST(HeldFile, HoldsTheFileAtItsPathUntilClosed)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Archers.glf"));
    EXPECT_FALSE(HeldFile(path).isHeld()) << "no file there";

    ASSERT_TRUE(testsupport::writeFile(path, "old"));
    HeldFile held(path);
    EXPECT_TRUE(held.isHeld());
    EXPECT_EQ(handlesOn(path), 1);
    held.close();
    EXPECT_FALSE(held.isHeld());
    EXPECT_EQ(handlesOn(path), 0);
}

// A file let go is closed on the closer's thread; the next waits for it, so
// once the second is handed over the first is closed.
TEST(FileCloser, ClosesEachFileItIsGivenInTurn)
{
    const QTemporaryDir dir;
    const QString first = dir.filePath(QStringLiteral("first.glf"));
    const QString second = dir.filePath(QStringLiteral("second.glf"));
    ASSERT_TRUE(testsupport::writeFile(first, "1"));
    ASSERT_TRUE(testsupport::writeFile(second, "2"));
    HeldFile heldFirst(first);
    HeldFile heldSecond(second);
    ASSERT_EQ(handlesOn(first), 1);

    FileCloser &closer = FileCloser::instance();
    closer.close(std::move(heldFirst));
    EXPECT_FALSE(heldFirst.isHeld()) << "taken by the closer";
    closer.close(std::move(heldSecond));
    EXPECT_EQ(handlesOn(first), 0);
}
