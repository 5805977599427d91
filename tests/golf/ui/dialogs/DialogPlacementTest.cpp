// Questions open centred over the window that asks and stay on its screen.

#include "golf/ui/dialogs/DialogPlacement.h"
#include "golf/ui/dialogs/ErrorBox.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

using golf::DialogPlacement;

// centredOver works on plain rectangles, so these cases need no window. The dialog's corner is the
// asker's corner plus half the difference in size: 100 + (800 - 300) / 2 = 350. The result is then
// held to the screen: below the edge, y would be 1000 and becomes 1024 - 200 = 824.
TEST(DialogPlacement, AQuestionIsCentredOverItsAskerAndKeptOnTheScreen)
{
    const QRect screen(0, 0, 1280, 1024);
    struct Case
    {
        const char *what;
        QRect asker;
        QSize dialog;
        QPoint expected;
    };
    // A dialog larger than the screen cannot fit, so the left and top edges win: (800 - 1400) / 2
    // = -300 becomes 0, not 1280 - 1400 = -120.
    const Case cases[] = {
        { "centred", QRect(100, 100, 800, 600), QSize(300, 200), QPoint(350, 300) },
        { "odd sizes halve down", QRect(0, 0, 301, 201), QSize(100, 100), QPoint(100, 50) },
        { "asker at the left edge", QRect(-400, 100, 500, 300), QSize(300, 200), QPoint(0, 150) },
        { "asker below the screen", QRect(900, 900, 400, 400), QSize(300, 200), QPoint(950, 824) },
        { "no asker: the screen's centre", QRect(), QSize(300, 200), QPoint(490, 412) },
        { "larger than the screen keeps its top-left on it", QRect(0, 0, 800, 600), QSize(1400, 1100),
            QPoint(0, 0) },
    };
    for (const Case &c : cases)
        EXPECT_EQ(DialogPlacement::centredOver(c.asker, c.dialog, screen), c.expected) << c.what;
}

TEST(DialogPlacement, AMessageBoxMovesOverTheWindowThatAsks)
{
    QWidget asker;
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    asker.setGeometry(room.x() + 60, room.y() + 50, 500, 400);
    golf::ErrorBox box(&asker, 0, 0, golf::ErrorMessage(QStringLiteral("Title"), QStringLiteral("Text")),
        golf::ErrorBox::OK_CANCEL_BOX);
    // The constructor adds 40 to both coordinates, which fixes the starting point before the move.
    ASSERT_EQ(box.pos(), QPoint(40, 40));
    DialogPlacement::centreOver(box, &asker);
    const QPoint offset = box.geometry().center() - asker.geometry().center();
    // Halving a difference and QRect::center() both round to whole pixels, so the centres may lie
    // a pixel or so apart.
    EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << ", " << offset.y();
}
