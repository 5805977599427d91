#pragma once

#include <QStringList>

class QWidget;

namespace gallery {

// What a user would see wrong on a built and shown screen, one check after
// another: a check box or radio button that paints no indicator, a tab bar
// that cannot show all its tabs whole, a label's text covered by a widget
// laid over it later, a text in a colour too close to what is painted
// behind it. Each finding reads "<check>: <widget class> '<text>' ...".
QStringList screenFaults(QWidget &screen);

// Whether a finding is one of the named cases a screen shows on purpose
// (the reason is given beside each).
bool isKnownFault(const QString &finding);

} // namespace gallery
