#include "patcher/InstalledVersion.h"

#include "patcher/LauncherFiles.h"
#include "patcher/LauncherLog.h"
#include "patcher/PatcherStreams.h"
#include "patcher/PosixFile.h"

#include <QDebug>
#include <QRegularExpression>

namespace patcher {

namespace {

// A version file is a few dozen bytes.
constexpr qint64 MaxVersionFileBytes = 4096;

const QString VersionTextFile = QStringLiteral("Config/version.vrs");

// The version text the program shows; what stands there instead of a
// plain file is named and taken as missing.
QByteArray versionText()
{
    QString why;
    const std::optional<QByteArray> bytes = LauncherFiles::read(VersionTextFile, MaxVersionFileBytes, &why);
    if (!bytes && PosixFile::exists(LauncherFiles::onDisk(VersionTextFile)))
        LauncherFiles::report(VersionTextFile, why);
    return bytes.value_or(QByteArray());
}

// The version record of Config/version.vs; none, with what is wrong with
// the file in `why`.
VersionPtr stored(QString *why)
{
    const QString relative = QStringLiteral("Config/version.vs");
    const std::optional<QByteArray> bytes = LauncherFiles::read(relative, MaxVersionFileBytes, why);
    if (!bytes)
        return nullptr;
    QString damage;
    if (VersionPtr version = PatcherStreams::readVersion(*bytes, &damage))
        return version;
    *why = QStringLiteral("%1 holds no version record: %2").arg(LauncherFiles::onDisk(relative), damage);
    return nullptr;
}

} // namespace

VersionPtr InstalledVersion::parseDotText(const QByteArray &text)
{
    static const QRegularExpression form(QStringLiteral("^(\\d{2})\\.(\\d{2})\\.(\\d{3})(\\r?\\n)?$"));
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(text));
    if (!match.hasMatch())
        return nullptr;
    return std::make_shared<Version>(
        match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
}

VersionPtr InstalledVersion::read()
{
    QString why;
    const QByteArray text = versionText();
    if (VersionPtr version = stored(&why))
        return version;
    qCWarning(launcherLog).noquote() << "The installed version cannot be read:" << why;
    VersionPtr version = parseDotText(text);
    if (!version)
        version = std::make_shared<Version>(1, 0, 0);
    const LauncherFileOutcome written
        = LauncherFiles::write(QStringLiteral("Config/version.vs"), PatcherStreams::writeVersion(*version));
    if (!written)
        qCWarning(launcherLog).noquote() << "The installed version cannot be written:" << written.detail();
    return version;
}

} // namespace patcher
