/*
 * Shows a picture in a framed box above a button that replaces it from a file. A click runs the
 * chooser, then loadPicture, which stores a new picture fitted to the box and marks it as loaded;
 * setPicture resets that mark. Both end in showFitted, which gives the box its own copy.
 */
#include "golf/ui/pictures/StandardEditablePicture.h"

#include "golf/ui/pictures/ImageFileChooser.h"
#include "golf/ui/pictures/PictureImages.h"
#include "golf/ui/pictures/StandardPicture.h"
#include "golf/ui/widgets/StandardButton.h"

namespace golf {

StandardEditablePicture::StandardEditablePicture(
    QWidget *frame, GolfPicturePtr picture, int w, int h, QWidget *parent)
    : StandardFramePanel(parent)
    , picturePanel(new StandardPicture(QSize(w, h), this))
    , changePicture(new StandardButton(QStringLiteral("Change Image"), this))
    , w(w)
    , h(h)
    , frame(frame)
{
    picturePanel->setGeometry(5, 5, w, h);
    // With w 200 and h 150 the button starts at y 155, right under the picture, and the panel
    // measures 210 x 185.
    changePicture->setBounds(5, h + 5, w, StandardButton::HEIGHT);
    setSize(w + 10, h + 35);
    setPicture(std::move(picture));
    connect(changePicture, &QAbstractButton::clicked, this,
        &StandardEditablePicture::changePicture_actionPerformed);
}

void StandardEditablePicture::setPicture(GolfPicturePtr newPicture)
{
    picture = std::move(newPicture);
    pictureLoaded = false;
    // Reads the member, because the parameter has been moved from.
    showFitted(picture.get());
}

void StandardEditablePicture::showFitted(const GolfPicture *source)
{
    const QImage image = source ? PictureImages::getImage(*source) : QImage();
    if (image.isNull()) {
        picturePanel->changeImage(nullptr);
        return;
    }
    // Fitting overwrites pixels and size, so it works on a copy and a larger source keeps its full
    // resolution.
    auto copy = std::make_shared<GolfPicture>();
    PictureImages::setImage(*copy, image, w, h);
    picturePanel->changeImage(std::move(copy));
}

void StandardEditablePicture::setEditable(bool editable)
{
    changePicture->setEnabled(editable);
}

void StandardEditablePicture::changePicture_actionPerformed()
{
    const QString path = ImageFileChooser::chooseFile(frame);
    if (!path.isEmpty())
        loadPicture(path);
}

bool StandardEditablePicture::loadPicture(const QString &path)
{
    const std::optional<QImage> image = ImageFileChooser::openImage(path, frame, *this);
    // openImage has already told the user; the current picture and its mark stay as they were.
    if (!image)
        return false;
    // A new object is filled instead of the current one, which the caller of setPicture may still
    // share.
    auto loaded = std::make_shared<GolfPicture>();
    PictureImages::setImage(*loaded, *image, w, h);
    picture = std::move(loaded);
    pictureLoaded = true;
    showFitted(picture.get());
    return true;
}

} // namespace golf

#include "moc_StandardEditablePicture.cpp"
