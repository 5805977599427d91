/*
 * Builds the launcher's loader and problem windows as real widgets and checks their sizes, texts,
 * positions and answers to clicks and closing, then checks which pictures the controls' style
 * sheet names. The tests reach child widgets through platform::Children. Where layout matters they
 * set the text or error, show the window and process events before reading geometry, because
 * positions depend on the wrapped text. The style sheet test moves the install root that the
 * process shares and puts it back. main creates the QApplication that the widgets need before the
 * tests run.
 */
#include "patcher/PatcherSequence.h"
#include "patcher/windows/InternetProblemWindow.h"
#include "patcher/windows/LauncherPictures.h"
#include "patcher/windows/LoaderWindow.h"
#include "platform/InstallFolder.h"
#include "tests/patcher/windows/InternetProblemWindowChildren.h"
#include "tests/patcher/windows/LoaderWindowChildren.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <optional>

using patcher::InternetProblemWindow;
using patcher::LoaderWindow;

TEST(LoaderWindow, TheBarMovesOnByTheBytesAndStaysInItsRange)
{
    LoaderWindow window;
    EXPECT_EQ(window.size(), QSize(395, 155));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(platform::Children<LoaderWindow>::statusField(window)->text(), QStringLiteral("Status"));
    window.setProgressMaximum(2000);
    window.addToProgBar(1000);
    EXPECT_EQ(platform::Children<LoaderWindow>::progressBar(window)->value(), 1000);
    window.addToProgBar(1000);
    EXPECT_EQ(platform::Children<LoaderWindow>::progressBar(window)->value(), 2000);
    // 2000 + 5 would pass the maximum of 2000, so the bar has to stay full.
    window.addToProgBar(5);
    EXPECT_EQ(platform::Children<LoaderWindow>::progressBar(window)->value(), 2000);
    // A new maximum keeps the value, cut to the new range.
    window.setProgressMaximum(3000);
    EXPECT_EQ(platform::Children<LoaderWindow>::progressBar(window)->value(), 2000);
    // The value 2000 does not fit a range ending at 1500, so it drops to 1500, while the larger
    // maximum of 3000 left it alone.
    window.setProgressMaximum(1500);
    EXPECT_EQ(platform::Children<LoaderWindow>::progressBar(window)->value(), 1500);
}

TEST(LoaderWindow, AStatusWiderThanItsFieldShowsWholeOnMoreLines)
{
    const QString fits = QStringLiteral("Installing Update.... Version 01.00.005");
    const QString wide
        = QStringLiteral("Downloading Update.... Version 10.11.123 to 10.11.124 (2147483647 bytes)");
    const QString wider = patcher::PatcherSequence::lockWaitText(60) + QStringLiteral("; ") + wide;
    LoaderWindow window;
    window.show();
    QLabel &field = *platform::Children<LoaderWindow>::statusField(window);
    QProgressBar &bar = *platform::Children<LoaderWindow>::progressBar(window);
    int lastHeight = 0;
    // The order matters: the first two texts must each make the window taller than before, and the
    // short one comes last to show that the window shrinks back to its first size.
    for (const QString &text : { wide, wider, fits }) {
        SCOPED_TRACE(text.toStdString());
        window.setStatus(text);
        QApplication::processEvents();
        EXPECT_EQ(field.text(), text);
        // Every line of the text lies inside the field, the field above
        // the bar, and the bar inside the window.
        EXPECT_GE(field.height(), field.heightForWidth(field.width()));
        // QRect::bottom() is y + height - 1, so a one-line field at y 70 with height 20 ends at 89
        // and the bar may start at 119 or lower.
        EXPECT_LE(field.geometry().bottom(), bar.geometry().top() - 30);
        // The bar keeps its distance of 10 pixels from the window's lower edge however far the
        // window grows, so it has to move down with the text.
        EXPECT_EQ(window.height() - (bar.y() + bar.height()), 155 - 145);
        if (text == fits) {
            EXPECT_EQ(window.size(), QSize(395, 155));
            EXPECT_EQ(field.geometry(), QRect(10, 70, 375, 20));
        } else {
            // Proves that the text really needs wrapping with the font in use; without this the
            // case could pass on a single line.
            EXPECT_GT(field.fontMetrics().horizontalAdvance(text), field.width());
            // On the first pass lastHeight is 0, so the window is compared with its normal 155; on
            // the second it must exceed the height the first text gave it.
            EXPECT_GT(window.height(), std::max(155, lastHeight));
        }
        lastHeight = window.height();
    }
}

TEST(LoaderWindow, ClosingItAsksTheLauncherToCancelAndKeepsItOpen)
{
    LoaderWindow window;
    window.show();
    QSignalSpy asked(&window, &LoaderWindow::closeRequested);
    // close() sends a close event, which the window must refuse, passing the wish on as one
    // signal. The owner decides what happens next.
    window.close();
    EXPECT_EQ(asked.count(), 1);
    EXPECT_TRUE(window.isVisible());
}

TEST(InternetProblemWindow, TheErrorCompletesTheWindowAndOkGivesTheChoice)
{
    for (const bool ticked : { true, false }) {
        InternetProblemWindow window;
        EXPECT_EQ(window.size(), QSize(395, 155));
        EXPECT_EQ(platform::Children<InternetProblemWindow>::statusArea(window)->toPlainText(),
            QStringLiteral("Problem"));
        // Stays empty until the callback runs, which tells a callback that did not come from one
        // that answered false.
        std::optional<bool> chosen;
        window.setError(InternetProblemWindow::InternetConnectionError, QStringLiteral("why"),
            [&chosen](bool connected) { chosen = connected; });
        window.show();
        // The error adds 75 pixels to the 155 of the bare window, room for the check box at y 160
        // and the button at y 190.
        EXPECT_EQ(window.size(), QSize(395, 230));
        EXPECT_EQ(platform::Children<InternetProblemWindow>::statusArea(window)->toPlainText(),
            QStringLiteral("Internet Connection Error: why"));
        EXPECT_EQ(
            platform::Children<InternetProblemWindow>::checkBox(window)->geometry(), QRect(20, 160, 350, 20));
        EXPECT_EQ(
            platform::Children<InternetProblemWindow>::button(window)->geometry(), QRect(167, 190, 60, 20));
        EXPECT_FALSE(platform::Children<InternetProblemWindow>::checkBox(window)->isChecked());
        // The click goes near the left edge, on the tick mark. The default is the widget's centre,
        // which in a box 350 wide can lie beyond the mark and its label, where QCheckBox takes no
        // click.
        if (ticked)
            QTest::mouseClick(platform::Children<InternetProblemWindow>::checkBox(window), Qt::LeftButton, {},
                QPoint(5, 10));
        QTest::mouseClick(platform::Children<InternetProblemWindow>::button(window), Qt::LeftButton);
        ASSERT_TRUE(chosen.has_value());
        // The tick means the opposite of the callback's argument: a ticked box hands over false,
        // an unticked one true.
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
    // Looked up by object name, so renaming the label in the window breaks this test.
    const auto *background = window.findChild<QLabel *>(QStringLiteral("Background"));
    ASSERT_NE(background, nullptr);
    // The picture reaches the bottom border, under the check box and button.
    EXPECT_EQ(background->geometry(), QRect(1, 41, 393, 230 - 42));
    // The casts give both pointers one type, which the braced list needs for the loop to deduce
    // its element.
    for (const QWidget *control :
        { static_cast<QWidget *>(platform::Children<InternetProblemWindow>::checkBox(window)),
            static_cast<QWidget *>(platform::Children<InternetProblemWindow>::button(window)) }) {
        EXPECT_TRUE(control->font().bold()) << control->metaObject()->className();
        EXPECT_EQ(control->font().pixelSize(), 11) << control->metaObject()->className();
    }
    EXPECT_EQ(
        platform::Children<InternetProblemWindow>::button(window)->palette().color(QPalette::ButtonText),
        QColor(Qt::white));
}

TEST(InternetProblemWindow, AReasonOfAnyLengthShowsWholeAndALongPathWrapsInside)
{
    // A name with nowhere to break between words, longer than a line.
    const QString path
        = QStringLiteral("Unreachable: ") + QStringList(10, QStringLiteral("Downloads")).join(QString());
    const QString sentence = QStringLiteral("the update server did not answer in time");
    // InTheArea keeps the text area at its normal height of 80, Grown makes it taller without a
    // scroll bar, and Scrolled means the text needs a scroll bar even in the grown area.
    enum class Shown { InTheArea, Grown, Scrolled };
    const struct Case
    {
        const char *what;
        QString reason;
        Shown shown;
    } cases[] = {
        { "a short reason", QStringLiteral("Unreachable: no connection"), Shown::InTheArea },
        { "a long unbroken path", path, Shown::InTheArea },
        { "a reason of many lines", QStringList(12, sentence).join(u' '), Shown::Grown },
        { "a reason of more lines than the screen takes", QStringList(80, sentence).join(u' '),
            Shown::Scrolled },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        InternetProblemWindow window;
        window.setError(InternetProblemWindow::InternetConnectionError, c.reason, [](bool) {});
        window.show();
        QApplication::processEvents();
        QPlainTextEdit &area = *platform::Children<InternetProblemWindow>::statusArea(window);
        EXPECT_EQ(area.geometry().topLeft(), QPoint(10, 70));
        EXPECT_EQ(area.width(), 375);
        // Compares two truths: the height is 80 exactly when the case expects no growth, so a
        // needless growth fails as well as a lacking one.
        EXPECT_EQ(area.height() == 80, c.shown == Shown::InTheArea) << area.height();
        EXPECT_LE(area.height(), 330);
        EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
        // The tick box and the button stay below the area, inside the window.
        const int grow = area.height() - 80;
        EXPECT_EQ(platform::Children<InternetProblemWindow>::checkBox(window)->geometry(),
            QRect(20, 160 + grow, 350, 20));
        EXPECT_EQ(platform::Children<InternetProblemWindow>::button(window)->geometry(),
            QRect(167, 190 + grow, 60, 20));
        EXPECT_EQ(window.size(), QSize(395, 230 + grow));
        // Every line fits the area's width: a word wider than it is broken.
        const QTextBlock block = area.document()->firstBlock();
        ASSERT_NE(block.layout(), nullptr);
        for (int i = 0; i < block.layout()->lineCount(); ++i)
            EXPECT_LE(block.layout()->lineAt(i).naturalTextWidth(), area.viewport()->width()) << i;
        if (c.reason == path)
            EXPECT_GT(block.layout()->lineCount(), 1);
        QScrollBar &vertical = *area.verticalScrollBar();
        EXPECT_EQ(vertical.isVisible(), c.shown == Shown::Scrolled);
        if (c.shown != Shown::Scrolled)
            continue;
        // The text scrolls, and the area ends where a line ends: its last
        // line at the foot shows whole at the end of the scroll.
        const qreal lineHeight = block.layout()->lineAt(0).height();
        const qreal margin = area.document()->documentMargin();
        // Counts the whole lines in the area below the top margin. With a margin of 4, lines of 14
        // and a height of 326, that is 322 / 14 = 23 lines, and 4 + 23 * 14 gives 326 again. A
        // height cutting through a line would miss by more than the allowed pixel.
        const qreal lines = std::round((area.height() - margin) / lineHeight);
        EXPECT_NEAR(margin + lines * lineHeight, area.height(), 1.0) << area.height();
        // An angle delta of -120 is one wheel notch downwards. It goes to the viewport, where a
        // scroll area receives its wheel events.
        QWheelEvent wheel(QPointF(20, 20), area.viewport()->mapToGlobal(QPointF(20, 20)), QPoint(),
            QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area.viewport(), &wheel);
        EXPECT_GT(vertical.value(), 0) << "wheel";
    }
}

// The style sheet's pictures are held to the cap every picture of the
// launcher has: one larger is named and left out, one at the cap is used.
TEST(LauncherPictures, AStyleSheetPictureOverTheCapIsLeftOut)
{
    const QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("Default")));
    const QString before = platform::InstallFolder::root();
    platform::InstallFolder::setRoot(root.path());
    const QString picture = root.filePath(QStringLiteral("Default/button70normal.gif"));
    // The sizes are exactly 16 MiB (16777216 bytes), one byte more, and 20 MiB, so the cap itself
    // must still be accepted.
    for (const qint64 size : { qint64(16) << 20, (qint64(16) << 20) + 1, qint64(20) << 20 }) {
        SCOPED_TRACE(size);
        QFile file(picture);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Only the length is set and no GIF data is written, so the outcome rests on the size. The
        // style sheet must look at the file on each call, since the same path changes from
        // accepted to left out between passes.
        ASSERT_TRUE(file.resize(size));
        file.close();
        EXPECT_EQ(
            patcher::LauncherPictures::controlsStyleSheet().contains(picture), size <= (qint64(16) << 20));
    }
    platform::InstallFolder::setRoot(before);
}

TEST(InternetProblemWindow, TheSystemsCloseCommandIsIgnored)
{
    InternetProblemWindow window;
    window.show();
    // Only the OK button hides this window; a close event must leave it showing, even before an
    // error is set.
    window.close();
    EXPECT_TRUE(window.isVisible());
}

int main(int argc, char **argv)
{
    // Test discovery runs the program too, without the test environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen in this constructor, so the variable has to be set before it.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
