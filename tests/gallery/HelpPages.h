#pragma once

#include <QStringList>

class QWidget;

namespace gallery {

// The texts of the things a user can change on a built screen, as the
// screen labels them: the text of every enabled check box, radio button and
// push button, the tabs, and the label that stands beside (left of, or just
// above) every enabled field and choice box. Every tab of the screen is
// looked at in turn.
QStringList changeableLabels(QWidget &screen);

// Builds every gallery item; for each one that is a dialog with a help id,
// or the main window, checks that the help set of the installation opens a
// page of its own for that id and that the page names every changeable
// label of the screen. Prints each finding; 0 when there is none.
int checkHelpPages();

} // namespace gallery
