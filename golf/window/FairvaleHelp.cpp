#include "golf/window/FairvaleHelp.h"

#include "golf/window/HelpWindow.h"
#include "golf/window/HelpWindowPlacement.h"
#include "golf/window/WindowLog.h"
#include "platform/InstallFolder.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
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
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QTabBar>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace golf {

namespace {

const QString MAINTOPIC = QStringLiteral("WhatIsQZ");

// Brings the dialog the help window was lent to in front of it at a press
// anywhere in the dialog, also where no window manager does so.
class DialogRaiser : public QObject
{
public:
    DialogRaiser(QWidget &dialog, QObject &parent)
        : QObject(&parent)
        , dialog(&dialog)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress && dialog)
            dialog->raise();
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> dialog;
};

} // namespace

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
            qCWarning(windowLog).noquote()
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
        qCWarning(windowLog).noquote()
            << "Help is not available: the help folder" << file.absolutePath() << "is missing";
        return nullptr;
    }
    if (!file.isFile()) {
        qCWarning(windowLog).noquote()
            << "Help is not available: the help set" << file.absoluteFilePath() << "is missing";
        return nullptr;
    }
    std::unique_ptr<QHelpEngine> engine = openUserCopy(file.absoluteFilePath());
    if (!engine || !engine->setupData() || engine->registeredDocumentations().isEmpty()) {
        // Help all the same, without the index and filters it would keep.
        engine = std::make_unique<QHelpEngine>(file.absoluteFilePath());
        engine->setReadOnly(true);
    }
    if (!engine->setupData()) {
        qCWarning(windowLog).noquote() << "Help is not available: the help set" << file.absoluteFilePath()
                                       << "cannot be read:" << engine->error();
        return nullptr;
    }
    if (engine->registeredDocumentations().isEmpty()) {
        qCWarning(windowLog).noquote()
            << "Help is not available: the help set" << file.absoluteFilePath() << "holds no pages";
        return nullptr;
    }
    return std::unique_ptr<FairvaleHelp>(new FairvaleHelp(std::move(engine), owner));
}

HelpWindow &FairvaleHelp::helpWindow()
{
    if (!window) {
        window = new HelpWindow(*engine, owner);
        window->setHome(MAINTOPIC);
    }
    return *window;
}

void FairvaleHelp::showTopic(const QString &helpID)
{
    HelpWindow &help = helpWindow();
    // Placed as it opens; once open it stays where the user has it. Placed
    // again once shown, when its frame's edges are known.
    const bool opening = !help.isVisible() && owner;
    if (opening)
        placeFor(*owner);
    help.showTopic(helpID);
    if (opening)
        placeFor(*owner);
}

void FairvaleHelp::showTopicBeside(const QString &helpID, QWidget &dialog)
{
    HelpWindow &help = helpWindow();
    QWidget *top = dialog.window();
    // A window of the modal dialog's own is the only one it leaves usable.
    // A plain window, not a tool window: the window system then keeps it
    // above neither, and a click on the dialog brings the dialog forward.
    if (help.parentWidget() != top) {
        help.setParent(top, Qt::Window);
        if (auto *modal = qobject_cast<QDialog *>(top))
            QObject::connect(modal, &QDialog::finished, &help, [this] { giveBack(); });
        top->winId();
        if (QWindow *shown = top->windowHandle()) {
            delete raiser.data();
            raiser = new DialogRaiser(*top, help);
            shown->installEventFilter(raiser);
        }
    }
    // Sized afresh each time: the room beside this dialog, not the last one.
    placeFor(*top);
    help.showTopic(helpID);
    placeFor(*top);
}

void FairvaleHelp::placeFor(const QWidget &asker)
{
    HelpWindow &help = helpWindow();
    const QScreen *screen = asker.screen();
    const QRect room
        = screen ? screen->availableGeometry() : QRect(asker.frameGeometry().topLeft(), help.size());
    // The window's own frame keeps its edges.
    const QSize edges = help.frameGeometry().size() - help.size();
    const QRect place = placeBeside(asker, HelpWindowPlacement::PREFERRED + edges, room);
    help.resize(place.size() - edges);
    help.move(place.topLeft());
}

void FairvaleHelp::giveBack()
{
    if (!window || window->parentWidget() == owner)
        return;
    const bool shown = window->isVisible();
    const QRect where = window->geometry();
    delete raiser.data();
    window->setParent(owner, Qt::Tool);
    window->setGeometry(where);
    if (shown)
        window->show();
}

namespace {

// What a user works with in `window` in screen coordinates, each as edited
// (the fields, choosers, check boxes and buttons that can be changed) or
// read (texts, lists, tables, greyed and read-only fields).
void visitControls(const QWidget &window, QList<QRect> *read, QList<QRect> *edited)
{
    // The order the user edits in: the buttons, then the focus chain's.
    std::map<const QWidget *, int> rank;
    int next = 0;
    for (QWidget *at = window.nextInFocusChain(); at && at != &window && next < 100000;
         at = at->nextInFocusChain())
        rank.emplace(at, ++next);
    std::vector<std::pair<int, QRect>> ordered;
    const std::function<void(const QWidget &)> visit = [&](const QWidget &parent) {
        for (const QWidget *child : parent.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (child->isWindow() || !child->isVisible())
                continue;
            const auto *label = qobject_cast<const QLabel *>(child);
            const QRect place(child->mapToGlobal(QPoint(0, 0)), child->size());
            const auto *line = qobject_cast<const QLineEdit *>(child);
            const auto *spin = qobject_cast<const QAbstractSpinBox *>(child);
            // What can be changed there: a greyed or read-only field is read.
            const bool changeable
                = child->isEnabled() && !(line && line->isReadOnly()) && !(spin && spin->isReadOnly());
            const bool control = qobject_cast<const QAbstractButton *>(child) || line
                || qobject_cast<const QComboBox *>(child) || spin;
            const bool edits = control && changeable;
            const bool reads = qobject_cast<const QAbstractScrollArea *>(child)
                || qobject_cast<const QTabBar *>(child) || qobject_cast<const QAbstractSlider *>(child)
                || (label && !label->text().isEmpty());
            if (edits && edited) {
                const auto *button = qobject_cast<const QAbstractButton *>(child);
                const auto found = rank.find(child);
                const int order = button && !button->isCheckable() ? 0
                    : found != rank.end()                          ? found->second
                                                                   : next + 1;
                ordered.emplace_back(order, place);
            } else if ((control || reads) && read)
                read->append(place);
            else if (!control && !reads)
                visit(*child);
        }
    };
    visit(window);
    std::stable_sort(
        ordered.begin(), ordered.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (const auto &[order, place] : ordered)
        edited->append(place);
}

} // namespace

QList<QRect> FairvaleHelp::controlsOf(const QWidget &window)
{
    QList<QRect> controls;
    visitControls(window, &controls, nullptr);
    return controls;
}

QList<QRect> FairvaleHelp::editedOf(const QWidget &window)
{
    QList<QRect> edited;
    visitControls(window, nullptr, &edited);
    return edited;
}

QRect FairvaleHelp::placeBeside(const QWidget &window, const QSize &preferred, const QRect &screen)
{
    HelpWindowPlacement::Asker asker;
    asker.frame = window.frameGeometry();
    visitControls(window, &asker.controls, &asker.edited);
    // The main window's menu bar, whichever window asks.
    for (const QWidget *up = &window; up; up = up->parentWidget()) {
        const auto *main = qobject_cast<const QMainWindow *>(up);
        if (main && main->menuWidget() && main->menuWidget()->isVisible()) {
            const QWidget *bar = main->menuWidget();
            asker.keepClear.append(QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size()));
            break;
        }
    }
    return HelpWindowPlacement::place(asker, preferred, screen);
}

} // namespace golf
