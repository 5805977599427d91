#pragma once

#include <QList>
#include <QRect>
#include <QSize>

namespace golf {

// Where the help window stands on the screen for the window that asks for
// it: beside that window where the room there is wide enough to read a
// page, else where it hides the least of that window's controls, at a
// readable width. It never covers what must stay in sight (the menu bar).
// All rectangles are outer rectangles in screen coordinates.
class HelpWindowPlacement
{
public:
    // The narrowest room beside a window that a page can be read in.
    static constexpr int READABLE = 480;
    // The size the help takes where there is room.
    static constexpr QSize PREFERRED { 900, 640 };

    struct Asker
    {
        // The asking window; beside it is tried first. Empty for none.
        QRect frame;
        // What the user reads and works with there (texts, lists, tables).
        QList<QRect> controls;
        // What the help must never cover.
        QList<QRect> keepClear;
        // What the user edits there and the window's buttons (fields,
        // choosers with their arrows, check boxes, buttons), those edited
        // first first: a part of one hidden hides it whole, and costs more
        // than all the texts together, the more the earlier it comes.
        QList<QRect> edited;
    };

    HelpWindowPlacement() = delete;

    // The help window's outer rectangle inside `screen`, `preferred` at most.
    static QRect place(const Asker &asker, QSize preferred, const QRect &screen);

    // How much of `controls` `place` hides: for each control the part of it
    // covered (0 to 1), summed.
    static double covered(const QRect &place, const QList<QRect> &controls);

    // What `place` costs the asker: the part of its controls hidden, and of
    // the edited controls it touches the earliest's weight times EDITEDCOST
    // (the first weighs 1, the last 1/n of n) and every one's weight.
    static double cost(const QRect &place, const Asker &asker);
    static constexpr double EDITEDCOST = 1000.0;

    // The screen less what must stay clear: each such rectangle cuts the
    // screen off at its nearer end (above or below).
    static QRect room(const QRect &screen, const QList<QRect> &keepClear);
};

} // namespace golf
