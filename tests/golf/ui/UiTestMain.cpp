// The main of the widget test programs: a widget application over a skin
// fixture (FV_SKIN_IMAGES is Present or Missing).

#include "SkinFixture.h"

#include <QApplication>
#include <QCursor>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Test discovery runs the program too, without the test environment.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Far from every window, so no widget starts under the mouse.
    QCursor::setPos(10000, 10000);
    const golf::testing::SkinFixture skin(golf::testing::SkinFixture::Images::FV_SKIN_IMAGES);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
