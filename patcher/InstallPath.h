#pragma once

#include "platform/Outcome.h"

#include <QString>

namespace patcher {

// Why a location or a path of an entry is refused.
enum class InstallPathCause {
    Done,
    // The location is not a plain one below the installation folder, or
    // names a file the launcher keeps for itself.
    Outside,
    // A component of the path below the folder is a link.
    Linked,
};
using InstallPathResult = platform::Result<QString, InstallPathCause>;

// Where a package entry's location lands: the location must begin with
// Config::InstallationLocation character for character; "\" and "/"
// separate its components, "." and ".." are resolved and must stay inside
// the folder, no component holds ":" or a NUL, and the location names no
// file the launcher keeps for itself (its journal, lock and temporaries). On disk, no link below
// the installation folder is followed or replaced.
class InstallPath
{
public:
    InstallPath() = delete;

    // The location below the installation folder, "/"-separated
    // ("Extra/notes.txt"), or why it is refused.
    static InstallPathResult relative(const QString &location);

    // `relative` below `root`, where no existing component below `root` is
    // a link; why not otherwise.
    static InstallPathResult onDisk(const QString &root, const QString &relative);
};

} // namespace patcher
