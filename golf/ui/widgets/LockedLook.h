#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

#include <initializer_list>
#include <vector>

class QEvent;
class QWidget;

namespace golf {

// The part of a styled widget's look that nobody outside may change: the
// locked palette roles (and the font, when locked) are put back whenever a
// palette or font change reaches the widget from outside, and a style sheet
// of its own is taken off again. The widget's own
// operations change them through set and setFont.
class LockedLook
{
public:
    enum class Font { Free, Locked };

    LockedLook(std::initializer_list<QPalette::ColorRole> roles, Font font);

    // Sets the colour of `role` (for every colour group) as the widget's own.
    void set(QWidget &widget, QPalette::ColorRole role, const QColor &colour);
    void setFont(QWidget &widget, const QFont &font);
    // Called from the widget's changeEvent.
    void enforce(QWidget &widget, const QEvent &event);

private:
    struct Entry
    {
        QPalette::ColorRole role;
        QColor colour;
    };

    bool locked(QPalette::ColorRole role) const;
    void apply(QWidget &widget);

    std::vector<QPalette::ColorRole> lockedRoles;
    std::vector<Entry> own;
    Font fontLock;
    QFont ownFont;
    bool hasOwnFont = false;
    bool applying = false;
};

} // namespace golf
