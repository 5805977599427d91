/*
 * Runs the main window: it builds the menu bar from MenuTree, shows the current file as a tree
 * with a details and a diary panel, and opens dialogs through two tables, one keyed by menu entry
 * and one by popup text. A chosen entry goes through runCommand() or runPopupEntry(), which may
 * mark the file changed, call the opener and then bring menus or tree up to date. The tree and the
 * panels do not exist until they are first needed, so code that can run earlier tests their
 * pointers. setMenus() carries the state worked out by MenuRules to the actions, the title and the
 * Window menu.
 */
#include "golf/window/MainAppWindow.h"

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfPlayer.h"
#include "golf/shell/ApplicationProperties.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/tree/StandardTree.h"
#include "golf/ui/widgets/BusyCursor.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/window/DatabaseEULA.h"
#include "golf/window/FairvaleHelp.h"
#include "golf/window/GolfTreeBuilder.h"
#include "golf/window/LocationAmend.h"
#include "golf/window/MainWindowLayout.h"
#include "golf/window/PopupMenuRules.h"
#include "golf/window/StandardMenu.h"
#include "golf/window/StandardMenuItem.h"
#include "golf/window/TreeRefresh.h"
#include "golf/window/VersionFile.h"
#include "golf/window/WindowMenuRules.h"
#include "golf/window/openers/Openers.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>

namespace golf {

namespace {

using Skin = StandardApplicationSkin;

} // namespace

bool MainAppWindow::hasDialog(MenuEntry item)
{
    return commandOpeners().count(item) == 1;
}

bool MainAppWindow::hasPopupDialog(const QString &entry)
{
    return popupOpeners().count(entry) == 1;
}

std::vector<QString> MainAppWindow::popupDialogNames()
{
    std::vector<QString> names = PopupMenuRules::allEntries();
    // The double click on a card, and the diary's competition and card rows.
    names.push_back(QStringLiteral("View Competition Card"));
    names.push_back(QStringLiteral("View Competition"));
    names.push_back(QStringLiteral("Golf Card"));
    return names;
}

const QString MainAppWindow::HELPID = QStringLiteral("WhatIsQZ");

MainAppWindow::MainAppWindow()
    : noHelp(std::make_unique<NoHelp>())
    , files(*this)
    , content(new QWidget(this))
    , version(new StandardLabel(content))
    , cornerImage(new QLabel(content))
    , jLabel4(new QLabel(content))
    , jLabel6(new QLabel(content))
{
    // The properties and the version text come before jbInit(), which puts the text into the label
    // and uses appPropertiesLocal without testing it.
    auto shared = std::make_shared<ApplicationProperties>(ApplicationProperties::Settings::LoadFromFile);
    appPropertiesLocal = std::make_shared<ApplicationPropertiesLocal>(shared);
    versionText = VersionFile::read(VersionFile::path());
    jbInit();
    setSkin();
    setTree();
}

MainAppWindow::~MainAppWindow() = default;

// Callers need no null test: when getHelpSet() has nothing to give, noHelp answers instead. The
// reference leads to an object the window owns, so it must not be kept longer than the window.
HelpBroker &MainAppWindow::getHelpBroker()
{
    if (FairvaleHelp *help = getHelpSet())
        return *help;
    return *noHelp;
}

FairvaleHelp *MainAppWindow::getHelpSet()
{
    // Opening the collection reads its database: not on the way to the
    // window's first frame.
    if (!helpSetOpened) {
        // Set before the attempt, so a collection that could not be opened is not tried again:
        // later calls return the same null.
        helpSetOpened = true;
        helpSet = FairvaleHelp::createHelpSet(FairvaleHelp::collectionFile(), this);
    }
    return helpSet.get();
}

void MainAppWindow::jbInit()
{
    setCentralWidget(content);
    content->setAutoFillBackground(true);
    QPalette background = content->palette();
    background.setColor(QPalette::Window, Skin::MAINBACKGROUNDCOLOR);
    content->setPalette(background);
    // The size is set before setSkin() runs, because the layout there is worked out from
    // frameGeometry().
    resize(960, 764);
    setWindowTitle(QStringLiteral("Fairvale"));

    jLabel4->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    jLabel4->setAutoFillBackground(true);
    // The background starts below the banner label, which is 71 high, and is larger than the 960
    // by 764 window, so the window can grow a good deal before the label's edge shows.
    jLabel4->setGeometry(0, 72, 2000, 1500);
    // The version text keeps its line end, which must not push it out of
    // the label.
    version->setAlignment(Qt::AlignRight | Qt::AlignTop);
    version->setText(VersionFile::labelText(versionText));
    cornerImage->setPixmap(Skin::CORNERIMAGE());
    jLabel6->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    jLabel6->setAutoFillBackground(true);
    jLabel6->setText(QLatin1String(""));
    jLabel6->setGeometry(0, 0, 1432, 71);
    appPropertiesLocal->getMainAppProps()->setVersion(versionText);

    // Back to front: the background, the banner, the tree and the panels
    // (buildFilePanels), the corner picture and the version on top.
    jLabel4->lower();
    jLabel6->raise();
    cornerImage->raise();
    version->raise();
    // Must come before the help connection below: action() finds nothing until the menus are
    // built.
    buildMenus();
    setWindowIcon(QIcon(Skin::APPLICATIONICON()));

    // Help is opened at its first use; without its collection there is
    // none to open.
    if (QFileInfo(FairvaleHelp::collectionFile()).isFile()) {
        auto *helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
        helpKey->setContext(Qt::WindowShortcut);
        connect(helpKey, &QShortcut::activated, this,
            [this] { getHelpBroker().showTopic(MainAppWindow::HELPID); });
        connect(action(MenuEntry::fairvaleHelp), &QAction::triggered, this,
            [this] { getHelpBroker().showTopic(MainAppWindow::HELPID); });
    }
    setMenus();
}

// Makes the three panels once, at the first call that needs them, and does nothing after that.
// They are made together, so TreeScrollPane being set tells the rest of the class that statsPanel
// and calendarPanel exist too.
void MainAppWindow::buildFilePanels()
{
    if (TreeScrollPane)
        return;
    // In the order, the places and the sizes they always had: under the
    // corner picture, the tree's pane, then the file-details and diary panels.
    statsPanel = new StandardFileProperties(content);
    calendarPanel = new StandardCalendarPanel(content);
    TreeScrollPane = new QScrollArea(content);
    statsPanel->setFixedSize(MainWindowLayout::StatsPanelSize);
    calendarPanel->setFixedSize(MainWindowLayout::CalendarPanelSize);
    TreeScrollPane->setWidgetResizable(true);
    // Each call puts its panel directly under the corner picture, so a later panel lands above the
    // earlier ones: from back to front the tree's pane, the details, the diary.
    for (QWidget *panel : { static_cast<QWidget *>(TreeScrollPane), static_cast<QWidget *>(statsPanel),
             static_cast<QWidget *>(calendarPanel) })
        panel->stackUnder(cornerImage);
    // setSkin() places the panels in the same way but passes them over while they are missing, so
    // a new panel has to get its place here.
    const MainWindowLayout layout
        = MainWindowLayout::forFrame(frameGeometry().size(), Skin::MAINBANNER().height());
    TreeScrollPane->setGeometry(layout.treeScrollPane);
    statsPanel->move(layout.statsPanel.topLeft());
    calendarPanel->move(layout.calendarPanel.topLeft());
    // A child added to a window already on screen stays hidden until it is shown, so each panel is
    // told outright. The getters can bring us here with no file open; the panels then exist but
    // stay hidden.
    const bool open = getCurrentFile() != nullptr;
    TreeScrollPane->setVisible(open);
    statsPanel->setVisible(open);
    calendarPanel->setVisible(open);

    connect(calendarPanel, &StandardCalendarPanel::entryOpened, this,
        [this](const GolfCalendar::Entry &entry, const QPoint &at) {
            const std::shared_ptr<Diarisable> &obj = entry.getObj();
            // The types are tried in turn: a cast that does not fit gives a null pointer, and the
            // next type is tried while the record is still null.
            TreeRecord record = TreeRecord::of(std::dynamic_pointer_cast<GolfCard>(obj));
            if (record.isNull())
                record = TreeRecord::of(std::dynamic_pointer_cast<GolfCompetition>(obj));
            if (record.isNull())
                record = TreeRecord::of(std::dynamic_pointer_cast<GolfMatchPlayCompetition>(obj));
            const QString dialog
                = record.is<GolfCard>() ? QStringLiteral("Golf Card") : QStringLiteral("View Competition");
            // Goes to the opener directly, not through runPopupEntry(): the dialog gets the point
            // the panel reports instead of the window's position, and no tree refresh follows.
            const auto opener = popupOpeners().find(dialog);
            if (opener != popupOpeners().end())
                opener->second(*this, record, at.x(), at.y());
        });
}

// This getter and the two after it build the panels if need be, so they return a widget even
// before the first file is opened.
QScrollArea *MainAppWindow::getTreeScrollPane()
{
    buildFilePanels();
    return TreeScrollPane;
}

StandardFileProperties *MainAppWindow::getStatsPanel()
{
    buildFilePanels();
    return statsPanel;
}

StandardCalendarPanel *MainAppWindow::getCalendarPanel()
{
    buildFilePanels();
    return calendarPanel;
}

void MainAppWindow::buildMenus()
{
    for (const MenuNode &node : MenuTree::nodes()) {
        // A parent must stand before its children in MenuTree::nodes(): at() throws for a menu
        // that has not been built yet.
        StandardMenu *parent = node.parent == MenuEntry::None ? nullptr : menus.at(node.parent);
        switch (node.kind) {
        case MenuNode::Kind::Menu: {
            auto *created = new StandardMenu(
                MenuTree::shownText(node), parent ? static_cast<QWidget *>(parent) : menuBar());
            if (parent)
                parent->addMenu(created);
            else
                menuBar()->addMenu(created);
            menus[node.entry] = created;
            // A menu is enabled and disabled through its own action. Keeping that action beside
            // the items lets one loop over `actions` serve both.
            actions[node.entry] = created->menuAction();
            break;
        }
        case MenuNode::Kind::Item: {
            auto *item = new StandardMenuItem(MenuTree::shownText(node), this);
            // Items and separators use `parent` untested, so only a menu may stand at the top
            // level of the tree.
            parent->addAction(item);
            actions[node.entry] = item;
            break;
        }
        case MenuNode::Kind::Separator:
            parent->addSeparator();
            break;
        }
    }
    // File's entries answer the platform's own keys; a key is its entry, so
    // it does what the entry does and only while the entry is enabled.
    const std::pair<MenuEntry, QKeySequence::StandardKey> fileKeys[] = {
        { MenuEntry::fileNew, QKeySequence::New },
        { MenuEntry::fileOpen, QKeySequence::Open },
        { MenuEntry::fileSave, QKeySequence::Save },
        { MenuEntry::fileSaveAs, QKeySequence::SaveAs },
        { MenuEntry::fileClose, QKeySequence::Close },
        { MenuEntry::jMenuFileExit, QKeySequence::Quit },
    };
    for (const auto &[entry, key] : fileKeys) {
        // The result of action() is used untested here, so each entry in fileKeys has to be a node
        // of MenuTree.
        action(entry)->setShortcuts(StandardMenuItem::standardKeys(key));
        action(entry)->setShortcutContext(Qt::WindowShortcut);
    }
    // As built: "Players", "Courses" and "Practice Cards" disabled.
    for (const auto &[entry, item] : actions)
        item->setEnabled(menuState.isEnabled(entry));

    connect(action(MenuEntry::fileNew), &QAction::triggered, this, &MainAppWindow::fileNew_actionPerformed);
    connect(action(MenuEntry::fileOpen), &QAction::triggered, this, &MainAppWindow::fileOpen_actionPerformed);
    connect(
        action(MenuEntry::fileSave), &QAction::triggered, this, &MainAppWindow::jMenuItem10_actionPerformed);
    connect(
        action(MenuEntry::fileSaveAs), &QAction::triggered, this, &MainAppWindow::jMenuItem4_actionPerformed);
    connect(
        action(MenuEntry::fileClose), &QAction::triggered, this, &MainAppWindow::fileClose_actionPerformed);
    connect(action(MenuEntry::jMenuFileExit), &QAction::triggered, this,
        &MainAppWindow::jMenuFileExit_actionPerformed);
    connect(
        action(MenuEntry::jMenuHelp), &QAction::triggered, this, &MainAppWindow::jMenuHelp_actionPerformed);
    for (const Command &command : CommandTable::commands()) {
        // The lambda holds a reference to the command, not a copy, so the table's entries must
        // stay where they are for as long as the menus can be used.
        connect(action(command.item), &QAction::triggered, this, [this, &command] { runCommand(command); });
    }
}

// Null for an entry that has no action, and for every entry before buildMenus() has run.
QAction *MainAppWindow::action(MenuEntry entry) const
{
    const auto found = actions.find(entry);
    return found == actions.end() ? nullptr : found->second;
}

// Null for a plain item as well, since items are kept in `actions` only.
QMenu *MainAppWindow::menu(MenuEntry entry) const
{
    const auto found = menus.find(entry);
    return found == menus.end() ? nullptr : found->second;
}

QLabel *MainAppWindow::getVersionLabel() const
{
    return version;
}

QLabel *MainAppWindow::getCornerImage() const
{
    return cornerImage;
}

void MainAppWindow::setSkin()
{
    QPalette bar = menuBar()->palette();
    bar.setColor(QPalette::Window, Skin::MENUBACKGROUNDCOLOR);
    bar.setColor(QPalette::Button, Skin::MENUBACKGROUNDCOLOR);
    Skin::setEnabledTextColor(bar, QPalette::ButtonText, Skin::MENUFOREGROUNDCOLOR);
    Skin::setEnabledTextColor(bar, QPalette::WindowText, Skin::MENUFOREGROUNDCOLOR);
    menuBar()->setPalette(bar);
    menuBar()->setAutoFillBackground(true);
    menuBar()->setFont(Skin::MENUFONT());
    new MenuBarLetters(*menuBar(), *this);

    const QPixmap &banner = Skin::MAINBANNER();
    jLabel6->setPixmap(banner);
    jLabel4->setPixmap(Skin::MAINBACKGROUND());
    const MainWindowLayout layout = MainWindowLayout::forFrame(frameGeometry().size(), banner.height());
    // The constructor calls this before the panels need exist. buildFilePanels() then places them
    // itself when it makes them.
    if (TreeScrollPane) {
        TreeScrollPane->setGeometry(layout.treeScrollPane);
        statsPanel->move(layout.statsPanel.topLeft());
        calendarPanel->move(layout.calendarPanel.topLeft());
    }
    // Laid out again on every resize: a tree already shown keeps what the
    // user opened.
    if (!MainTree)
        setTree();
    // A styled label keeps its own height.
    version->setGeometry(layout.version.x(), layout.version.y(), layout.version.width(), version->height());
    cornerImage->setGeometry(layout.cornerImage);
}

// Builds the tree anew for the current file, so what the user had opened in it is lost;
// refreshTree() is the way to keep that. Without a file it removes the tree, clears the diary and
// hides the panels.
void MainAppWindow::setTree(StandardCalendarPanel::Diary diary)
{
    const GolfFilePtr &file = getCurrentFile();
    if (!file) {
        if (MainTree) {
            // takeWidget() gives the tree back to the caller, so it has to be deleted here.
            // MainTree pointed to the same object and is set to null, which the other methods read
            // as "no tree".
            delete TreeScrollPane->takeWidget();
            MainTree = nullptr;
        }
        if (calendarPanel)
            calendarPanel->clearFile();
        setTreeAttribs();
        return;
    }
    // Only a file's tree is waited on: the busy cursor's first use loads
    // the cursor theme.
    const BusyCursor busy;
    // For the first file this is what makes the pane and panels used below.
    buildFilePanels();
    std::unique_ptr<StandardTreeNode> fileTree = GolfTreeBuilder::getTree(*file, true);
    // The file's node gets an extra root above it that bears the same name and is never shown, see
    // setTreeAttribs(). The name is read before the node is moved into the root. refreshTree() and
    // setDefaultVisibleNodes() count on the file being the root's child 0.
    auto root = std::make_unique<StandardTreeNode>(fileTree->getName(), TreeRecord(fileTree->getName()));
    root->add(std::move(fileTree));
    // Null at the first file, where delete does nothing. Later it is the previous tree, and
    // MainTree points to a deleted object until the next statement replaces it.
    delete TreeScrollPane->takeWidget();
    MainTree = new StandardTree(std::move(root));
    MainTree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(MainTree, &QWidget::customContextMenuRequested, this, &MainAppWindow::tree_mouseReleased);
    connect(MainTree, &QAbstractItemView::doubleClicked, this, &MainAppWindow::tree_mouseClicked);
    TreeScrollPane->setWidget(MainTree);
    setDefaultVisibleNodes();
    statsPanel->setFile(*file);
    calendarPanel->setFile(*file, diary);
    setTreeAttribs();
}

void MainAppWindow::setTreeAttribs()
{
    const bool open = getCurrentFile() != nullptr;
    if (MainTree) {
        MainTree->setFrameShape(QFrame::NoFrame);
        StandardTreeModel *model = MainTree->getTreeModel();
        // The view shows only what lies below its root index, so the extra root disappears and the
        // file's node becomes the top row.
        MainTree->setRootIndex(model->indexOf(model->getRoot()));
    }
    if (TreeScrollPane) {
        TreeScrollPane->setVisible(open);
        statsPanel->setVisible(open);
        calendarPanel->setVisible(open);
    }
    jLabel4->setVisible(true);
    jLabel4->lower();
}

void MainAppWindow::setDefaultVisibleNodes()
{
    if (!MainTree)
        return;
    StandardTreeModel *model = MainTree->getTreeModel();
    StandardTreeNode *fileNode = model->getRoot()->getChildAt(0);
    if (!fileNode)
        return;
    MainTree->expand(model->indexOf(fileNode));
    // Opens the third child of the file's node. With three children, index 2 exists and is opened;
    // with two, only the file's node is.
    if (fileNode->getChildCount() > 2)
        MainTree->expand(model->indexOf(fileNode->getChildAt(2)));
}

// Rebuilds the whole tree. The Window menu uses it after a switch, when the opened nodes belong to
// another file.
void MainAppWindow::setMainStats()
{
    setTree();
}

// Brings the tree up to date without closing what the user opened: it notes the expanded nodes,
// builds a fresh tree, merges that into the shown one and expands the noted nodes again. Both ways
// through end with setMenus().
void MainAppWindow::refreshTree()
{
    const BusyCursor busy;
    const GolfFilePtr &file = getCurrentFile();
    StandardTreeNode *shown = MainTree ? MainTree->getTreeModel()->getRoot()->getChildAt(0) : nullptr;
    // Merging makes sense only for the same file. With no file, no tree or another file's tree on
    // show, everything is built again.
    if (!file || !shown || !shown->getUserObject().isEqual(GolfTreeBuilder::fileRecord(*file))) {
        setTree();
        setMenus();
        return;
    }
    StandardTreeModel *model = MainTree->getTreeModel();
    // Only built children can have been opened.
    std::set<const StandardTreeNode *> expanded;
    // A std::function, because the lambda has to call itself by name.
    std::function<void(const StandardTreeNode &, const QModelIndex &)> collect
        = [&](const StandardTreeNode &node, const QModelIndex &at) {
              // Stops at nodes whose children were not built yet, so that looking for expanded
              // nodes does not build them.
              if (!node.childrenBuilt())
                  return;
              for (int i = 0; i < node.getChildCount(); ++i) {
                  const QModelIndex child = model->index(i, 0, at);
                  if (MainTree->isExpanded(child))
                      expanded.insert(node.getChildAt(i));
                  // Goes down into collapsed nodes too: a node can still be expanded inside a
                  // collapsed parent, and that is kept as well.
                  collect(*node.getChildAt(i), child);
              }
          };
    collect(*model->getRoot(), model->indexOf(model->getRoot()));
    std::unique_ptr<StandardTreeNode> fresh = GolfTreeBuilder::getTree(*file, true);
    // The set holds plain pointers which the loop below turns into indexes, so a node deleted by
    // the merge must be out of the set by then.
    TreeRefresh(*model, expanded).refreshNodeList(*shown, *fresh);
    // The indexes are looked up afresh, since the merge may have moved rows; the nodes' addresses
    // identify them across it.
    for (const StandardTreeNode *node : expanded)
        MainTree->expand(model->indexOf(node));
    statsPanel->setFile(*file);
    calendarPanel->setFile(*file);
    setMenus();
}

// Builds the menu for the row at `pos`, in viewport coordinates, and gives it to the caller to
// own. Null when there is no tree or file, no row at that point, or no choice from PopupMenuRules.
std::unique_ptr<QMenu> MainAppWindow::popupMenuAt(const QPoint &pos)
{
    if (!MainTree || !getCurrentFile())
        return nullptr;
    const QModelIndex index = MainTree->indexAt(pos);
    StandardTreeNode *node = MainTree->nodeAt(index);
    if (!node)
        return nullptr;
    // The row becomes the current one before the rules are asked, so a right click selects it even
    // where no menu follows.
    MainTree->setCurrentIndex(index);
    const TreeRecord record = node->getUserObject();
    const TreeRecord parent = node->getParent() ? node->getParent()->getUserObject() : TreeRecord();
    const std::optional<PopupChoice> choice = PopupMenuRules::choose(record, parent, *getCurrentFile());
    if (!choice)
        return nullptr;
    auto popup = std::make_unique<StandardMenu>(QString(), this);
    for (const QString &entry : choice->entries) {
        auto *item = new StandardMenuItem(entry, popup.get());
        popup->addAction(item);
        // The entry and the record are captured as copies: the loop variable is gone by the time
        // the item is chosen, and refreshTree() may replace the node.
        connect(item, &QAction::triggered, this, [this, entry, record] { runPopupEntry(entry, record); });
    }
    return popup;
}

void MainAppWindow::tree_mouseReleased(const QPoint &pos)
{
    // For a scroll area such as the tree, Qt reports the point relative to the viewport, which is
    // why the viewport maps it to the screen. The menu lives until exec() returns.
    std::unique_ptr<QMenu> popup = popupMenuAt(pos);
    if (popup)
        popup->exec(MainTree->viewport()->mapToGlobal(pos));
}

// Receives the double click. It opens a card only if the card has a player with a surname; other
// rows are left to the view's own handling.
void MainAppWindow::tree_mouseClicked(const QModelIndex &index)
{
    StandardTreeNode *node = MainTree ? MainTree->nodeAt(index) : nullptr;
    if (!node)
        return;
    const GolfCardPtr card = node->getUserObject().as<GolfCard>();
    if (!card || !card->getPlayer() || card->getPlayer()->getSurname().isEmpty())
        return;
    MainTree->setCurrentIndex(index);
    runPopupEntry(QStringLiteral("View Competition Card"), node->getUserObject());
}

void MainAppWindow::runPopupEntry(const QString &entry, const TreeRecord &record)
{
    const auto opener = popupOpeners().find(entry);
    if (opener == popupOpeners().end())
        return;
    const GolfFilePtr &file = getCurrentFile();
    // The entry's first word decides, with its space, so that a longer word with the same start
    // does not count. "View Competition Card" starts with none of the four and leaves the file's
    // mark alone. The mark is set before the opener runs, whatever the user then does in the
    // dialog.
    for (const char *changing : { "New ", "Amend ", "Delete ", "Administer " }) {
        if (file && entry.startsWith(QLatin1String(changing)))
            file->setChanged(true);
    }
    opener->second(*this, record, x(), y());
    // Follows each entry that has an opener, the viewing ones included, and updates the menus
    // along with the tree.
    refreshTree();
}

void MainAppWindow::setMenus()
{
    // With no current file the rules get a null pointer. They write into menuState, which is then
    // copied to the actions and the title, so a change to an action alone lasts only until the
    // next call.
    MenuRules::setMenus(menuState, getCurrentFile().get(), *appPropertiesLocal);
    for (const auto &[entry, item] : actions)
        item->setEnabled(menuState.isEnabled(entry));
    setWindowTitle(menuState.title);
    rebuildWindowMenu();
}

void MainAppWindow::rebuildWindowMenu()
{
    QMenu *window = getWindowMenu();
    // actions() returns its own copy of the list, so taking entries out of the menu does not
    // disturb the loop.
    for (QAction *old : window->actions()) {
        window->removeAction(old);
        // Deletion waits for the event loop because one of these entries may be the one just
        // chosen: its handler below calls setMenus(), which comes back here while that action is
        // still sending its signal.
        old->deleteLater();
    }
    for (const QString &name : WindowMenuRules::items(getFileList())) {
        auto *item = new StandardMenuItem(name, window);
        window->addAction(item);
        // The name is held as a copy. The file is switched first, as the menus and the tree are
        // both worked out from the current file.
        connect(item, &QAction::triggered, this, [this, name] {
            files.choose(name);
            setMenus();
            setMainStats();
        });
    }
}

void MainAppWindow::runCommand(const Command &command)
{
    const auto opener = commandOpeners().find(command.item);
    if (opener == commandOpeners().end())
        return;
    if (command.marksChanged && getCurrentFile())
        getCurrentFile()->setChanged(true);
    // The opener gets the window's position, from which a dialog can work out its own.
    opener->second(*this, x(), y());
    switch (command.afterwards) {
    case FollowUp::None:
        break;
    case FollowUp::SetMenus:
        setMenus();
        break;
    // This updates the menus too, as refreshTree() ends with setMenus() whichever way it goes.
    case FollowUp::RefreshTree:
        refreshTree();
        break;
    case FollowUp::SetMenusAndRefreshTree:
        setMenus();
        refreshTree();
        break;
    }
}

void MainAppWindow::centre(QWidget &dialog) const
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize available = screen->size();
    // A dialog larger than the screen is cut to it and fixed at that size. On a 1280 by 720
    // screen, a dialog of 600 by 800 becomes 600 by 720 and moves to 340, 0.
    const QSize size = dialog.size().boundedTo(available);
    if (size != dialog.size())
        dialog.setFixedSize(size);
    dialog.move((available.width() - size.width()) / 2, (available.height() - size.height()) / 2);
}

// Asks each question only while its setting is still open, one dialog after the other, since
// exec() returns when the dialog is closed.
void MainAppWindow::showFirstRunDialogs()
{
    if (appPropertiesLocal->getUseDownloadDatabase() == ApplicationPropertiesLocal::UNKNOWNDATABASE) {
        DatabaseEULA terms(this, QStringLiteral("EULA"), StandardDialog::Modality::Modal);
        centre(terms);
        terms.exec();
    }
    // Null means never chosen; an empty string that is not null would not ask. LocationAmend
    // writes the country only on OK, so closing it otherwise leaves the question open for the next
    // call.
    if (appPropertiesLocal->getCountry().isNull()) {
        LocationAmend country(this, 40, 40);
        centre(country);
        country.exec();
    }
    // Comes last because the answers change the properties that MenuRules reads.
    setMenus();
}

} // namespace golf

#include "moc_MainAppWindow.cpp"
