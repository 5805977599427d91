// The staged help collection: one page for every help id the screens use,
// found by id, in the contents and in the full-text index; every link of
// every page leads to a page or picture of the set.

#include <QFile>
#include <QGuiApplication>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <set>

namespace {

// The help ids of the program's screens, the main window's first.
const char *const helpIDs[] = { "WhatIsQZ", "PlayerView", "PlayerCreate", "PlayerAmend", "PlayerDelete",
    "PlayerAmendHandicap", "CourseView", "CourseCreate", "CourseAmend", "CourseDelete", "CourseCardCreate",
    "CourseCardAmend", "CourseCardDelete", "CardView", "PracticeCardCreate", "PracticeCardAmend",
    "PracticeCardDelete", "StrokePlayCreate", "StrokePlayAmend", "StrokePlayDelete", "StrokePlayAdmin",
    "StrokePlayCardView", "StrokePlayCardAdd", "StrokePlayCardAmend", "StrokePlayCardDelete",
    "StrokePlayCompetitionPoints", "CompetitionView", "MatchPlayCreate", "MatchPlayAmend", "MatchPlayDelete",
    "MatchPlayAdministration", "GraphInfo", "CourseDownload", "CompetitionRoundNew", "CompetitorsAmend" };

// The full-text index reads the pages as rich text, which needs the GUI.
QGuiApplication &application()
{
    static int argc = 1;
    static char name[] = "help_tests";
    static char *argv[] = { name, nullptr };
    static QGuiApplication *app = new QGuiApplication(argc, argv);
    return *app;
}

// A copy of the staged collection, so that the engine's own files stay out
// of the staged folder.
class StagedCollection
{
public:
    StagedCollection()
    {
        application();
        for (const char *name : { "Fairvale.qhc", "Fairvale.qch" })
            copied = QFile::copy(QStringLiteral(FV_STAGE_DIR "/FairvaleHelp/") + QLatin1String(name),
                         dir.filePath(QLatin1String(name)))
                && copied;
    }
    bool isCopied() const { return copied; }
    QString collection() const { return dir.filePath(QStringLiteral("Fairvale.qhc")); }

private:
    QTemporaryDir dir;
    bool copied = true;
};

} // namespace

TEST(HelpCollection, EveryHelpIdOpensItsOwnPage)
{
    const StagedCollection staged;
    ASSERT_TRUE(staged.isCopied());
    QHelpEngineCore engine(staged.collection());
    ASSERT_TRUE(engine.setupData()) << engine.error().toStdString();
    std::set<QString> pages;
    for (const char *id : helpIDs) {
        const QList<QHelpLink> links = engine.documentsForIdentifier(QLatin1String(id));
        ASSERT_EQ(links.size(), 1) << id;
        const QByteArray page = engine.fileData(links.first().url);
        EXPECT_TRUE(page.contains("<h1>")) << id;
        EXPECT_TRUE(pages.insert(links.first().url.toString()).second) << id << " shares a page";
    }
    EXPECT_EQ(engine.documentsForIdentifier(QStringLiteral("NoSuchTopic")).size(), 0);
}

TEST(HelpCollection, EveryLinkOfEveryPageLeadsInsideTheSet)
{
    const StagedCollection staged;
    ASSERT_TRUE(staged.isCopied());
    QHelpEngineCore engine(staged.collection());
    ASSERT_TRUE(engine.setupData()) << engine.error().toStdString();
    const QString space = engine.registeredDocumentations().value(0);
    const QList<QUrl> files = engine.files(space, QStringList());
    const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"]*)\""));
    int pages = 0;
    for (const QUrl &file : files) {
        if (!file.path().endsWith(QLatin1String(".html")))
            continue;
        ++pages;
        int links = 0;
        const QString page = QString::fromUtf8(engine.fileData(file));
        for (auto found = link.globalMatch(page); found.hasNext();) {
            const QString target = found.next().captured(1);
            ASSERT_FALSE(target.isEmpty()) << file.toString().toStdString();
            QUrl resolved = file.resolved(QUrl(target));
            resolved.setFragment(QString());
            EXPECT_EQ(resolved.scheme(), QLatin1String("qthelp"))
                << file.toString().toStdString() << " -> " << target.toStdString();
            EXPECT_FALSE(engine.fileData(resolved).isEmpty())
                << file.toString().toStdString() << " -> " << target.toStdString();
            ++links;
        }
        // Every page leads on, back to the contents at least.
        EXPECT_GT(links, 0) << file.toString().toStdString();
    }
    EXPECT_GE(pages, static_cast<int>(std::size(helpIDs)));
}

TEST(HelpCollection, SearchingFindsThePagesThatExplainTheWords)
{
    const StagedCollection staged;
    ASSERT_TRUE(staged.isCopied());
    QHelpEngine engine(staged.collection());
    ASSERT_TRUE(engine.setupData()) << engine.error().toStdString();
    QHelpSearchEngine *search = engine.searchEngine();
    QSignalSpy indexed(search, &QHelpSearchEngine::indexingFinished);
    search->reindexDocumentation();
    ASSERT_TRUE(indexed.wait(60000));
    struct Case
    {
        const char *words;
        const char *page;
    };
    const Case cases[] = {
        { "count back", "pages/CountBack.html" },
        { "handicap", "pages/HandicapRules.html" },
        { "bye", "pages/MatchPlayRules.html" },
        { "stableford", "pages/TaskStableford.html" },
        { "stableford", "pages/HoleScoring.html" },
        // The questions a secretary asks on a first reading.
        { "tee time", "pages/CompetitionRoundNew.html" },
        { "nine", "pages/CompetitionRoundNew.html" },
        { "walkover", "pages/MatchPlayAdministration.html" },
        { "add tie", "pages/MatchPlayAdministration.html" },
        { "season", "pages/TaskNewSeason.html" },
        { "foursomes", "pages/TaskMedal.html" },
        { "ladies", "pages/TaskMedal.html" },
        { "password", "pages/WebsiteCreate.html" },
        { "zoom", "pages/TaskPrinting.html" },
        // A fraction, as the help window looks for it: its phrase.
        { "\"7/8\"", "pages/HandicapRules.html" },
        { "\"3/4\"", "pages/StrokePlayCreate.html" },
        { "launcher", "pages/TaskUpdates.html" },
        { "favourites", "pages/HelpWindow.html" },
    };
    for (const Case &c : cases) {
        QSignalSpy searched(search, &QHelpSearchEngine::searchingFinished);
        search->search(QLatin1String(c.words));
        ASSERT_TRUE(searched.wait(60000)) << c.words;
        std::set<QString> found;
        for (const QHelpSearchResult &result : search->searchResults(0, search->searchResultCount()))
            found.insert(result.url().path());
        EXPECT_TRUE(found.count(QStringLiteral("/doc/") + QLatin1String(c.page))) << c.words << " " << c.page;
    }
    // The snippets read as the pages do: no character reference shows, nor
    // one cut short where a snippet ends.
    for (const char *words : { "count back", "stableford", "handicap", "amendment", "league",
             "complete competition", "play off" }) {
        QSignalSpy searched(search, &QHelpSearchEngine::searchingFinished);
        search->search(QLatin1String(words));
        ASSERT_TRUE(searched.wait(60000)) << words;
        for (const QHelpSearchResult &result : search->searchResults(0, search->searchResultCount())) {
            QTextDocument shown;
            shown.setHtml(result.snippet());
            const QString text = shown.toPlainText();
            EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("&(#[0-9]+|[a-z]+);?"))))
                << words << " " << result.url().path().toStdString() << ": " << text.toStdString();
        }
    }
    // A word that is nowhere in the set finds nothing.
    QSignalSpy searched(search, &QHelpSearchEngine::searchingFinished);
    search->search(QStringLiteral("xylophone"));
    ASSERT_TRUE(searched.wait(60000));
    EXPECT_EQ(search->searchResultCount(), 0);
}
