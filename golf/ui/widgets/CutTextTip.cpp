#include "golf/ui/widgets/CutTextTip.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace golf {

bool CutTextTip::isCut(const QFontMetrics &metrics, const QString &text, int room)
{
    return !text.isEmpty() && metrics.horizontalAdvance(text) > room;
}

bool CutTextTip::show(const QHelpEvent &event, QWidget &widget, const QFontMetrics &metrics,
    const QString &text, const QRect &room)
{
    if (!isCut(metrics, text, room.width()))
        return false;
    QToolTip::showText(event.globalPos(), text, &widget, room);
    return true;
}

} // namespace golf
