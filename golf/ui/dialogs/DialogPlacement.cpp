#include "golf/ui/dialogs/DialogPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace golf {

QPoint DialogPlacement::centredOver(const QRect &asker, QSize dialog, const QRect &screen)
{
    const QRect over = asker.isValid() ? asker : screen;
    QPoint at(
        over.x() + (over.width() - dialog.width()) / 2, over.y() + (over.height() - dialog.height()) / 2);
    if (!screen.isValid())
        return at;
    // The right and bottom edges first, so a dialog larger than the screen
    // keeps its top-left corner (its title bar) on it.
    at.setX(std::max(screen.left(), std::min(at.x(), screen.right() + 1 - dialog.width())));
    at.setY(std::max(screen.top(), std::min(at.y(), screen.bottom() + 1 - dialog.height())));
    return at;
}

void DialogPlacement::centreOver(QWidget &dialog, const QWidget *asker)
{
    const QWidget *over = asker ? asker->window() : QApplication::activeWindow();
    if (over == &dialog)
        over = nullptr;
    const QScreen *screen = over && over->screen() ? over->screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    // Not shown yet, the dialog has no frame of its own: it will get one
    // like the asker's.
    QSize outer = dialog.size();
    QRect asking;
    if (over) {
        asking = over->frameGeometry();
        outer += asking.size() - over->geometry().size();
    }
    dialog.move(centredOver(asking, outer, room));
}

} // namespace golf
