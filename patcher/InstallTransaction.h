#pragma once

#include <QString>

#include <vector>

namespace patcher {

class Version;

// The files of one package, installed all or nothing below the
// installation folder. Each file is written to a temporary beside its
// target, compared, and moved into place; a file it replaces is kept aside
// with its permissions passed on. Until commit writes the version files,
// rollback (or the end of the transaction) puts every replaced file back
// and removes what was made new, files and folders.
class InstallTransaction
{
public:
    // `root` is the installation folder.
    explicit InstallTransaction(const QString &root);
    ~InstallTransaction();
    InstallTransaction(const InstallTransaction &) = delete;
    InstallTransaction &operator=(const InstallTransaction &) = delete;

    // The paths are relative to the installation folder, "/"-separated
    // (InstallPath::relative); each step fails, with the reason in `why`,
    // where a link, a missing parent or an entry of the other kind stands.
    // One folder level; an existing folder is left as it is.
    bool createDirectory(const QString &relative, QString *why);
    bool writeFile(const QString &relative, const char *bytes, qint64 size, QString *why);
    // Whether the folder is there, or the file holds exactly these bytes.
    bool checkDirectory(const QString &relative, QString *why) const;
    bool checkFile(const QString &relative, const char *bytes, qint64 size, QString *why) const;

    // Writes Config/version.vs (a temporary, then moved into place) as the
    // commit, then Config/version.vrs, and lets the replaced files go.
    // When version.vs cannot be written, rolls back and fails.
    bool commit(const Version &installed, QString *why);
    void rollback();

private:
    struct Step
    {
        enum Kind { Temporary, NewFile, ReplacedFile, CreatedFolder };
        Kind kind;
        QString target;
        QString aside;
    };

    std::vector<Step> steps;
    QString root;
    bool finished = false;
};

} // namespace patcher
