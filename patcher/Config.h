#pragma once

#include "platform/InstallationSettings.h"

#include <QLatin1StringView>
#include <QString>

namespace patcher {

// The launcher's locations. The installation folder the packages name,
// `InstallationLocation`, is the folder of the installed programs
// (platform::InstallFolder); the folders below end in "/".
class Config
{
public:
    Config() = delete;

    // How stored packages spell the installation folder.
    static constexpr QLatin1StringView InstallationLocation { "C:\\Program Files\\Pellmoor\\Fairvale\\" };

    static QString ConfigLocation();
    // The folder of the version files.
    static QString saveVersionDirectory();
    static QString localUpdatesLocation();
    static QString LogsLocation();
    static QString SkinLocation();
    static QString HelpLocation();
    // "http://" + the [Updates] host of the installation settings +
    // "/Downloads/updates/".
    static QString inetUpdatesLocation();
    static QString inetUpdatesLocation(const platform::InstallationSettings &settings);
};

} // namespace patcher
