#include "SkinFixture.h"

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "platform/InstallFolder.h"

#include <QApplication>
#include <QDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace golf::testing {

SkinFixture::SkinFixture(Images images)
{
    QDir root(folder.path());
    if (images == Images::Present) {
        root.mkpath(QStringLiteral("Default"));
        for (const QString &name : StandardApplicationSkin::fileNames()) {
            QImage picture(10, 10, QImage::Format_ARGB32);
            picture.fill(fixtureColour(name));
            // A button's art has rounded corners: its corner pixels are clear.
            if (name.startsWith(QLatin1String("button"))) {
                for (const QPoint corner : { QPoint(0, 0), QPoint(9, 0), QPoint(0, 9), QPoint(9, 9) })
                    picture.setPixelColor(corner, Qt::transparent);
            }
            // Qt writes no GIF; the skin reads a file by its content.
            picture.save(root.filePath(QStringLiteral("Default/") + name), "PNG");
        }
    }
    platform::InstallFolder::setRoot(folder.path());
}

QColor SkinFixture::fixtureColour(const QString &fileName)
{
    // Blue-dominant, so no face is mistaken for white, yellow, gray or black text.
    const size_t h = qHash(fileName, 7);
    return QColor(30 + int(h % 80), 30 + int((h / 80) % 80), 170 + int((h / 6400) % 80));
}

QImage paint(QWidget &widget)
{
    widget.show();
    QApplication::processEvents();
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

bool shows(const QImage &picture, const QColor &colour, int tolerance)
{
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QColor p = picture.pixelColor(x, y);
            const int dr = p.red() - colour.red(), dg = p.green() - colour.green(),
                      db = p.blue() - colour.blue();
            if (dr * dr + dg * dg + db * db <= tolerance * tolerance)
                return true;
        }
    }
    return false;
}

} // namespace golf::testing
