/*
 * Checks that reading a stored file gives either its whole contents or the cause of the refusal. A
 * table pairs each kind of thing found at a path with the expected cause and bytes, and one loop
 * runs them all.
 */
#include "golf/shell/StoredFile.h"

#include "ShellTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

using golf::StoredFile;
using golf::StoredFileCause;

TEST(StoredFile, AWholeReadGivesTheBytesOrNamesWhyNot)
{
    struct Case
    {
        const char *what;
        // Puts the case's file, folder or pipe at the path and tells whether that worked, so a
        // failed setup is not taken for a wrong read.
        std::function<bool(const QString &path)> make;
        qint64 maxBytes;
        StoredFileCause cause;
        QByteArray bytes;
    };
    // The cap is 6 bytes throughout: "abcdef" fills it exactly and is read, while "abcdefg", at 7,
    // is refused. Cases that give no bytes expect an empty array.
    const Case cases[] = {
        { "a plain file", [](const QString &path) { return shelltest::writeFile(path, "abcdef"); }, 6,
            StoredFileCause::Done, "abcdef" },
        { "an empty file", [](const QString &path) { return shelltest::writeFile(path, QByteArray()); }, 6,
            StoredFileCause::Done },
        { "nothing", [](const QString &) { return true; }, 6, StoredFileCause::Missing },
        { "a folder", [](const QString &path) { return QDir().mkdir(path); }, 6, StoredFileCause::NotAFile },
        // Refused without waiting for a writer.
        { "a named pipe", [](const QString &path) { return ::mkfifo(QFile::encodeName(path), 0644) == 0; }, 6,
            StoredFileCause::NotAFile },
        { "a byte over the cap", [](const QString &path) { return shelltest::writeFile(path, "abcdefg"); }, 6,
            StoredFileCause::TooLarge },
    };
    for (const Case &c : cases) {
        // A new folder for each case, so the path starts out unused. The case with nothing there
        // depends on that, and making a folder or pipe would fail on an existing name.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("stored.ser"));
        ASSERT_TRUE(c.make(path)) << c.what;
        const auto read = StoredFile::read(path, c.maxBytes);
        EXPECT_EQ(read.cause(), c.cause) << c.what;
        EXPECT_EQ(read.ok(), c.cause == StoredFileCause::Done) << c.what;
        // The contents may be taken only from a successful read; a refused one must name the path
        // in its detail.
        if (read)
            EXPECT_EQ(*read, c.bytes) << c.what;
        else
            EXPECT_TRUE(read.detail().contains(path)) << c.what << ": " << qPrintable(read.detail());
    }
}
