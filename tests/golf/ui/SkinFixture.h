#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

namespace golf::testing {

// An installation folder whose Default/ holds every file the skin names, each
// a 10 x 10 picture in a colour of its own (fixtureColour; a button's face
// with its four corner pixels clear), or no Default/ at all. The skin is built once per process, so a test
// program picks one.
class SkinFixture
{
public:
    enum class Images { Present, Missing };

    explicit SkinFixture(Images images);

    static QColor fixtureColour(const QString &fileName);

private:
    QTemporaryDir folder;
};

// The widget painted offscreen, as the screen would show it.
QImage paint(class QWidget &widget);
// Some pixel of `picture` is within `tolerance` of `colour` (text is
// antialiased, so its pixels are seldom exactly the text colour).
bool shows(const QImage &picture, const QColor &colour, int tolerance = 60);

} // namespace golf::testing
