/*
 * Applies the platform's widget style, then owns the main window and watches its size. The
 * constructor installs this object as the window's event filter, so later resizes pass through the
 * size rule before the skin is set again. A QApplication must exist first.
 */
#include "app/GolfApplication.h"

#include "app/AppLog.h"
#include "golf/window/MainAppWindow.h"
#include "golf/window/MainWindowLayout.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QStyle>
#include <QStyleFactory>

namespace golf {

void GolfApplication::setNativeLook()
{
    // The platform's own style is the one the toolkit picks by default; it
    // is set explicitly so that a broken style plug-in is noticed.
    const QStringList styles = QStyleFactory::keys();
    if (styles.isEmpty() || !QApplication::style()) {
        qCWarning(appLog).noquote() << "The native look could not be set: no widget style is available";
        return;
    }
    QApplication::setStyle(QApplication::style()->name());
}

GolfApplication::GolfApplication()
    : window(new MainAppWindow)
{
    connect(window, &MainAppWindow::exitRequested, this, [](int code) { QCoreApplication::exit(code); });
    window->showFirstRunDialogs();
    window->setMinimumSize(MainWindowLayout::MinimumWidth, MainWindowLayout::MinimumHeight);
    // Installed before the window is shown, so the resize from maximising is already handled here.
    window->installEventFilter(this);
    window->showMaximized();
}

GolfApplication::~GolfApplication()
{
    // The window has no parent, so nothing else deletes it.
    delete window;
}

bool GolfApplication::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window && event->type() == QEvent::Resize) {
        const QSize size = window->size();
        const QSize snapped = MainWindowLayout::snap(size);
        // On a visible window this re-enters the filter with a new Resize event, so snap must
        // leave its own results unchanged.
        if (snapped != size)
            window->resize(snapped);
        window->setSkin();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace golf

#include "moc_GolfApplication.cpp"
