/*
 * Supplies expected data from the fixture folder and runs the JDK on streams the tests produce.
 * Each function reports its own failure to gtest and then returns an empty value, so a caller must
 * check before it uses the result. readWithJdk passes the stream through files in a temporary
 * folder, which is deleted on return.
 */
#include "Reference.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace reference {

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(FV_FIXTURE_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing reference stream " << file.fileName().toStdString();
        return {};
    }
    return file.readAll();
}

QString classInfo(const QString &className)
{
    QFile file(QStringLiteral(FV_FIXTURE_DIR "/classinfo.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ADD_FAILURE() << "missing classinfo.txt";
        return {};
    }
    QTextStream lines(&file);
    while (!lines.atEnd()) {
        const QString line = lines.readLine();
        // The whole first word must match, so a class name that merely begins with the one asked
        // for is passed over.
        if (line.section(QLatin1Char(' '), 0, 0) == className)
            return line;
    }
    ADD_FAILURE() << "classinfo.txt has no line for " << className.toStdString();
    return {};
}

std::optional<JdkReading> readWithJdk(const QByteArray &stream)
{
    QTemporaryDir dir;
    QFile input(dir.filePath(QStringLiteral("in.ser")));
    if (!input.open(QIODevice::WriteOnly) || input.write(stream) != stream.size()) {
        ADD_FAILURE() << "cannot write " << input.fileName().toStdString();
        return std::nullopt;
    }
    // Closing flushes the buffered bytes; the Java process could otherwise find a file cut short.
    input.close();
    const QString again = dir.filePath(QStringLiteral("again.ser"));

    QProcess java;
    java.start(QStringLiteral(FV_JAVA_EXECUTABLE),
        { QStringLiteral("--add-opens"), QStringLiteral("java.base/java.util=ALL-UNNAMED"),
            QStringLiteral("-cp"), QStringLiteral(FV_REFERENCE_JAR), QStringLiteral("fvtest.Dump"),
            input.fileName(), again });
    // The wait also returns false when Java cannot be started or runs past 60 seconds. The exit
    // status is tested before the code because a crashed process has no meaningful exit code.
    if (!java.waitForFinished(60000) || java.exitStatus() != QProcess::NormalExit || java.exitCode() != 0) {
        ADD_FAILURE() << "the JDK refused the stream: " << java.readAllStandardError().toStdString();
        return std::nullopt;
    }
    QFile written(again);
    if (!written.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "the JDK wrote nothing back";
        return std::nullopt;
    }
    return JdkReading { QString::fromUtf8(java.readAllStandardOutput()), written.readAll() };
}

} // namespace reference
