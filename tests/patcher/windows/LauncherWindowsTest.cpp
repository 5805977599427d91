#include "patcher/windows/InternetProblemWindow.h"
#include "patcher/windows/LoaderWindow.h"
#include "platform/InstallFolder.h"
#include "tests/patcher/windows/InternetProblemWindowChildren.h"
#include "tests/patcher/windows/LoaderWindowChildren.h"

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
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <optional>

using patcher::Children;
using patcher::InternetProblemWindow;
using patcher::LoaderWindow;

TEST(LoaderWindow, TheBarMovesOnByTheBytesAndStaysInItsRange)
{
    LoaderWindow window;
    EXPECT_EQ(window.size(), QSize(395, 155));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(Children<LoaderWindow>::statusField(window)->text(), QStringLiteral("Status"));
    window.setProgressMaximum(2000);
    window.addToProgBar(1000);
    EXPECT_EQ(Children<LoaderWindow>::progressBar(window)->value(), 1000);
    window.addToProgBar(1000);
    EXPECT_EQ(Children<LoaderWindow>::progressBar(window)->value(), 2000);
    window.addToProgBar(5);
    EXPECT_EQ(Children<LoaderWindow>::progressBar(window)->value(), 2000);
    // A new maximum keeps the value, cut to the new range.
    window.setProgressMaximum(3000);
    EXPECT_EQ(Children<LoaderWindow>::progressBar(window)->value(), 2000);
    window.setProgressMaximum(1500);
    EXPECT_EQ(Children<LoaderWindow>::progressBar(window)->value(), 1500);
}

TEST(LoaderWindow, AStatusWiderThanItsFieldShowsItsStart)
{
    const QString start = QStringLiteral("Installing Update.... Version 01.00.005");
    LoaderWindow window;
    window.show();
    window.setStatus(start);
    QApplication::processEvents();
    const QImage shortText = Children<LoaderWindow>::statusField(window)->grab().toImage();
    window.setStatus(start + QStringLiteral(" to 01.00.006 (1234567890 bytes) and a good deal more text"));
    QApplication::processEvents();
    ASSERT_GT(Children<LoaderWindow>::statusField(window)->fontMetrics().horizontalAdvance(
                  Children<LoaderWindow>::statusField(window)->text()),
        Children<LoaderWindow>::statusField(window)->width());
    const QImage longText = Children<LoaderWindow>::statusField(window)->grab().toImage();
    // The start of the text stands where it stands when the text fits.
    const int startWidth
        = Children<LoaderWindow>::statusField(window)->fontMetrics().horizontalAdvance(start);
    ASSERT_LT(startWidth, Children<LoaderWindow>::statusField(window)->width() - 20);
    EXPECT_EQ(longText.copy(0, 0, startWidth, longText.height()),
        shortText.copy(0, 0, startWidth, shortText.height()));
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
        EXPECT_EQ(
            Children<InternetProblemWindow>::statusArea(window)->toPlainText(), QStringLiteral("Problem"));
        std::optional<bool> chosen;
        window.setError(InternetProblemWindow::InternetConnectionError, QStringLiteral("why"),
            [&chosen](bool connected) { chosen = connected; });
        window.show();
        EXPECT_EQ(window.size(), QSize(395, 230));
        EXPECT_EQ(Children<InternetProblemWindow>::statusArea(window)->toPlainText(),
            QStringLiteral("Internet Connection Error: why"));
        EXPECT_EQ(Children<InternetProblemWindow>::checkBox(window)->geometry(), QRect(20, 160, 350, 20));
        EXPECT_EQ(Children<InternetProblemWindow>::button(window)->geometry(), QRect(167, 190, 60, 20));
        EXPECT_FALSE(Children<InternetProblemWindow>::checkBox(window)->isChecked());
        if (ticked)
            QTest::mouseClick(
                Children<InternetProblemWindow>::checkBox(window), Qt::LeftButton, {}, QPoint(5, 10));
        QTest::mouseClick(Children<InternetProblemWindow>::button(window), Qt::LeftButton);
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
    for (const QWidget *control : { static_cast<QWidget *>(Children<InternetProblemWindow>::checkBox(window)),
             static_cast<QWidget *>(Children<InternetProblemWindow>::button(window)) }) {
        EXPECT_TRUE(control->font().bold()) << control->metaObject()->className();
        EXPECT_EQ(control->font().pixelSize(), 11) << control->metaObject()->className();
    }
    EXPECT_EQ(Children<InternetProblemWindow>::button(window)->palette().color(QPalette::ButtonText),
        QColor(Qt::white));
}

TEST(InternetProblemWindow, AReasonLongerThanTheAreaIsCutAtItsEdgeAndALongPathWrapsInside)
{
    // A name with nowhere to break between words, longer than a line.
    const QString path
        = QStringLiteral("Unreachable: ") + QStringList(10, QStringLiteral("Downloads")).join(QString());
    const struct Case
    {
        const char *what;
        QString reason;
        // More lines than the area's 80 pixels hold.
        bool cut;
    } cases[] = {
        { "a short reason", QStringLiteral("Unreachable: no connection"), false },
        { "a long unbroken path", path, false },
        { "a reason of many lines",
            QStringList(12, QStringLiteral("the update server did not answer in time")).join(u' '), true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        InternetProblemWindow window;
        window.setError(InternetProblemWindow::InternetConnectionError, c.reason, [](bool) {});
        window.show();
        QApplication::processEvents();
        QPlainTextEdit &area = *Children<InternetProblemWindow>::statusArea(window);
        EXPECT_EQ(area.geometry(), QRect(10, 70, 375, 80));
        EXPECT_FALSE(area.verticalScrollBar()->isVisible());
        EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
        // Every line fits the area's width: a word wider than it is broken.
        const QTextBlock block = area.document()->firstBlock();
        ASSERT_NE(block.layout(), nullptr);
        qreal height = 0;
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            EXPECT_LE(block.layout()->lineAt(i).naturalTextWidth(), area.viewport()->width()) << i;
            height += block.layout()->lineAt(i).height();
        }
        if (c.reason == path) {
            EXPECT_GT(block.layout()->lineCount(), 1);
        }
        EXPECT_EQ(height > area.viewport()->height(), c.cut) << height;
        // What is cut stays cut: neither a wheel step nor a drag past the
        // bottom edge moves the text.
        QScrollBar &vertical = *area.verticalScrollBar();
        ASSERT_EQ(vertical.value(), 0);
        const QPointF inside(20, 20);
        QWheelEvent wheel(inside, area.viewport()->mapToGlobal(inside), QPoint(), QPoint(0, -120),
            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area.viewport(), &wheel);
        EXPECT_EQ(vertical.value(), 0) << "wheel";
        const QPoint below(5, area.viewport()->height() + 40);
        QTest::mousePress(area.viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(area.viewport(), below);
        QTest::mouseRelease(area.viewport(), Qt::LeftButton, {}, below);
        EXPECT_EQ(vertical.value(), 0) << "drag";
    }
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
