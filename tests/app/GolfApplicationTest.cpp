// Start-up by the application object: the window is shown at least
// 1024 x 700 and is put back to that size when resized smaller.

#include "ShellTestSupport.h"

#include "app/GolfApplication.h"
#include "golf/shell/ApplicationPropertiesLocal.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/window/MainAppWindow.h"
#include "golf/window/MainWindowLayout.h"
#include "tests/golf/window/MainAppWindowChildren.h"

#include <QApplication>
#include <QLabel>

#include <gtest/gtest.h>

TEST(GolfApplication, TheWindowNeverShrinksBelow1024By700AndIsLaidOutAgain)
{
    // Both guards are declared before the application object, so they are destroyed after it and
    // cover its whole life.
    const shelltest::Installation install;
    const shelltest::LocaleGuard locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // Terms and country answered: no first-run dialogs.
    ASSERT_TRUE(shelltest::writeFile(golf::ApplicationPropertiesLocal::fileName(),
        shelltest::fixture(QStringLiteral("appLocalProps-gb.cfg"))));
    // Must come after the settings file is written, because its start-up decides whether the
    // first-run dialogs appear.
    golf::GolfApplication start;
    golf::MainAppWindow &window = start.getWindow();
    QApplication::processEvents();
    EXPECT_TRUE(window.isVisible());

    // The sizes are too small both ways, too small in height only, and large enough both ways.
    for (const QSize asked : { QSize(800, 600), QSize(1300, 650), QSize(1500, 900) }) {
        window.resize(asked);
        // Lets the pending resize events run, so that the checks see the corrected window.
        QApplication::processEvents();
        EXPECT_EQ(window.size(), golf::MainWindowLayout::snap(asked))
            << asked.width() << "x" << asked.height();
        const auto layout = golf::MainWindowLayout::forFrame(
            window.frameGeometry().size(), golf::StandardApplicationSkin::MAINBANNER().height());
        // The version label stands for the whole layout: if the window had not been laid out
        // again, the label would keep its place from an earlier size.
        EXPECT_EQ(
            platform::Children<golf::MainAppWindow>::getVersionLabel(window)->pos(), layout.version.topLeft())
            << asked.width();
    }
}
