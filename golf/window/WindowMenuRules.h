#pragma once

#include "golf/shell/GolfFileFwd.h"

#include <QStringList>

#include <vector>

namespace golf {

// The "Window" menu: one item per open file in opening order, showing its
// name; choosing an item makes current the last open file of that name.
class WindowMenuRules
{
public:
    WindowMenuRules() = delete;

    static QStringList items(const std::vector<GolfFilePtr> &files);
    // The file that becomes current for an item's text; none when no open
    // file has that name.
    static GolfFilePtr chosen(const std::vector<GolfFilePtr> &files, const QString &text);
};

} // namespace golf
