#include "golf/window/VersionFile.h"

#include "platform/InstallFolder.h"

#include <QFile>

namespace golf {

namespace {

// A version text is a dozen characters; never read more than this.
constexpr qint64 MaxVersionBytes = 4096;

} // namespace

QString VersionFile::path()
{
    return platform::InstallFolder::configFile(QStringLiteral("version.vrs"));
}

QString VersionFile::read(const QString &file)
{
    QFile version(file);
    if (!version.open(QIODevice::ReadOnly))
        return QLatin1String("");
    return QString::fromLocal8Bit(version.read(MaxVersionBytes));
}

QString VersionFile::labelText(const QString &versionText)
{
    return QStringLiteral("English v") + versionText;
}

} // namespace golf
