/*
 * Builds the launcher's folder paths and its updates address. The folders come from
 * platform::InstallFolder on each call, and nothing is cached here.
 */
#include "patcher/Config.h"

#include "platform/InstallFolder.h"

namespace patcher {

namespace {

QString asFolder(const QString &path)
{
    // Callers can append a file name directly; the path given must not already end in a slash, or
    // it would have two.
    return path + QLatin1Char('/');
}

} // namespace

QString Config::ConfigLocation()
{
    return asFolder(platform::InstallFolder::configFolder());
}

QString Config::saveVersionDirectory()
{
    return asFolder(platform::InstallFolder::configFolder());
}

QString Config::localUpdatesLocation()
{
    return asFolder(platform::InstallFolder::updatesFolder());
}

QString Config::LogsLocation()
{
    return asFolder(platform::InstallFolder::logsFolder());
}

QString Config::SkinLocation()
{
    return asFolder(platform::InstallFolder::defaultFolder());
}

QString Config::HelpLocation()
{
    return asFolder(platform::InstallFolder::helpFolder());
}

QString Config::inetUpdatesLocation()
{
    // Loads the settings afresh on each call; a caller that already has them can use the other
    // overload.
    return inetUpdatesLocation(platform::InstallationSettings::load());
}

QString Config::inetUpdatesLocation(const platform::InstallationSettings &settings)
{
    return QStringLiteral("http://") + settings.updatesHost() + QStringLiteral("/Downloads/updates/");
}

} // namespace patcher
