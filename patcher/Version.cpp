/*
 * Keeps a version of three numbers, describes its stored form and writes it as text. The stored
 * form carries a check that names the first negative number; the constructor takes its numbers
 * unchecked. The dotted text pads each number through convertDP(), which relies on getPlaces() for
 * the digit count.
 */
#include "patcher/Version.h"

namespace patcher {

namespace {

QString negativeNumber(const Version &v)
{
    const struct
    {
        const char *field;
        qint32 value;
    } numbers[] = { { "version", v.getVersion() }, { "release", v.getRelease() }, { "patch", v.getPatch() } };
    for (const auto &n : numbers) {
        if (n.value < 0)
            return QStringLiteral("a version whose %1 number is %2").arg(QLatin1String(n.field)).arg(n.value);
    }
    return {};
}

} // namespace

const platform::objstream::ClassForm &Version::storedForm()
{
    // Built on the first call and shared by later ones.
    static const auto form
        = platform::objstream::ClassForm::build<Version>(QStringLiteral("patcher.Version"), serialVersionUID)
              .int32(QStringLiteral("version"), &Version::version)
              .int32(QStringLiteral("release"), &Version::release)
              .int32(QStringLiteral("patch"), &Version::patch)
              .check(&negativeNumber);
    return form;
}

Version::Version(qint32 version, qint32 release, qint32 patch)
    : version(version)
    , release(release)
    , patch(patch)
{
}

bool Version::equals(const Version &other) const
{
    return version == other.version && release == other.release && patch == other.patch;
}

QString Version::toString() const
{
    return QStringLiteral("%1-%2-%3").arg(version).arg(release).arg(patch);
}

QString Version::toDotString() const
{
    return convertDP(version, 2) + QLatin1Char('.') + convertDP(release, 2) + QLatin1Char('.')
        + convertDP(patch, 3);
}

QString Version::convertDP(qint32 number, int places)
{
    const int digits = getPlaces(number);
    QString text = QString::number(number);
    // 5 in three places has one digit and gets two zeros, "005"; 1234 in three places stays whole.
    if (digits < places)
        text.prepend(QString(places - digits, QLatin1Char('0')));
    return text;
}

int Version::getPlaces(qint32 number)
{
    int places = 1;
    // Widened first, because the absolute value of the lowest qint32 does not fit one. 0 counts as
    // one digit.
    for (qint64 rest = qAbs(qint64(number)); rest >= 10; rest /= 10)
        ++places;
    return places;
}

} // namespace patcher
