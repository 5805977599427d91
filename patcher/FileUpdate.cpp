/*
 * Describes how an update package entry is read from its stored form and which entries are
 * refused. The form binds stored field names to members and runs unusable() as its check.
 */
#include "patcher/FileUpdate.h"

namespace patcher {

namespace {

// Returns the reason an entry is refused, or a null string when it can be used. A folder needs
// only a location; a file needs its bytes as well, though they may be of length zero.
QString unusable(const FileUpdate &entry)
{
    if (entry.getLocation().isNull())
        return QStringLiteral("an entry with no location");
    if (!entry.isDirectory() && !entry.getFileBytes())
        return QStringLiteral("a file entry with no fileBytes: %1").arg(entry.getLocation());
    return {};
}

} // namespace

const platform::objstream::ClassForm &FileUpdate::storedForm()
{
    // The text writer the packaging side once kept here is never stored.
    static const auto form = platform::objstream::ClassForm::build<FileUpdate>(
        QStringLiteral("patcher.FileUpdate"), serialVersionUID)
                                 .text(QStringLiteral("location"), &FileUpdate::location)
                                 .alwaysNone(QStringLiteral("out"), QStringLiteral("java.io.Writer"))
                                 .storedBytes(QStringLiteral("fileBytes"), &FileUpdate::fileBytes)
                                 .boolean(QStringLiteral("directory"), &FileUpdate::directory)
                                 .check(&unusable);
    return form;
}

qint64 FileUpdate::byteCount() const
{
    // Folders and entries without bytes count as 0, so sums over a package need no special case.
    return directory || !fileBytes ? 0 : fileBytes->size();
}

} // namespace patcher
