// The staged help collection: one page for every help id the screens use,
// found by id, in the contents and in the full-text index.

#include <QCoreApplication>
#include <QFile>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QTemporaryDir>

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
    "MatchPlayAdministration", "GraphInfo", "CourseDownload" };

QCoreApplication &application()
{
    static int argc = 1;
    static char name[] = "help_tests";
    static char *argv[] = { name, nullptr };
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    return *app;
}

} // namespace

TEST(HelpCollection, EveryHelpIdOpensItsOwnPage)
{
    application();
    // A copy, so that the engine's own files stay out of the staged folder.
    QTemporaryDir dir;
    for (const char *name : { "Fairvale.qhc", "Fairvale.qch" })
        ASSERT_TRUE(QFile::copy(QStringLiteral(FV_STAGE_DIR "/FairvaleHelp/") + QLatin1String(name),
            dir.filePath(QLatin1String(name))));
    QHelpEngineCore engine(dir.filePath(QStringLiteral("Fairvale.qhc")));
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
