#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace golf {

// Whole-file reads and writes of the object streams the shell keeps on disk.
class StoredFile
{
public:
    StoredFile() = delete;

    // The file's bytes; none when it is missing, unreadable, not a regular
    // file or larger than `maxBytes`. `error` (if given) says which.
    static std::optional<QByteArray> read(const QString &path, qint64 maxBytes, QString *error = nullptr);

    // Writes a complete new file beside `path` and only then moves it into
    // place, so a failed write leaves the previous file as it was.
    static bool write(const QString &path, const QByteArray &bytes, QString *error = nullptr);
};

} // namespace golf
