/*
 * Builds the paths of the installation's folders as text, each from root(), so that a root set by
 * setRoot() moves them all from the next call on; nothing here checks that a folder exists.
 */
#include "platform/InstallFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>

namespace platform {

namespace {

QMutex rootLock;
// Read and written only with rootLock held.
QString &overriddenRoot()
{
    static QString path;
    return path;
}

QString subfolder(const char *name)
{
    return QDir(InstallFolder::root()).filePath(QString::fromLatin1(name));
}

} // namespace

QString InstallFolder::root()
{
    {
        const QMutexLocker locker(&rootLock);
        if (!overriddenRoot().isEmpty())
            return overriddenRoot();
    }
    return QCoreApplication::applicationDirPath();
}

void InstallFolder::setRoot(const QString &path)
{
    const QMutexLocker locker(&rootLock);
    // Made absolute here, so a later change of the working directory does not move a relative
    // path.
    overriddenRoot() = path.isEmpty() ? QString() : QDir::cleanPath(QDir(path).absolutePath());
}

QString InstallFolder::defaultFolder()
{
    return subfolder("Default");
}

QString InstallFolder::configFolder()
{
    return subfolder("Config");
}

QString InstallFolder::logsFolder()
{
    return subfolder("Logs");
}

QString InstallFolder::updatesFolder()
{
    return subfolder("Updates");
}

QString InstallFolder::helpFolder()
{
    return subfolder("FairvaleHelp");
}

QString InstallFolder::configFile(const QString &name)
{
    return QDir(configFolder()).filePath(name);
}

} // namespace platform
