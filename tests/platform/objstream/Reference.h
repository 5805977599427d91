#pragma once

// Access to the reference streams the JDK wrote at build time, and to the
// JDK's own reader for the streams we write.

#include <QByteArray>
#include <QString>

#include <optional>

namespace reference {

// A stream of the fixture folder ("card.ser"); empty, with a test failure,
// when it is missing.
QByteArray fixture(const QString &name);

// The JDK's identifier and field order for a class, from classinfo.txt:
// "fvtest.Hole 800 Multiplier Par SI enabled Name".
QString classInfo(const QString &className);

struct JdkReading
{
    QString dump; // the objects as canonical text, one top-level object a line
    QByteArray written; // what the JDK writes of the objects it read
};

// Reads `stream` with the platform's own reader; none (and a test failure
// with the JDK's message) when it refuses the stream.
std::optional<JdkReading> readWithJdk(const QByteArray &stream);

} // namespace reference
