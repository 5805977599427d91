#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace golf {

// The busy cursor over the whole program for as long as it lives: for what
// a user waits on (a large society's load, save or tree).
class BusyCursor
{
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace golf
