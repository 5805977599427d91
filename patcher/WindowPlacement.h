#pragma once

#include <QPoint>
#include <QSize>

namespace patcher {

// Where the launcher's windows stand: the progress window's size, cut to
// the screen's, centred, in whole pixels rounded toward zero.
class WindowPlacement
{
public:
    WindowPlacement() = delete;

    static QPoint topLeft(const QSize &screen, const QSize &window);
};

} // namespace patcher
