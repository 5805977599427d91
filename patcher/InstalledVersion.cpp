#include "patcher/InstalledVersion.h"

#include "patcher/LauncherFiles.h"
#include "patcher/PatcherStreams.h"

#include <QDebug>
#include <QRegularExpression>

namespace patcher {

namespace {

// A version file is a few dozen bytes.
QByteArray contents(const QString &relative)
{
    return LauncherFiles::read(relative, 4096).value_or(QByteArray());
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
    if (VersionPtr stored = PatcherStreams::readVersion(contents(QStringLiteral("Config/version.vs")), &why))
        return stored;
    qWarning().noquote() << "The installed version cannot be read:" << why;
    VersionPtr version = parseDotText(contents(QStringLiteral("Config/version.vrs")));
    if (!version)
        version = std::make_shared<Version>(1, 0, 0);
    if (!LauncherFiles::write(
            QStringLiteral("Config/version.vs"), PatcherStreams::writeVersion(*version), &why))
        qWarning().noquote() << "The installed version cannot be written:" << why;
    return version;
}

} // namespace patcher
