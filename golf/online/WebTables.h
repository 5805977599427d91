#pragma once

#include <QString>
#include <QStringList>

namespace golf {

// The names of the web account's tables, per publishing step, in the order
// each step empties them.
class WebTables
{
public:
    WebTables() = delete;

    static QStringList competitionTables();
    static QStringList calendarTables();
    static QStringList homePageTables();
    static QStringList playerTables();
    static QStringList courseTables();
    static QStringList cardTables();
    // All 33, step by step.
    static QStringList all();
};

} // namespace golf
