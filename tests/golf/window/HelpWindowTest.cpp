// The help window as a reader uses it: pictures fit the page's width, an
// index keyword of several pages offers them, Enter in "Look for" opens the
// keyword marked, and the search results' paging buttons can be read.

#include "WindowTestSupport.h"

#include "golf/window/FairvaleHelp.h"
#include "golf/window/HelpWindow.h"

#include <QApplication>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpSearchEngine>
#include <QHelpSearchResultWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using golf::HelpWindow;
using golf::MainAppWindow;
using golf::TopicChooser;
using windowtest::Installation;

namespace {

HelpWindow &openAt(MainAppWindow &window, const char *helpID)
{
    window.getHelpBroker().showTopic(QLatin1String(helpID));
    HelpWindow *help = window.getHelpSet()->getWindow();
    EXPECT_NE(help, nullptr);
    QApplication::processEvents();
    return *help;
}

// The widths the page's pictures are drawn at.
QList<qreal> pictureWidths(const QTextDocument &page)
{
    QList<qreal> widths;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().isImageFormat())
                widths << fragment.fragment().charFormat().toImageFormat().width();
        }
    }
    return widths;
}

TEST(HelpWindow, PicturesAreScaledToThePagesWidthAndNoWiderThanTheirOwn)
{
    const Installation install(Installation::Help::With);
    MainAppWindow window;
    ASSERT_NE(window.getHelpSet(), nullptr);
    // The competition screen's picture is wider than the narrow window.
    HelpWindow &help = openAt(window, "StrokePlayAdmin");
    golf::HelpBrowser &browser = *help.getBrowser();
    const QImage picture
        = QImage::fromData(window.getHelpSet()->getEngine().fileData(browser.source().resolved(
            QUrl(QStringLiteral("../pictures/stroke-play-administer-competition.png")))));
    ASSERT_FALSE(picture.isNull());
    for (const int width : { 700, 1100, picture.width() + 600 }) {
        help.resize(width, 600);
        QApplication::processEvents();
        const QList<qreal> widths = pictureWidths(*browser.document());
        ASSERT_EQ(widths.size(), 1) << width;
        EXPECT_LE(widths.first(), browser.viewport()->width()) << width;
        EXPECT_LE(widths.first(), picture.width()) << width;
        // The page reads without scrolling sideways.
        EXPECT_EQ(browser.horizontalScrollBar()->maximum(), 0) << width;
        if (browser.viewport()->width() > picture.width() + 40)
            EXPECT_EQ(widths.first(), picture.width()) << width;
        else
            EXPECT_GT(widths.first(), browser.viewport()->width() - 60) << width;
    }
    // A page opened next is fitted too.
    help.resize(700, 600);
    window.getHelpBroker().showTopic(QStringLiteral("MatchPlayAdministration"));
    QApplication::processEvents();
    EXPECT_EQ(browser.horizontalScrollBar()->maximum(), 0);
    help.close();
}

// Answers the topic chooser the index opens with the row `row`, or with
// Cancel when it is negative; records the titles it offered.
void answerChooser(int row, QStringList &offered)
{
    QTimer::singleShot(0, [row, &offered] {
        auto *chooser = qobject_cast<TopicChooser *>(QApplication::activeModalWidget());
        if (!chooser) {
            ADD_FAILURE() << "no topic chooser";
            return;
        }
        for (int item = 0; item < chooser->getTopics()->count(); ++item)
            offered << chooser->getTopics()->item(item)->text();
        if (row < 0) {
            QTest::keyClick(chooser, Qt::Key_Escape);
            return;
        }
        chooser->getTopics()->setCurrentRow(row);
        QTest::keyClick(chooser->getTopics(), Qt::Key_Return);
    });
}

TEST(HelpWindow, EnterInLookForOpensTheKeywordAndAKeywordOfSeveralPagesOffersThem)
{
    const Installation install(Installation::Help::With);
    MainAppWindow window;
    ASSERT_NE(window.getHelpSet(), nullptr);
    HelpWindow &help = openAt(window, "WhatIsQZ");
    QHelpEngine &engine = window.getHelpSet()->getEngine();
    if (engine.indexModel()->rowCount() == 0 || engine.indexModel()->isCreatingIndex()) {
        QSignalSpy created(engine.indexModel(), &QHelpIndexModel::indexCreated);
        ASSERT_TRUE(created.wait(30000));
    }
    QLineEdit *lookFor = help.getIndexFilter();
    const auto lookUp = [lookFor](const char *words) {
        lookFor->clear();
        QTest::keyClicks(lookFor, QLatin1String(words));
        QTest::keyClick(lookFor, Qt::Key_Return);
    };

    // One page: Enter opens it.
    lookUp("bye");
    EXPECT_EQ(help.getBrowser()->documentTitle(), QStringLiteral("How a knock-out works"));

    // Several: the chooser offers each; the one chosen opens.
    QStringList offered;
    answerChooser(1, offered);
    lookUp("allowance");
    EXPECT_EQ(offered.size(), 3);
    ASSERT_GE(offered.size(), 2);
    EXPECT_EQ(help.getBrowser()->documentTitle(), offered.at(1));
    EXPECT_EQ(offered.removeDuplicates(), 0);

    // Cancel leaves the page shown.
    window.getHelpBroker().showTopic(QStringLiteral("WhatIsQZ"));
    offered.clear();
    answerChooser(-1, offered);
    lookUp("allowance");
    EXPECT_EQ(offered.size(), 3);
    EXPECT_EQ(help.getBrowser()->documentTitle(), QStringLiteral("Welcome to Fairvale"));
    help.close();
}

TEST(HelpWindow, TheSearchResultsPagingButtonsCanBeRead)
{
    const Installation install(Installation::Help::With);
    MainAppWindow window;
    ASSERT_NE(window.getHelpSet(), nullptr);
    openAt(window, "WhatIsQZ");
    QHelpSearchResultWidget *results = window.getHelpSet()->getEngine().searchEngine()->resultWidget();
    const QList<QToolButton *> buttons = results->findChildren<QToolButton *>();
    ASSERT_EQ(buttons.size(), 4);
    QStringList texts;
    for (QToolButton *button : buttons) {
        EXPECT_FALSE(button->text().isEmpty());
        EXPECT_FALSE(button->toolTip().isEmpty());
        EXPECT_GE(button->sizeHint().width(), button->fontMetrics().horizontalAdvance(button->text()));
        texts << button->text();
    }
    EXPECT_EQ(texts.removeDuplicates(), 0);
    window.getHelpSet()->getWindow()->close();
}

} // namespace
