#include "patcher/InstalledVersion.h"

#include "patcher/PatcherStreams.h"
#include "platform/InstallFolder.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace patcher {

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(4096);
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
    if (VersionPtr stored = PatcherStreams::readVersion(
            contents(platform::InstallFolder::configFile(QStringLiteral("version.vs"))), &why))
        return stored;
    qWarning().noquote() << "The installed version cannot be read:" << why;
    VersionPtr version
        = parseDotText(contents(platform::InstallFolder::configFile(QStringLiteral("version.vrs"))));
    if (!version)
        version = std::make_shared<Version>(1, 0, 0);
    QSaveFile file(platform::InstallFolder::configFile(QStringLiteral("version.vs")));
    if (!file.open(QIODevice::WriteOnly) || file.write(PatcherStreams::writeVersion(*version)) < 0
        || !file.commit())
        qWarning().noquote() << "The installed version cannot be written:" << file.errorString();
    return version;
}

} // namespace patcher
