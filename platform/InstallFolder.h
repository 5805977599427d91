#pragma once

#include <QString>

namespace platform {

// The installation folder: the folder that holds the installed programs,
// with its subfolders Default (skin images), Config (settings and version
// files), Logs, Updates and FairvaleHelp.
class InstallFolder
{
public:
    InstallFolder() = delete;

    // The folder of the running program, unless a test has set another.
    static QString root();
    // For tests and staged runs: use `path` instead; an empty path restores
    // the program's own folder.
    static void setRoot(const QString &path);

    static QString defaultFolder();
    static QString configFolder();
    static QString logsFolder();
    static QString updatesFolder();
    static QString helpFolder();

    // A file of the Config folder ("appProps.cfg").
    static QString configFile(const QString &name);
};

} // namespace platform
