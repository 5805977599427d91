// The main window with no file and with a society open (its tree, file
// details and diary), its menus open, the
// save prompt, the about, terms, preferences and options dialogs and the
// help window.

#include "Gallery.h"

#include "golf/model/ErrorMessage.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/tree/StandardTree.h"
#include "golf/window/About.h"
#include "golf/window/ApplicationPropertiesAmend.h"
#include "golf/window/DatabaseEULA.h"
#include "golf/window/FairvaleHelp.h"
#include "golf/window/FileCommands.h"
#include "golf/window/HelpWindow.h"
#include "golf/window/LocationAmend.h"
#include "golf/window/MainAppWindow.h"
#include "tests/golf/window/MainAppWindowChildren.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QStandardPaths>

#include <functional>
#include <stdexcept>

namespace {

using namespace golf;
using gallery::Item;

// The gallery society saved as a secretary names its file, once per run.
QString society()
{
    static const QString path = [] {
        const QString file = QDir(gallery::filesFolder()).filePath(QStringLiteral("Ashby Golf Society.glf"));
        if (!gallery::loadSociety()->save(file))
            throw std::runtime_error("the gallery society could not be saved");
        return file;
    }();
    return path;
}

// The main window that opens the gallery society through its Open command.
class GalleryWindow : public MainAppWindow
{
protected:
    std::optional<QString> chooseFileToOpen(const GolfFileFilter &) override { return society(); }
};

std::unique_ptr<MainAppWindow> mainWindow(bool withFile)
{
    auto window = std::make_unique<GalleryWindow>();
    window->resize(1024, 700);
    window->setSkin();
    if (withFile)
        platform::Children<golf::MainAppWindow>::action(*window, MenuEntry::fileOpen)->trigger();
    return window;
}

// The window with one of its menus open below its title in the menu bar.
std::unique_ptr<QWidget> withMenuOpen(MenuEntry entry)
{
    std::unique_ptr<MainAppWindow> window = mainWindow(true);
    window->show();
    QApplication::processEvents();
    QPixmap picture = window->grab();
    QMenu *menu = platform::Children<golf::MainAppWindow>::menu(*window, entry);
    const QRect title = window->menuBar()->actionGeometry(menu->menuAction());
    // Opened as the menu bar opens it, so that it looks as it does then.
    menu->popup(window->menuBar()->mapToGlobal(title.bottomLeft()));
    QApplication::processEvents();
    const QPixmap open = menu->grab();
    menu->hide();
    QPainter painter(&picture);
    painter.drawPixmap(window->menuBar()->mapTo(window.get(), title.bottomLeft()), open);
    painter.end();
    window->hide();
    auto label = std::make_unique<QLabel>();
    label->setPixmap(picture);
    label->resize(picture.size());
    return label;
}

// A dialog over its own main window, which goes with it.
std::unique_ptr<QWidget> dialogOf(const std::function<QDialog *(MainAppWindow &)> &build)
{
    std::unique_ptr<MainAppWindow> window = mainWindow(false);
    std::unique_ptr<QDialog> dialog(build(*window));
    dialog->setParent(nullptr, dialog->windowFlags());
    window.release()->setParent(dialog.get(), Qt::Window);
    return dialog;
}

std::vector<Item> items()
{
    std::vector<Item> list {
        { QStringLiteral("main-no-file"), [] { return std::unique_ptr<QWidget>(mainWindow(false)); } },
        { QStringLiteral("main-file-open"), [] { return std::unique_ptr<QWidget>(mainWindow(true)); } },
        { QStringLiteral("main-society-tree-diary"),
            [] {
                // The players and the first player's cards open, the diary
                // on a day of the society's first competition round.
                std::unique_ptr<MainAppWindow> window = mainWindow(true);
                if (StandardTree *tree = platform::Children<MainAppWindow>::getMainTree(*window)) {
                    StandardTreeModel *model = tree->getTreeModel();
                    StandardTreeNode *players = model->getRoot()->getChildAt(0)->getChildAt(0);
                    tree->expand(model->indexOf(players));
                    if (StandardTreeNode *first = players->getChildAt(0)) {
                        tree->expand(model->indexOf(first));
                        tree->expand(model->indexOf(first->getChildAt(0)));
                    }
                }
                platform::Children<golf::MainAppWindow>::getCalendarPanel(*window)->selectDay(
                    QDate(2021, 3, 2));
                return std::unique_ptr<QWidget>(std::move(window));
            } },
        { QStringLiteral("save-prompt"),
            [] {
                const ErrorMessage prompt(QStringLiteral("File not saved"),
                    FileCommands::promptText(GolfFile(QStringLiteral("Untitled1.glf"))));
                return std::unique_ptr<QWidget>(
                    std::make_unique<ErrorBox>(nullptr, 0, 0, prompt, ErrorBox::SAVE_CONFIRM));
            } },
        { QStringLiteral("about"),
            [] {
                return dialogOf([](MainAppWindow &window) {
                    return new About(&window, 0, 0, *window.getAppPropertiesLocal()->getMainAppProps());
                });
            } },
        { QStringLiteral("terms"),
            [] {
                return dialogOf([](MainAppWindow &window) {
                    return new DatabaseEULA(&window, QStringLiteral("EULA"), StandardDialog::Modality::Modal);
                });
            } },
        { QStringLiteral("preferences"),
            [] { return dialogOf([](MainAppWindow &window) { return new LocationAmend(&window, 0, 0); }); } },
        { QStringLiteral("options"),
            [] {
                return dialogOf(
                    [](MainAppWindow &window) { return new ApplicationPropertiesAmend(&window, 0, 0); });
            } },
        { QStringLiteral("help"),
            []() -> std::unique_ptr<QWidget> {
                const std::unique_ptr<MainAppWindow> window = mainWindow(false);
                FairvaleHelp *help = window->getHelpSet();
                if (!help) {
                    // No help folder in this installation: the window's
                    // broker does nothing, which the gallery shows as an
                    // empty help page.
                    auto none = std::make_unique<QLabel>(QStringLiteral("Help is not installed"));
                    none->resize(300, 40);
                    return none;
                }
                help->showTopic(QStringLiteral("WhatIsQZ"));
                HelpWindow *shown = help->getWindow();
                auto picture = std::make_unique<QLabel>();
                // The contents are read on a thread of the help engine.
                QElapsedTimer waited;
                waited.start();
                while (help->getEngine().contentModel()->rowCount() == 0 && waited.elapsed() < 10000)
                    QApplication::processEvents(QEventLoop::AllEvents, 50);
                QApplication::processEvents();
                picture->setPixmap(shown->grab());
                shown->hide();
                picture->resize(picture->pixmap().size());
                return picture;
            } },
    };
    for (const MenuEntry entry : { MenuEntry::fileMenu, MenuEntry::viewMenu, MenuEntry::playerMenu,
             MenuEntry::courseMenu, MenuEntry::competitionMenu, MenuEntry::cardsMenu, MenuEntry::optionsMenu,
             MenuEntry::websiteMenu, MenuEntry::Window, MenuEntry::jMenuHelp })
        list.push_back({ QStringLiteral("menu-") + MenuTree::fieldName(entry),
            [entry] { return withMenuOpen(entry); } });
    return list;
}

const gallery::Registration window(QStringLiteral("window"), items());

} // namespace
