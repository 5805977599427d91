#include "golf/window/VersionFile.h"

#include "golf/window/WindowLog.h"
#include "platform/InstallFolder.h"
#include "platform/PlainFile.h"

#include <QDebug>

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
    // A plain file only: a link, a folder or a pipe there (which would
    // block the start) is named and taken as missing.
    const platform::PlainFileResult<QByteArray> text = platform::PlainFile::read(file, MaxVersionBytes);
    if (!text) {
        if (text.cause() != platform::PlainFileCause::Missing)
            qCWarning(windowLog).noquote() << text.detail();
        return QLatin1String("");
    }
    return QString::fromLocal8Bit(*text);
}

QString VersionFile::labelText(const QString &versionText)
{
    return QStringLiteral("English v") + versionText;
}

} // namespace golf
