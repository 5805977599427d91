#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace gallery {

// The texts of a built screen that are wider than the room their widget
// gives them: labels (the cells of printed tables among them), buttons,
// check boxes, radio buttons, fields (counted from the start of their
// text), combo boxes, table headings and the shown cells of the record
// tables. Each finding reads
// "<widget class> '<text>' needs N px, has M". On a screen a read-only
// field or a record table's cell that ends a cut text in an ellipsis shows
// what fits, and must show the whole text as its tool tip (a finding then
// reads "<widget class> '<text>' is cut without the whole text as its tool
// tip"); on paper there is no tool tip, and every text must fit.
enum class Surface { Screen, Paper };
QStringList textOverflows(QWidget &screen, Surface surface = Surface::Screen);

// Whether a finding on gallery item `item` is one of the named cases where
// the screen's own sizes leave no room (an e-mail address in a narrow
// column, say); the reason is given beside each case.
bool isKnownOverflow(const QString &item, const QString &finding);

} // namespace gallery
