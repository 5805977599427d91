#pragma once

#include "patcher/EntryBytes.h"
#include "platform/objstream/ClassForm.h"
#include "platform/objstream/Storable.h"

#include <QString>

#include <memory>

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
    // The file's content, kept where the reader's EntryStore put it; none
    // for a folder entry.
    const std::shared_ptr<const EntryBytes> &getFileBytes() const { return fileBytes; }
    // The byte count the entry adds to its package: 0 for a folder.
    qint64 byteCount() const;

private:
    QString location;
    std::shared_ptr<const EntryBytes> fileBytes;
    bool directory = false;
};

using FileUpdatePtr = std::shared_ptr<FileUpdate>;

} // namespace patcher
