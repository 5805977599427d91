/*
 * Keeps the folder of the last chosen file in memory and offers it as the next starting point.
 */
#include "golf/window/FileChooserFolder.h"

#include <QDir>
#include <QFileInfo>

namespace golf {

QString FileChooserFolder::startFolder() const
{
    // Tested at each call, since the folder may have gone in the meantime.
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir())
        return lastFolder;
    return QDir::homePath();
}

void FileChooserFolder::remember(const QString &chosenFile)
{
    // An empty path leaves the remembered folder as it was.
    if (!chosenFile.isEmpty())
        lastFolder = QFileInfo(chosenFile).absolutePath();
}

} // namespace golf
