#include "golf/window/HelpWindow.h"

#include "golf/ui/widgets/SkinnedWindow.h"
#include "golf/window/HelpFavourites.h"

#include <QAction>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextImageFormat>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <iterator>

namespace golf {

HelpBrowser::HelpBrowser(QHelpEngine &helpEngine, QWidget *parent)
    : QTextBrowser(parent)
    , engine(helpEngine)
{
    document()->setUndoRedoEnabled(false);
}

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    // A page's style sheet is asked for by the name the page gives it,
    // before the page becomes the browser's source.
    const QUrl url = name.isRelative() ? page.resolved(name) : name;
    if (url.scheme() != QLatin1String("qthelp"))
        return QTextBrowser::loadResource(type, name);
    if (type == QTextDocument::HtmlResource)
        page = url;
    return engine.fileData(url);
}

void HelpBrowser::fitPictures()
{
    QTextDocument *page = document();
    // The page's own margins, and room for the scroll bar a long page shows.
    const QTextFrameFormat frame = page->rootFrame()->frameFormat();
    const qreal width = viewport()->width() - frame.leftMargin() - frame.rightMargin()
        - 2 * (frame.padding() + frame.border())
        - (verticalScrollBar()->isVisible() ? 0 : style()->pixelMetric(QStyle::PM_ScrollBarExtent)) - 4;
    QTextCursor cursor(page);
    cursor.beginEditBlock();
    for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
        const qreal room = width - block.blockFormat().leftMargin() - block.blockFormat().rightMargin();
        if (room <= 0)
            continue;
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment piece = fragment.fragment();
            if (!piece.isValid() || !piece.charFormat().isImageFormat())
                continue;
            QTextImageFormat picture = piece.charFormat().toImageFormat();
            const QVariant data = page->resource(QTextDocument::ImageResource, QUrl(picture.name()));
            const QImage image = data.userType() == QMetaType::QByteArray
                ? QImage::fromData(data.toByteArray())
                : data.value<QImage>();
            if (image.isNull())
                continue;
            const qreal drawn = std::min<qreal>(image.width(), room);
            if (qFuzzyCompare(picture.width(), drawn))
                continue;
            picture.setWidth(drawn);
            picture.setHeight(image.height() * drawn / image.width());
            cursor.setPosition(piece.position());
            cursor.setPosition(piece.position() + piece.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(picture);
        }
    }
    cursor.endEditBlock();
}

void HelpBrowser::resizeEvent(QResizeEvent *event)
{
    QTextBrowser::resizeEvent(event);
    fitPictures();
}

TopicChooser::TopicChooser(const QString &keyword, const QList<QHelpLink> &documents, QWidget *parent)
    : QDialog(parent)
    , topics(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Choose Topic"));
    SkinnedWindow::apply(*this);
    auto *layout = new QVBoxLayout(this);
    auto *label
        = new QLabel(QStringLiteral("Choose a topic for <b>%1</b>:").arg(keyword.toHtmlEscaped()), this);
    label->setBuddy(topics);
    layout->addWidget(label);
    layout->addWidget(topics);
    for (const QHelpLink &document : documents) {
        auto *item = new QListWidgetItem(
            document.title.isEmpty() ? document.url.fileName() : document.title, topics);
        item->setData(Qt::UserRole, document.url);
    }
    topics->setCurrentRow(0);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Display"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(topics, &QListWidget::itemActivated, this, &QDialog::accept);
}

QUrl TopicChooser::chosen() const
{
    const QListWidgetItem *item = topics->currentItem();
    return item ? item->data(Qt::UserRole).toUrl() : QUrl();
}

HelpWindow::HelpWindow(QHelpEngine &helpEngine, QWidget *parent)
    : QMainWindow(parent)
    , engine(helpEngine)
    , browser(new HelpBrowser(helpEngine, this))
    , tabs(new QTabWidget(this))
    , splitter(new QSplitter(this))
    , indexFilter(new QLineEdit(this))
    , favourites(new QListWidget(this))
    , addFavouriteButton(new QPushButton(QStringLiteral("Add Page Shown"), this))
    , removeFavouriteButton(new QPushButton(QStringLiteral("Remove"), this))
{
    setWindowTitle(QStringLiteral("Fairvale Help"));
    SkinnedWindow::apply(*this);
    // A tool window of the window it belongs to: kept above it while open.
    setWindowFlags(windowFlags() | Qt::Tool);
    resize(900, 640);

    auto *index = new QWidget(tabs);
    auto *indexLayout = new QVBoxLayout(index);
    indexFilter->setPlaceholderText(QStringLiteral("Look for"));
    indexLayout->addWidget(indexFilter);
    indexLayout->addWidget(engine.indexWidget());

    auto *searchPage = new QWidget(tabs);
    auto *searchLayout = new QVBoxLayout(searchPage);
    searchLayout->addWidget(engine.searchEngine()->queryWidget());
    searchLayout->addWidget(engine.searchEngine()->resultWidget());

    tabs->addTab(engine.contentWidget(), QStringLiteral("Contents"));
    tabs->addTab(index, QStringLiteral("Index"));
    tabs->addTab(searchPage, QStringLiteral("Search"));
    tabs->addTab(favouritesPage(), QStringLiteral("Favourites"));

    splitter->addWidget(tabs);
    splitter->addWidget(browser);
    splitter->setStretchFactor(1, 3);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({ SIDEPANE, 640 });
    setCentralWidget(splitter);

    const auto show = [this](const QUrl &url) { browser->setSource(url); };
    connect(engine.contentWidget(), &QHelpContentWidget::linkActivated, this, show);
    // One click on an entry opens its page; the view itself waits for a
    // double click on most styles.
    connect(engine.contentWidget(), &QAbstractItemView::clicked, this, [this](const QModelIndex &entry) {
        if (const QHelpContentItem *item = engine.contentModel()->contentItemAt(entry))
            browser->setSource(item->url());
    });
    connect(browser, &QTextBrowser::sourceChanged, this, &HelpWindow::followInContents);
    connect(engine.indexWidget(), &QHelpIndexWidget::documentActivated, this,
        [this](const QHelpLink &document) { browser->setSource(document.url); });
    connect(engine.indexWidget(), &QHelpIndexWidget::documentsActivated, this, &HelpWindow::openIndexEntry);
    connect(indexFilter, &QLineEdit::textChanged, engine.indexWidget(),
        [this](const QString &text) { engine.indexWidget()->filterIndices(text); });
    // Enter opens the keyword the filter has marked.
    connect(
        indexFilter, &QLineEdit::returnPressed, engine.indexWidget(), &QHelpIndexWidget::activateCurrentItem);
    connect(browser, &QTextBrowser::sourceChanged, browser, &HelpBrowser::fitPictures);
    // The title names the page shown, as the history moves.
    connect(browser, &QTextBrowser::sourceChanged, this, [this] {
        const QString page = browser->documentTitle();
        setWindowTitle(
            page.isEmpty() ? QStringLiteral("Fairvale Help") : QStringLiteral("Fairvale Help - ") + page);
    });
    connect(engine.searchEngine()->queryWidget(), &QHelpSearchQueryWidget::search, this, &HelpWindow::search);
    connect(engine.searchEngine()->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this, show);

    connect(engine.contentModel(), &QHelpContentModel::contentsCreated, this, [this] {
        engine.contentWidget()->expandToDepth(0);
        followInContents(browser->source());
    });
    engine.contentWidget()->expandToDepth(0);
    // Choosing the index is for typing in it.
    connect(tabs, &QTabWidget::currentChanged, this, [this, index](int shown) {
        if (tabs->widget(shown) == index)
            indexFilter->setFocus(Qt::TabFocusReason);
    });
    buildNavigation();
    labelResultPaging();
    // The last dialog gone, it stands above the window it belongs to again.
    // Looked at once the dialog has left the modal ones.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && !QGuiApplication::modalWindow())
                keepOwner();
        });
    });
    engine.searchEngine()->scheduleIndexDocumentation();
}

void HelpWindow::buildNavigation()
{
    auto *bar = new QToolBar(QStringLiteral("Navigation"), this);
    bar->setObjectName(QStringLiteral("Navigation"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    addToolBar(Qt::TopToolBarArea, bar);
    const auto make = [this, bar](QStyle::StandardPixmap icon, const char *text, const QKeySequence &key) {
        auto *action = bar->addAction(style()->standardIcon(icon), QLatin1String(text));
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setToolTip(
            QStringLiteral("%1 (%2)").arg(QLatin1String(text), key.toString(QKeySequence::NativeText)));
        return action;
    };
    back = make(QStyle::SP_ArrowBack, "Back", QKeySequence(QKeySequence::Back));
    forward = make(QStyle::SP_ArrowForward, "Forward", QKeySequence(QKeySequence::Forward));
    homeAction = make(QStyle::SP_DirHomeIcon, "Home", QKeySequence(Qt::ALT | Qt::Key_Home));
    back->setEnabled(false);
    forward->setEnabled(false);
    // Escape, and the platform's close key (Ctrl+W), as a help window closes.
    auto *escape
        = new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close, Qt::WindowShortcut);
    auto *closeKey = new QShortcut(QKeySequence::Close, this, this, &QWidget::close, Qt::WindowShortcut);
    escape->setObjectName(QStringLiteral("Escape"));
    closeKey->setObjectName(QStringLiteral("Close"));

    connect(back, &QAction::triggered, browser, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, browser, &QTextBrowser::forward);
    connect(homeAction, &QAction::triggered, this, [this] { showTopic(home); });
    connect(browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
}

bool HelpWindow::event(QEvent *event)
{
    if (event->type() == QEvent::WindowBlocked)
        followModal();
    // The owner's File > Close shares the close key, and a tool window takes
    // its owner's keys: while the help has the keys, the key is the help's.
    if (event->type() == QEvent::ShortcutOverride
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Close)) {
        event->accept();
        return true;
    }
    return QMainWindow::event(event);
}

void HelpWindow::followModal()
{
    // A modal dialog leaves usable only the windows it owns: the help window
    // becomes one of the topmost modal dialog's, and so stays readable at
    // any depth of dialogs. A dialog of the help's own (the topic chooser)
    // blocks it, as it should.
    QWindow *shown = windowHandle();
    QWindow *modal = QGuiApplication::modalWindow();
    if (!shown || !modal || modal == shown)
        return;
    for (const QWindow *up = modal; up; up = up->parent() ? up->parent() : up->transientParent()) {
        if (up == shown)
            return;
    }
    shown->setTransientParent(modal);
}

void HelpWindow::keepOwner()
{
    // Opened again with no dialog up, it stands above the window it belongs
    // to again, not above a dialog that has gone.
    QWindow *shown = windowHandle();
    if (!shown || !parentWidget())
        return;
    // Installed once: a window's filter is kept once however often given.
    shown->installEventFilter(this);
    if (QGuiApplication::modalWindow())
        followModal();
    else if (QWindow *owner = parentWidget()->window()->windowHandle();
             owner && shown->transientParent() != owner)
        shown->setTransientParent(owner);
}

bool HelpWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A press anywhere in it brings it in front of the dialog it stands
    // beside, also where no window manager does so.
    if (watched == windowHandle() && event->type() == QEvent::MouseButtonPress)
        raise();
    return QMainWindow::eventFilter(watched, event);
}

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Close)) {
        close();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void HelpWindow::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    // The keys go back to the window the help was opened from, also where
    // no window manager hands them on.
    if (event->isAccepted() && parentWidget() && parentWidget()->window()->isVisible())
        parentWidget()->window()->activateWindow();
}

void HelpWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    arrange(false);
}

void HelpWindow::arrange(bool afresh)
{
    // The contents, index, search and favourites stand beside the page only
    // where the page keeps room to be read; else above it, each the window's
    // whole width.
    const int side = tabs->minimumSizeHint().width();
    const int besideFrom = std::max(STACKEDWIDTH, READABLEPAGE + splitter->handleWidth() + side);
    const Qt::Orientation wanted = width() < besideFrom ? Qt::Vertical : Qt::Horizontal;
    if (splitter->orientation() == wanted && !afresh) {
        // Side by side, a pane the user widened never leaves the page less.
        const QList<int> sizes = splitter->sizes();
        if (wanted == Qt::Vertical || sizes.size() < 2 || sizes.at(1) >= READABLEPAGE)
            return;
    }
    splitter->setOrientation(wanted);
    if (wanted == Qt::Vertical) {
        splitter->setSizes({ 2, 3 });
        return;
    }
    const int room = width() - splitter->handleWidth();
    const int pane = std::clamp(SIDEPANE, side, std::max(side, room - READABLEPAGE));
    splitter->setSizes({ pane, room - pane });
}

void HelpWindow::labelResultPaging()
{
    // The result widget's first row: first, previous, the hits, next, last.
    QLayout *results = engine.searchEngine()->resultWidget()->layout();
    QLayout *row = results && results->count() > 0 ? results->itemAt(0)->layout() : nullptr;
    if (!row)
        return;
    const struct
    {
        const char *text;
        const char *tip;
    } labels[] = { { "<<", "First page of results" }, { "<", "Previous page of results" },
        { ">", "Next page of results" }, { ">>", "Last page of results" } };
    int next = 0;
    for (int item = 0; item < row->count() && next < int(std::size(labels)); ++item) {
        auto *button = qobject_cast<QToolButton *>(row->itemAt(item)->widget());
        if (!button)
            continue;
        button->setIcon(QIcon());
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setText(QLatin1String(labels[next].text));
        button->setToolTip(QLatin1String(labels[next].tip));
        button->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        // Room for the label and the button's own margins, whatever the style.
        button->setMinimumWidth(std::max(button->sizeHint().width(),
            button->fontMetrics().horizontalAdvance(button->text())
                + 2 * button->fontMetrics().averageCharWidth() + 12));
        ++next;
    }
}

void HelpWindow::openIndexEntry(const QList<QHelpLink> &documents, const QString &keyword)
{
    if (documents.isEmpty())
        return;
    if (documents.size() == 1) {
        browser->setSource(documents.first().url);
        return;
    }
    TopicChooser chooser(keyword, documents, this);
    if (chooser.exec() == QDialog::Accepted && !chooser.chosen().isEmpty())
        browser->setSource(chooser.chosen());
}

QWidget *HelpWindow::favouritesPage()
{
    auto *page = new QWidget(tabs);
    auto *layout = new QVBoxLayout(page);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(addFavouriteButton);
    buttons->addWidget(removeFavouriteButton);
    layout->addLayout(buttons);
    layout->addWidget(favourites);
    for (const HelpFavourites::Page &saved : HelpFavourites::load()) {
        auto *item = new QListWidgetItem(saved.title, favourites);
        item->setData(Qt::UserRole, saved.url);
    }
    removeFavouriteButton->setEnabled(false);
    // One click opens a favourite, as one does a contents entry.
    connect(favourites, &QListWidget::itemClicked, this,
        [this](QListWidgetItem *item) { browser->setSource(item->data(Qt::UserRole).toUrl()); });
    connect(favourites, &QListWidget::itemActivated, this,
        [this](QListWidgetItem *item) { browser->setSource(item->data(Qt::UserRole).toUrl()); });
    connect(favourites, &QListWidget::currentItemChanged, this,
        [this](QListWidgetItem *current) { removeFavouriteButton->setEnabled(current != nullptr); });
    connect(addFavouriteButton, &QPushButton::clicked, this, &HelpWindow::addFavourite);
    connect(removeFavouriteButton, &QPushButton::clicked, this, &HelpWindow::removeFavourite);
    return page;
}

void HelpWindow::addFavourite()
{
    QUrl page = browser->source();
    if (page.isEmpty())
        return;
    page.setFragment(QString());
    for (int row = 0; row < favourites->count(); ++row) {
        if (favourites->item(row)->data(Qt::UserRole).toUrl() == page) {
            favourites->setCurrentRow(row);
            return;
        }
    }
    const QString title = browser->documentTitle();
    auto *item = new QListWidgetItem(title.isEmpty() ? page.fileName() : title, favourites);
    item->setData(Qt::UserRole, page);
    favourites->setCurrentItem(item);
    saveFavourites();
}

void HelpWindow::removeFavourite()
{
    QListWidgetItem *chosen = favourites->currentItem();
    if (!chosen)
        return;
    delete chosen;
    saveFavourites();
}

void HelpWindow::saveFavourites() const
{
    QList<HelpFavourites::Page> pages;
    for (int row = 0; row < favourites->count(); ++row) {
        const QListWidgetItem *item = favourites->item(row);
        pages.append({ item->text(), item->data(Qt::UserRole).toUrl() });
    }
    HelpFavourites::save(pages);
}

void HelpWindow::search()
{
    engine.searchEngine()->search(searchQuery(engine.searchEngine()->queryWidget()->searchInput()));
}

QString HelpWindow::searchQuery(const QString &typed)
{
    // The index splits "7/8" into 7 and 8, and the search takes an unquoted
    // slash as no word at all: such a word is looked for as the phrase it
    // stands for. Quoted phrases, and the words and wildcards the search
    // reads, stay as typed.
    static const QRegularExpression piece(QStringLiteral("\"[^\"]*\"?|[^\\s\"]+"));
    static const QRegularExpression plain(QStringLiteral("^[\\p{L}\\p{N}*?_'-]+$"));
    QStringList pieces;
    for (auto found = piece.globalMatch(typed); found.hasNext();) {
        const QString word = found.next().captured();
        pieces << (word.startsWith(QLatin1Char('"')) || plain.match(word).hasMatch()
                ? word
                : QLatin1Char('"') + word + QLatin1Char('"'));
    }
    return pieces.join(QLatin1Char(' '));
}

void HelpWindow::showTopic(const QString &helpID)
{
    // Opened afresh on the contents, whatever tab was used last, and with
    // the page's room.
    if (!isVisible()) {
        tabs->setCurrentIndex(0);
        arrange(true);
    }
    QList<QHelpLink> links = engine.documentsForIdentifier(helpID);
    if (links.isEmpty())
        links = engine.documentsForIdentifier(QStringLiteral("WhatIsQZ"));
    if (!links.isEmpty())
        browser->setSource(links.first().url);
    show();
    keepOwner();
    raise();
    activateWindow();
}

void HelpWindow::followInContents(const QUrl &page)
{
    QHelpContentWidget *contents = engine.contentWidget();
    QUrl bare = page;
    bare.setFragment(QString());
    const QModelIndex entry = contents->indexOf(bare);
    if (!entry.isValid())
        return;
    contents->setCurrentIndex(entry);
    contents->scrollTo(entry);
}

} // namespace golf

#include "moc_HelpWindow.cpp"
