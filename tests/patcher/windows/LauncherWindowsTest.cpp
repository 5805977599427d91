#include "patcher/windows/InternetProblemWindow.h"
#include "patcher/windows/LoaderWindow.h"
#include "platform/InstallFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using patcher::InternetProblemWindow;
using patcher::LoaderWindow;

TEST(LoaderWindow, TheBarMovesOnByTheBytesAndStaysInItsRange)
{
    LoaderWindow window;
    EXPECT_EQ(window.size(), QSize(395, 155));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.statusField()->text(), QStringLiteral("Status"));
    window.setProgressMaximum(2000);
    window.addToProgBar(1000);
    EXPECT_EQ(window.progressBar()->value(), 1000);
    window.addToProgBar(1000);
    EXPECT_EQ(window.progressBar()->value(), 2000);
    window.addToProgBar(5);
    EXPECT_EQ(window.progressBar()->value(), 2000);
    // A new maximum keeps the value, cut to the new range.
    window.setProgressMaximum(3000);
    EXPECT_EQ(window.progressBar()->value(), 2000);
    window.setProgressMaximum(1500);
    EXPECT_EQ(window.progressBar()->value(), 1500);
}

TEST(LoaderWindow, ClosingItAsksTheLauncherToCancelAndKeepsItOpen)
{
    LoaderWindow window;
    window.show();
    QSignalSpy asked(&window, &LoaderWindow::closeRequested);
    window.close();
    EXPECT_EQ(asked.count(), 1);
    EXPECT_TRUE(window.isVisible());
}

TEST(InternetProblemWindow, TheErrorCompletesTheWindowAndOkGivesTheChoice)
{
    for (const bool ticked : { true, false }) {
        InternetProblemWindow window;
        EXPECT_EQ(window.size(), QSize(395, 155));
        EXPECT_EQ(window.statusArea()->toPlainText(), QStringLiteral("Problem"));
        std::optional<bool> chosen;
        window.setError(InternetProblemWindow::InternetConnectionError, QStringLiteral("why"),
            [&chosen](bool connected) { chosen = connected; });
        window.show();
        EXPECT_EQ(window.size(), QSize(395, 230));
        EXPECT_EQ(window.statusArea()->toPlainText(), QStringLiteral("Internet Connection Error: why"));
        EXPECT_EQ(window.checkBox()->geometry(), QRect(20, 160, 350, 20));
        EXPECT_EQ(window.button()->geometry(), QRect(167, 190, 60, 20));
        EXPECT_FALSE(window.checkBox()->isChecked());
        if (ticked)
            QTest::mouseClick(window.checkBox(), Qt::LeftButton, {}, QPoint(5, 10));
        QTest::mouseClick(window.button(), Qt::LeftButton);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(*chosen, !ticked);
        EXPECT_FALSE(window.isVisible());
    }
}

TEST(InternetProblemWindow, TheGrownWindowKeepsTheSkinBehindAndOnItsControls)
{
    InternetProblemWindow window;
    window.setError(InternetProblemWindow::InternetConnectionError, QStringLiteral("why"), [](bool) {});
    window.show();
    QApplication::processEvents();
    const auto *background = window.findChild<QLabel *>(QStringLiteral("Background"));
    ASSERT_NE(background, nullptr);
    // The picture reaches the bottom border, under the check box and button.
    EXPECT_EQ(background->geometry(), QRect(1, 41, 393, 230 - 42));
    for (const QWidget *control :
        { static_cast<QWidget *>(window.checkBox()), static_cast<QWidget *>(window.button()) }) {
        EXPECT_TRUE(control->font().bold()) << control->metaObject()->className();
        EXPECT_EQ(control->font().pixelSize(), 11) << control->metaObject()->className();
    }
    EXPECT_EQ(window.button()->palette().color(QPalette::ButtonText), QColor(Qt::white));
}

TEST(InternetProblemWindow, AReasonLongerThanTheAreaScrolls)
{
    InternetProblemWindow window;
    window.setError(InternetProblemWindow::InternetConnectionError,
        QStringList(12, QStringLiteral("the update server did not answer in time")).join(QLatin1Char(' ')),
        [](bool) {});
    window.show();
    QApplication::processEvents();
    EXPECT_TRUE(window.statusArea()->verticalScrollBar()->isVisible());
    EXPECT_GT(window.statusArea()->verticalScrollBar()->maximum(), 0);
}

TEST(InternetProblemWindow, TheSystemsCloseCommandIsIgnored)
{
    InternetProblemWindow window;
    window.show();
    window.close();
    EXPECT_TRUE(window.isVisible());
}

int main(int argc, char **argv)
{
    // Test discovery runs the program too, without the test environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
