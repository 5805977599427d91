#include "golf/window/FairvaleHelp.h"

#include "golf/window/HelpWindow.h"
#include "platform/InstallFolder.h"

#include <QDebug>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHelpEngine>
#include <QScreen>

#include <algorithm>

namespace golf {

FairvaleHelp::FairvaleHelp(std::unique_ptr<QHelpEngine> helpEngine, QWidget *parent)
    : engine(std::move(helpEngine))
    , owner(parent)
{
}

FairvaleHelp::~FairvaleHelp()
{
    // The window shows the engine's widgets: it goes first.
    delete window.data();
}

QString FairvaleHelp::collectionFile()
{
    return platform::InstallFolder::helpFolder() + QStringLiteral("/Fairvale.qhc");
}

std::unique_ptr<FairvaleHelp> FairvaleHelp::createHelpSet(const QString &collection, QWidget *owner)
{
    const QFileInfo file(collection);
    if (!file.dir().exists()) {
        qWarning().noquote() << "Help is not available: the help folder" << file.absolutePath()
                             << "is missing";
        return nullptr;
    }
    if (!file.isFile()) {
        qWarning().noquote() << "Help is not available: the help set" << file.absoluteFilePath()
                             << "is missing";
        return nullptr;
    }
    auto engine = std::make_unique<QHelpEngine>(file.absoluteFilePath());
    if (!engine->setupData()) {
        qWarning().noquote() << "Help is not available: the help set" << file.absoluteFilePath()
                             << "cannot be read:" << engine->error();
        return nullptr;
    }
    if (engine->registeredDocumentations().isEmpty()) {
        qWarning().noquote() << "Help is not available: the help set" << file.absoluteFilePath()
                             << "holds no pages";
        return nullptr;
    }
    return std::unique_ptr<FairvaleHelp>(new FairvaleHelp(std::move(engine), owner));
}

HelpWindow &FairvaleHelp::helpWindow()
{
    if (!window)
        window = new HelpWindow(*engine, owner);
    return *window;
}

void FairvaleHelp::showTopic(const QString &helpID)
{
    helpWindow().showTopic(helpID);
}

void FairvaleHelp::showTopicBeside(const QString &helpID, QWidget &dialog)
{
    HelpWindow &help = helpWindow();
    QWidget *top = dialog.window();
    // A window of the modal dialog's own is the only one it leaves usable.
    if (help.parentWidget() != top) {
        help.setParent(top, Qt::Window);
        if (auto *modal = qobject_cast<QDialog *>(top))
            QObject::connect(modal, &QDialog::finished, &help, [this] { giveBack(); });
    }
    const QScreen *screen = top->screen();
    const QRect room
        = screen ? screen->availableGeometry() : QRect(top->frameGeometry().topLeft(), help.size());
    const QRect frame = help.frameGeometry();
    const QRect place = placeBeside(top->frameGeometry(), frame.size(), room);
    // The window's own frame keeps its edges.
    help.resize(help.size() - frame.size() + place.size());
    help.move(place.topLeft());
    help.showTopic(helpID);
}

void FairvaleHelp::giveBack()
{
    if (!window || window->parentWidget() == owner)
        return;
    const bool shown = window->isVisible();
    const QRect where = window->geometry();
    window->setParent(owner, Qt::Window);
    window->setGeometry(where);
    if (shown)
        window->show();
}

QRect FairvaleHelp::placeBeside(const QRect &dialog, const QSize &size, const QRect &screen)
{
    const int rightRoom = screen.right() - dialog.right();
    const int leftRoom = dialog.left() - screen.left();
    const int readable = std::min(MINIMUMWIDTH, screen.width());
    int width = std::min(size.width(), screen.width());
    int x;
    if (rightRoom >= width) {
        x = dialog.right() + 1;
    } else if (leftRoom >= width) {
        x = dialog.left() - width;
    } else if (std::max(rightRoom, leftRoom) >= readable) {
        width = std::max(rightRoom, leftRoom);
        x = rightRoom >= leftRoom ? dialog.right() + 1 : screen.left();
    } else {
        // Over the dialog, then, but over as little of it as a page allows.
        width = readable;
        x = rightRoom >= leftRoom ? screen.right() - width + 1 : screen.left();
    }
    const int height = std::min(size.height(), screen.height());
    const int y = std::max(screen.top(), std::min(dialog.top(), screen.bottom() - height + 1));
    return { x, y, width, height };
}

} // namespace golf
