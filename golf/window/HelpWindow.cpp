#include "golf/window/HelpWindow.h"

#include "golf/ui/widgets/SkinnedWindow.h"
#include "golf/window/HelpFavourites.h"

#include <QHBoxLayout>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace golf {

HelpBrowser::HelpBrowser(QHelpEngine &helpEngine, QWidget *parent)
    : QTextBrowser(parent)
    , engine(helpEngine)
{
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

HelpWindow::HelpWindow(QHelpEngine &helpEngine, QWidget *parent)
    : QMainWindow(parent)
    , engine(helpEngine)
    , browser(new HelpBrowser(helpEngine, this))
    , tabs(new QTabWidget(this))
    , indexFilter(new QLineEdit(this))
    , favourites(new QListWidget(this))
    , addFavouriteButton(new QPushButton(QStringLiteral("Add Page Shown"), this))
    , removeFavouriteButton(new QPushButton(QStringLiteral("Remove"), this))
{
    setWindowTitle(QStringLiteral("Fairvale Help"));
    SkinnedWindow::apply(*this);
    setWindowFlag(Qt::Window);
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

    auto *splitter = new QSplitter(this);
    splitter->addWidget(tabs);
    splitter->addWidget(browser);
    splitter->setStretchFactor(1, 3);
    splitter->setSizes({ 260, 640 });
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
    connect(engine.indexWidget(), &QHelpIndexWidget::documentsActivated, this,
        [this](const QList<QHelpLink> &documents) {
            if (!documents.isEmpty())
                browser->setSource(documents.first().url);
        });
    connect(indexFilter, &QLineEdit::textChanged, engine.indexWidget(),
        [this](const QString &text) { engine.indexWidget()->filterIndices(text); });
    connect(engine.searchEngine()->queryWidget(), &QHelpSearchQueryWidget::search, this, &HelpWindow::search);
    connect(engine.searchEngine()->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this, show);

    connect(engine.contentModel(), &QHelpContentModel::contentsCreated, this, [this] {
        engine.contentWidget()->expandToDepth(0);
        followInContents(browser->source());
    });
    engine.contentWidget()->expandToDepth(0);
    engine.searchEngine()->scheduleIndexDocumentation();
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
    engine.searchEngine()->search(engine.searchEngine()->queryWidget()->searchInput());
}

void HelpWindow::showTopic(const QString &helpID)
{
    QList<QHelpLink> links = engine.documentsForIdentifier(helpID);
    if (links.isEmpty())
        links = engine.documentsForIdentifier(QStringLiteral("WhatIsQZ"));
    if (!links.isEmpty())
        browser->setSource(links.first().url);
    show();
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
