/*
 * Turns the open files into menu texts and a chosen text back into a file, matching by file name
 * alone.
 */
#include "golf/window/WindowMenuRules.h"

#include "golf/shell/GolfFile.h"

namespace golf {

QStringList WindowMenuRules::items(const std::vector<GolfFilePtr> &files)
{
    QStringList names;
    for (const GolfFilePtr &file : files)
        names.append(file->getFileName());
    return names;
}

GolfFilePtr WindowMenuRules::chosen(const std::vector<GolfFilePtr> &files, const QString &text)
{
    GolfFilePtr current;
    // No stop at the first match: with A, B, A open, choosing A gives the third file.
    for (const GolfFilePtr &file : files) {
        if (file->getFileName() == text)
            current = file;
    }
    return current;
}

} // namespace golf
