#include "golf/window/FairvaleHelp.h"

#include "golf/window/HelpWindow.h"
#include "platform/InstallFolder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEngine>
#include <QHelpEngineCore>
#include <QScreen>
#include <QStandardPaths>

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

QString FairvaleHelp::userCollectionFile(const QString &installed)
{
    // One copy for each installed collection as it is: an update or another
    // installation gets its own, and none is ever replaced under a running
    // program.
    const QFileInfo file(installed);
    const QString stamp = QStringLiteral("%1|%2|%3")
                              .arg(file.absoluteFilePath())
                              .arg(file.size())
                              .arg(file.lastModified().toMSecsSinceEpoch());
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(stamp.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("Fairvale/help/%1/Fairvale.qhc").arg(key));
}

std::unique_ptr<QHelpEngine> FairvaleHelp::openUserCopy(const QString &installed)
{
    const QString copy = userCollectionFile(installed);
    if (!QFileInfo::exists(copy)) {
        // Made beside its place and moved into it whole, so that a program
        // starting at the same time finds it complete or not at all.
        const QFileInfo copyFile(copy);
        if (!QDir().mkpath(copyFile.absolutePath()))
            return nullptr;
        const QString partial = copy + QStringLiteral(".%1.part").arg(QCoreApplication::applicationPid());
        QFile::remove(partial);
        bool copied = false;
        {
            QHelpEngineCore source(installed);
            source.setReadOnly(true);
            copied = source.setupData() && source.copyCollectionFile(partial);
        }
        if (!copied || (!QFile::rename(partial, copy) && !QFileInfo::exists(copy))) {
            QFile::remove(partial);
            qWarning().noquote()
                << "The help keeps no search index or filters: the help set cannot be copied to" << copy;
            return nullptr;
        }
        QFile::remove(partial);
    }
    auto engine = std::make_unique<QHelpEngine>(copy);
    engine->setReadOnly(false);
    return engine;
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
    std::unique_ptr<QHelpEngine> engine = openUserCopy(file.absoluteFilePath());
    if (!engine || !engine->setupData() || engine->registeredDocumentations().isEmpty()) {
        // Help all the same, without the index and filters it would keep.
        engine = std::make_unique<QHelpEngine>(file.absoluteFilePath());
        engine->setReadOnly(true);
    }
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
        help.setParent(top, Qt::Tool);
        if (auto *modal = qobject_cast<QDialog *>(top))
            QObject::connect(modal, &QDialog::finished, &help, [this] { giveBack(); });
    }
    const QScreen *screen = top->screen();
    const QRect room
        = screen ? screen->availableGeometry() : QRect(top->frameGeometry().topLeft(), help.size());
    // Sized afresh each time: the room beside this dialog, not the last one.
    const QSize edges = help.frameGeometry().size() - help.size();
    const QRect place = placeBeside(top->frameGeometry(), PREFERRED + edges, room);
    // The window's own frame keeps its edges.
    help.resize(place.size() - edges);
    help.move(place.topLeft());
    help.showTopic(helpID);
}

void FairvaleHelp::giveBack()
{
    if (!window || window->parentWidget() == owner)
        return;
    const bool shown = window->isVisible();
    const QRect where = window->geometry();
    window->setParent(owner, Qt::Tool);
    window->setGeometry(where);
    if (shown)
        window->show();
}

QRect FairvaleHelp::placeBeside(const QRect &dialog, const QSize &preferred, const QRect &screen)
{
    const int rightRoom = screen.right() - dialog.right();
    const int leftRoom = dialog.left() - screen.left();
    const int narrowest = std::min(NARROWEST, screen.width());
    const int wanted = std::min(preferred.width(), screen.width());
    const bool right = rightRoom >= wanted || (leftRoom < wanted && rightRoom >= leftRoom);
    const int room = right ? rightRoom : leftRoom;
    int width = std::min(wanted, room);
    int x = right ? dialog.right() + 1 : dialog.left() - width;
    if (room < narrowest) {
        // Over the dialog, then, but over as little of it as a page allows.
        width = narrowest;
        x = right ? screen.right() - width + 1 : screen.left();
    }
    const int height = std::min(preferred.height(), screen.height());
    const int y = std::max(screen.top(), std::min(dialog.top(), screen.bottom() - height + 1));
    return { x, y, width, height };
}

} // namespace golf
