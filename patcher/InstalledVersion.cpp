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
    const LauncherFileResult<QByteArray> bytes = LauncherFiles::read(VersionTextFile, MaxVersionFileBytes);
    if (!bytes && PosixFile::exists(LauncherFiles::onDisk(VersionTextFile)))
        LauncherFiles::report(VersionTextFile, bytes.detail());
    return bytes ? *bytes : QByteArray();
}

// The version record of Config/version.vs, or what is wrong with the file
// (NotRead where it holds no version record).
LauncherFileResult<VersionPtr> stored()
{
    const QString relative = QStringLiteral("Config/version.vs");
    const LauncherFileResult<QByteArray> bytes = LauncherFiles::read(relative, MaxVersionFileBytes);
    if (!bytes)
        return LauncherFileResult<VersionPtr>(bytes.outcome());
    PatcherStreamResult<Version> version = PatcherStreams::readVersion(*bytes);
    if (version)
        return std::move(version).value();
    return { LauncherFileCause::NotRead,
        QStringLiteral("%1 holds no version record: %2")
            .arg(LauncherFiles::onDisk(relative), version.detail()) };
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
    const QByteArray text = versionText();
    LauncherFileResult<VersionPtr> installed = stored();
    if (installed)
        return std::move(installed).value();
    qCWarning(launcherLog).noquote() << "The installed version cannot be read:" << installed.detail();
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
