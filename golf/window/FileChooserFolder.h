#pragma once

#include <QString>

namespace golf {

// The folder the Open and Save As choosers start in: that of the file last
// chosen, while it still exists, else the user's home folder. Society files
// never start out in the installation folder, which an update replaces.
class FileChooserFolder
{
public:
    QString startFolder() const;
    void remember(const QString &chosenFile);

private:
    QString lastFolder;
};

} // namespace golf
