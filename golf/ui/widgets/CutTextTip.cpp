/*
 * Checks whether a text is wider than its space and, if so, shows all of it as a tool tip.
 */
#include "golf/ui/widgets/CutTextTip.h"

#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace golf {

bool CutTextTip::isCut(const QFontMetrics &metrics, const QString &text, int room)
{
    // A text exactly as wide as the room fits: at a room of 80, 80 pixels is not cut, 81 is.
    return !text.isEmpty() && metrics.horizontalAdvance(text) > room;
}

bool CutTextTip::show(const QHelpEvent &event, QWidget &widget, const QFontMetrics &metrics,
    const QString &text, const QRect &room)
{
    if (!isCut(metrics, text, room.width()))
        return false;
    // Given the room, the toolkit hides the tip once the pointer leaves that rectangle.
    QToolTip::showText(event.globalPos(), plain(text), &widget, room);
    return true;
}

QString CutTextTip::plain(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

} // namespace golf
