#pragma once

#include <QString>

#include <optional>

namespace patcher {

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
    // ("Extra/notes.txt"); none, with the reason in `why`, when it is refused.
    static std::optional<QString> relative(const QString &location, QString *why = nullptr);

    // `relative` below `root`, where no existing component below `root` is
    // a link; none, with the reason in `why`, otherwise.
    static std::optional<QString> onDisk(
        const QString &root, const QString &relative, QString *why = nullptr);
};

} // namespace patcher
