#pragma once

#include "golf/shell/ApplicationPropertiesLocal.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/ApplicationFrame.h"
#include "golf/ui/tree/TreeRecord.h"
#include "golf/window/CommandTable.h"
#include "golf/window/FileChooserFolder.h"
#include "golf/window/FileCommands.h"
#include "golf/window/MenuEntry.h"
#include "golf/window/MenuRules.h"
#include "golf/window/StandardCalendarPanel.h"
#include "golf/window/StandardFileProperties.h"
#include "platform/Children.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QModelIndex;
class QPoint;
class QScrollArea;

namespace golf {

class FairvaleHelp;
class NoHelp;
class StandardLabel;
class StandardMenu;
class StandardTree;
class StandardTreeNode;

// The program's one frame: the menu bar, the navigation tree and the
// "File Details" and "Diary" panels of the current file over the banner and
// background pictures, and the open files. It closes only through the Exit
// command.
class MainAppWindow : public QMainWindow, public ApplicationFrame, protected FileCommandsUi
{
    Q_OBJECT

public:
    // The help topic of the window and of "Help Contents".
    static const QString HELPID;

    // The start-up sequence up to the first-run dialogs: the settings
    // records, the help set, the version text, the content, the menus and
    // the layout.
    MainAppWindow();
    ~MainAppWindow() override;

    // The first-run dialogs, centred on the screen: the course database's
    // terms while they are unanswered, then the country while none is
    // stored.
    void showFirstRunDialogs();

    ApplicationPropertiesLocalPtr getAppPropertiesLocal() const override { return appPropertiesLocal; }
    HelpBroker &getHelpBroker() override;
    // The help set, opened at its first use; none when it could not be
    // loaded.
    FairvaleHelp *getHelpSet();

    // Lays the window out for its current size.
    void setSkin();
    void setMenus();
    void setMainStats();
    // The navigation tree of the current file, shown anew.
    void setTree(StandardCalendarPanel::Diary diary = StandardCalendarPanel::Diary::Rebuild);
    void setTreeAttribs();
    void buildFilePanels();
    // The file node open, and its third child ("Competitions").
    void setDefaultVisibleNodes();
    // Brings the shown tree up to date with the file in place, keeping open
    // what the user opened, then the panels and the menus.
    void refreshTree();

    const MenuState &getMenuState() const { return menuState; }

    const std::vector<GolfFilePtr> &getFileList() const { return files.getFileList(); }
    const GolfFilePtr &getCurrentFile() const { return files.getCurrentFile(); }

    // Whether a command's dialog is built and connected.
    static bool hasDialog(MenuEntry item);
    // Whether a pop-up entry of the tree (or "View Competition Card", the
    // double click on a card) has its dialog connected.
    static bool hasPopupDialog(const QString &entry);
    // The entries the tree's pop-up menus, its double click and the diary's
    // rows open: each joins as its dialog lands.
    static std::vector<QString> popupDialogNames();

    // The pop-up menu of the tree row at a point of the tree's viewport, its
    // row selected; none where the point holds no row or the row's record
    // has no menu.
    std::unique_ptr<QMenu> popupMenuAt(const QPoint &pos);

public slots:
    void fileNew_actionPerformed();
    void fileOpen_actionPerformed();
    void jMenuItem10_actionPerformed();
    void jMenuItem4_actionPerformed();
    void fileClose_actionPerformed();
    void jMenuFileExit_actionPerformed();
    void jMenuHelp_actionPerformed();
    // The tree's context-menu click and double click.
    void tree_mouseReleased(const QPoint &pos);
    void tree_mouseClicked(const QModelIndex &index);

signals:
    // The Exit command closed every file: the program ends with this code
    // (the application object ends its event loop).
    void exitRequested(int code);

protected:
    void closeEvent(QCloseEvent *event) override;

    // The file choosers and message boxes of the file commands, and their
    // save with the course offer.
    std::optional<QString> chooseFileToOpen(const GolfFileFilter &filter) override;
    std::optional<QString> chooseFileToSave(const GolfFileFilter *filter) override;
    void showMessage(const QString &title, const QString &text) override;
    SaveAnswer askToSave(const QString &title, const QString &text) override;
    bool confirmReplace(const QString &path) override;
    bool confirmReplaceChanged(const QString &path) override;
    GolfFileOutcome saveFile(GolfFile &file, const QString &path) override;
    void showBusy(bool busy) override;

private:
    friend struct platform::Children<MainAppWindow>;

    // The menu bar's items and menus by field.
    QAction *action(MenuEntry entry) const;
    QMenu *menu(MenuEntry entry) const;
    QMenu *getWindowMenu() const { return menu(MenuEntry::Window); }
    // The tree's pane and the file's panels, built when first needed.
    QScrollArea *getTreeScrollPane();
    StandardFileProperties *getStatsPanel();
    StandardCalendarPanel *getCalendarPanel();

    void runPopupEntry(const QString &entry, const TreeRecord &record);

    void jbInit();
    void buildMenus();
    void runCommand(const Command &command);
    void afterFileCommand(FileCommands::Refresh refresh);
    void rebuildWindowMenu();
    void centre(QWidget &dialog) const;

    ApplicationPropertiesLocalPtr appPropertiesLocal;
    std::unique_ptr<FairvaleHelp> helpSet;
    bool helpSetOpened = false;
    FileChooserFolder chooserFolder;
    std::unique_ptr<NoHelp> noHelp;
    FileCommands files;
    MenuState menuState;
    QString versionText = QLatin1String("");

    QWidget *content;
    // Shown only while a file is open: built with the first one.
    StandardFileProperties *statsPanel = nullptr;
    StandardCalendarPanel *calendarPanel = nullptr;
    QScrollArea *TreeScrollPane = nullptr;
    StandardTree *MainTree = nullptr;
    StandardLabel *version;
    // A plain label: a styled label is always 15 high, too low for the picture.
    QLabel *cornerImage;
    QLabel *jLabel4;
    QLabel *jLabel6;
    std::map<MenuEntry, QAction *> actions;
    std::map<MenuEntry, StandardMenu *> menus;
};

} // namespace golf
