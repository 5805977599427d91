/*
 * Gives the shell tests a temporary installation folder, file reading and saving, and a way to run
 * the Java reference classes. Failures are recorded in the running test, and the helper then
 * returns an empty or absent value, so callers that need the result must check it. An Installation
 * redirects process-wide settings, so two of them must not overlap in time. readWithJdk() builds
 * on runJava(): it passes the stream in a file, takes the dump from standard output and reads the
 * rewritten stream from a second file.
 */
#include "ShellTestSupport.h"

#include "golf/shell/GolfFile.h"
#include "platform/InstallFolder.h"
#include "platform/SecretSeal.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace shelltest {

Installation::Installation()
{
    // EXPECT rather than ASSERT, which cannot be used in a constructor. A failure is recorded and
    // the test runs on.
    EXPECT_TRUE(dir.isValid());
    EXPECT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("Config")));
    platform::InstallFolder::setRoot(dir.path());
    platform::SecretSeal::setKeyFile(dir.filePath(QStringLiteral("home/.config/Fairvale/seal.key")));
}

Installation::~Installation()
{
    // This body runs before dir is destroyed, so both settings stop pointing into the folder
    // before it is deleted.
    platform::InstallFolder::setRoot(QString());
    platform::SecretSeal::setKeyFile(QString());
}

QString Installation::path(const QString &relative) const
{
    return dir.filePath(relative);
}

QByteArray fixture(const QString &name)
{
    const QByteArray bytes = readFile(QStringLiteral(FV_SHELL_FIXTURE_DIR "/") + name);
    EXPECT_FALSE(bytes.isEmpty()) << "missing reference stream " << name.toStdString();
    return bytes;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same result as an empty one; fixture() therefore
    // reports both as missing.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QByteArray savedBytes(golf::GolfFile &file, const QString &path)
{
    const golf::GolfFileOutcome saved = file.save(path);
    EXPECT_TRUE(saved) << saved.detail().toStdString();
    return readFile(path);
}

QByteArray savedBytes(golf::GolfFile &file)
{
    // Static, so each call without a path saves over the same file until the process ends.
    static QTemporaryDir dir;
    return savedBytes(file, dir.filePath(QStringLiteral("Saved.glf")));
}

std::optional<QByteArray> runJava(const QString &mainClass, const QStringList &arguments)
{
    QProcess java;
    java.start(QStringLiteral(FV_JAVA_EXECUTABLE),
        QStringList { QStringLiteral("--add-opens"), QStringLiteral("java.base/java.util=ALL-UNNAMED"),
            QStringLiteral("-cp"), QStringLiteral(FV_REFERENCE_JAR), mainClass }
            + arguments);
    // The wait is at most 300000 ms, five minutes, and also fails when Java cannot be started. The
    // exit status is tested before the exit code, which only means something after a normal exit.
    if (!java.waitForFinished(300000) || java.exitStatus() != QProcess::NormalExit || java.exitCode() != 0) {
        ADD_FAILURE() << mainClass.toStdString() << " failed: " << java.readAllStandardError().toStdString();
        return std::nullopt;
    }
    return java.readAllStandardOutput();
}

std::optional<JdkReading> readWithJdk(const QByteArray &stream)
{
    QTemporaryDir dir;
    const QString input = dir.filePath(QStringLiteral("in.ser"));
    const QString again = dir.filePath(QStringLiteral("again.ser"));
    if (!writeFile(input, stream)) {
        ADD_FAILURE() << "cannot write " << input.toStdString();
        return std::nullopt;
    }
    const std::optional<QByteArray> dump = runJava(QStringLiteral("fvtest.Dump"), { input, again });
    if (!dump)
        return std::nullopt;
    return JdkReading { QString::fromUtf8(*dump), readFile(again) };
}

} // namespace shelltest
