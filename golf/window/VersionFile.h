#pragma once

#include <QString>

namespace golf {

// The installed version that the update launcher writes to
// Config/version.vrs: the text is taken whole, line end included.
class VersionFile
{
public:
    VersionFile() = delete;

    // Config/version.vrs of the installation folder.
    static QString path();
    // The file's text; "" when it is missing, or when a link, anything but a
    // plain file or more than 4 KiB is there (named in the log).
    static QString read(const QString &path);
    // The version label: "English v" followed by the text.
    static QString labelText(const QString &versionText);
};

} // namespace golf
