// The program's messages as its log keeps them.

#include "golf/shell/ProgramLog.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Checks the log at two levels: first the text made from a single message, then what the installed
// handler really puts on the process's error stream. The first test builds its own message
// context, while the second logs through the category declared here, whose name becomes the prefix
// of its line.
Q_LOGGING_CATEGORY(testLog, "fairvale.test")

TEST(ProgramLog, KeepsWhatTheProgramSaysInPrintableText)
{
    // Only the category is set, so the expected prefix is that name alone.
    const QMessageLogContext context(nullptr, 0, nullptr, "fairvale.online");
    const struct
    {
        QString message;
        // Each unprintable character becomes one '?', and the rest stays: of "\x1b[31m" only the
        // escape goes, leaving "?[31m". Empty means the message is left out.
        QString written;
    } cases[] = {
        { QStringLiteral("The web account cannot be reached: Can't connect to server on '127.0.0.1'"),
            QStringLiteral("fairvale.online: The web account cannot be reached: Can't connect to server on "
                           "'127.0.0.1'") },
        // Bytes of the client library that were no text.
        { QStringLiteral("Authentication plugin 'l") + QChar(QChar::ReplacementCharacter)
                + QStringLiteral("&2'"),
            QStringLiteral("fairvale.online: Authentication plugin 'l?&2'") },
        { QStringLiteral("bell\a escape\x1b[31m nul") + QChar(0) + QStringLiteral(" end"),
            QStringLiteral("fairvale.online: bell? escape?[31m nul? end") },
        { QStringLiteral("tab\tand\nnext line"), QStringLiteral("fairvale.online: tab\tand\nnext line") },
        { QStringLiteral("Zoë Brontë, Łódź ⛳ 🏌"),
            QStringLiteral("fairvale.online: Zoë Brontë, Łódź ⛳ 🏌") },
        // A surrogate that pairs with nothing is no text either.
        { QStringLiteral("half ") + QChar(0xd83c) + QStringLiteral(" pair"),
            QStringLiteral("fairvale.online: half ? pair") },
        // The driver's words for each statement of a lost connection.
        { QStringLiteral("QMYSQLResult::cleanup: unable to free statement handle"), QString() },
        { QStringLiteral("QMYSQLResult::cleanup: unable to free statement handle Lost connection"),
            QString() },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        EXPECT_EQ(golf::ProgramLog::line(QtWarningMsg, context, c.message), c.written);
    }
}

TEST(ProgramLog, EachMessageIsInTheErrorStreamAsSoonAsItIsLogged)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("errorlog.txt"));
    const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    // Keeps the real error stream reachable, since the next call points descriptor 2 at the file.
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(file, STDERR_FILENO);
    golf::ProgramLog::install();
    // noquote() keeps quotes off the QChar; the stream itself puts the blank before it.
    qCWarning(testLog).noquote() << "The web account cannot be reached:" << QChar(0x7f);
    // Must leave nothing behind, not even an empty line.
    qWarning("QMYSQLResult::cleanup: unable to free statement handle");
    // Read back while the stream is still open: nothing waits in a buffer.
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray log = written.readAll();
    // Null brings back Qt's default handler, which is process-wide and would otherwise affect
    // later tests.
    qInstallMessageHandler(nullptr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    ::close(file);
    // The closing newline comes with the writing; line() returns none.
    EXPECT_EQ(log, QByteArray("fairvale.test: The web account cannot be reached: ?\n"));
}

} // namespace
