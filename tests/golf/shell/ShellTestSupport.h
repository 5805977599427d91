#pragma once

#include "TestFiles.h"
#include "platform/DefaultLocale.h"

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <QTemporaryDir>

#include <optional>

namespace golf {
class GolfFile;
}

namespace shelltest {

// A throwaway installation folder with its Config folder, and a seal key
// of its own, for the length of one test.
class Installation
{
public:
    Installation();
    ~Installation();
    Installation(const Installation &) = delete;
    Installation &operator=(const Installation &) = delete;

    QString path(const QString &relative) const;
    bool isValid() const { return dir.isValid(); }

private:
    QTemporaryDir dir;
};

// A stream the JDK reference classes wrote at build time.
QByteArray fixture(const QString &name);

QByteArray readFile(const QString &path);
using testsupport::writeFile;

// The bytes `file` saves at `path`; a refused save fails the test. Without a
// path, at one path of the run's own, so that two saves differ only by
// their records.
QByteArray savedBytes(golf::GolfFile &file, const QString &path);
QByteArray savedBytes(golf::GolfFile &file);

// The JDK's reading of a stream: its objects as canonical text, and the
// stream it writes of them again. None (with a test failure) when the JDK
// refuses the stream.
struct JdkReading
{
    QString dump;
    QByteArray written;
};
std::optional<JdkReading> readWithJdk(const QByteArray &stream);

// Runs a main class of the reference jar; its standard output, or none
// (with a test failure) when it fails.
std::optional<QByteArray> runJava(const QString &mainClass, const QStringList &arguments);

// Sets the default locale for one test and restores the one before, with
// no chosen country.
class LocaleGuard
{
public:
    explicit LocaleGuard(const QLocale &start)
    {
        platform::DefaultLocale::clearCountry();
        QLocale::setDefault(start);
    }
    ~LocaleGuard()
    {
        platform::DefaultLocale::clearCountry();
        QLocale::setDefault(saved);
    }

private:
    QLocale saved;
};

} // namespace shelltest
