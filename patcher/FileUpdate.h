#pragma once

#include "platform/objstream/ClassForm.h"
#include "platform/objstream/Storable.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace patcher {

// One entry of an update package: a folder to create, or a file and its
// whole content, at an absolute location inside the installation folder.
class FileUpdate : public platform::objstream::Storable
{
public:
    static constexpr qint64 serialVersionUID = 1000;
    static const platform::objstream::ClassForm &storedForm();

    FileUpdate() = default;

    const QString &getLocation() const { return location; }
    bool isDirectory() const { return directory; }
    // The file's content; none for a folder entry. The reader's own array,
    // not a copy of it.
    const std::shared_ptr<const std::vector<qint8>> &getFileBytes() const { return fileBytes; }
    // The byte count the entry adds to its package: 0 for a folder.
    qint64 byteCount() const;

private:
    QString location;
    std::shared_ptr<const std::vector<qint8>> fileBytes;
    bool directory = false;
};

using FileUpdatePtr = std::shared_ptr<FileUpdate>;

} // namespace patcher
