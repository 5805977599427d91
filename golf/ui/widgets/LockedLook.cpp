/*
 * Keeps a widget's own colours and font in force. set and setFont record the wanted values and put
 * them on the widget; enforce, run on its change events, compares the widget with that record and
 * applies it again where a locked part differs. The applying flag ties them together: setting a
 * palette, font or style sheet sends the widget a change event before the call returns, and the
 * flag makes enforce ignore events caused here instead of answering them again.
 */
#include "golf/ui/widgets/LockedLook.h"

#include "golf/ui/skin/StandardApplicationSkin.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace golf {

LockedLook::LockedLook(std::initializer_list<QPalette::ColorRole> roles, Font font)
    : lockedRoles(roles)
    , fontLock(font)
{
}

void LockedLook::set(QWidget &widget, QPalette::ColorRole role, const QColor &colour)
{
    const auto found
        = std::find_if(own.begin(), own.end(), [role](const Entry &e) { return e.role == role; });
    if (found != own.end())
        found->colour = colour;
    else
        own.push_back({ role, colour });
    apply(widget);
}

void LockedLook::setFont(QWidget &widget, const QFont &font)
{
    ownFont = font;
    hasOwnFont = true;
    applying = true;
    widget.setFont(font);
    applying = false;
}

bool LockedLook::locked(QPalette::ColorRole role) const
{
    return std::find(lockedRoles.begin(), lockedRoles.end(), role) != lockedRoles.end();
}

namespace {

// Text takes the skin's disabled look; every other colour holds in all states.
bool hasDisabledLook(QPalette::ColorRole role)
{
    return role == QPalette::WindowText || role == QPalette::Text || role == QPalette::ButtonText;
}

} // namespace

void LockedLook::apply(QWidget &widget)
{
    // Starting from the widget's current palette leaves roles without an entry as they are.
    QPalette palette = widget.palette();
    for (const Entry &entry : own) {
        if (hasDisabledLook(entry.role)) {
            StandardApplicationSkin::setEnabledTextColor(palette, entry.role, entry.colour);
        } else {
            palette.setColor(entry.role, entry.colour);
        }
    }
    applying = true;
    widget.setPalette(palette);
    applying = false;
}

void LockedLook::enforce(QWidget &widget, const QEvent &event)
{
    if (applying)
        return;
    if (event.type() == QEvent::PaletteChange) {
        const QPalette palette = widget.palette();
        // Only entries are compared, so a locked role that was never given to set is not enforced.
        // Text roles are checked in the active and inactive groups alone, because their disabled
        // colour comes from the skin and may differ from the entry.
        const bool changed = std::any_of(own.begin(), own.end(), [&](const Entry &entry) {
            return locked(entry.role)
                && (palette.color(QPalette::Active, entry.role) != entry.colour
                    || palette.color(QPalette::Inactive, entry.role) != entry.colour
                    || (!hasDisabledLook(entry.role)
                        && palette.color(QPalette::Disabled, entry.role) != entry.colour));
        });
        if (changed)
            apply(widget);
    } else if (event.type() == QEvent::StyleChange && !widget.styleSheet().isEmpty()) {
        // A style sheet would paint over the locked colours.
        applying = true;
        widget.setStyleSheet(QString());
        applying = false;
    } else if (event.type() == QEvent::FontChange && fontLock == Font::Locked && hasOwnFont
        && widget.font() != ownFont) {
        setFont(widget, ownFont);
    }
}

} // namespace golf
