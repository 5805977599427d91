#pragma once

#include <QImage>
#include <QString>

class QLabel;
class QWidget;

namespace patcher {

// The launcher windows' three pictures from the Default folder, loaded
// when first used; a missing one is an empty picture. Kept as images, so
// that they outlive the application object.
class LauncherPictures
{
public:
    LauncherPictures() = delete;

    static const QImage &APPLICATIONICON();
    static const QImage &SMALLBANNER();
    static const QImage &PANELBACKGROUND();

    // The banner, title, background and border both windows share, on
    // `contentPane`; the title and the pictures are returned.
    static void buildFrame(QWidget *contentPane, QLabel *&banner, QLabel *&title, QLabel *&background);
    // The background picture is stretched over the whole window below the
    // banner.
    static void setBackgroundImages(QWidget *window, QLabel *banner, QLabel *background);
    // The look of the windows' check box and button.
    static QString controlsStyleSheet();
};

} // namespace patcher
