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
    changePicture->setBounds(5, h + 5, w, StandardButton::HEIGHT);
    setSize(w + 10, h + 35);
    setPicture(std::move(picture));
    connect(changePicture, &QAbstractButton::clicked, this,
        &StandardEditablePicture::changePicture_actionPerformed);
}

void StandardEditablePicture::setPicture(GolfPicturePtr newPicture)
{
    picture = newPicture ? std::move(newPicture) : std::make_shared<GolfPicture>();
    const QImage image = PictureImages::getImage(*picture);
    if (image.isNull()) {
        // A picture without image becomes an empty one of the box's size.
        QImage empty(w, h, QImage::Format_RGB32);
        empty.fill(Qt::black);
        PictureImages::setImage(*picture, empty, w, h);
    } else {
        PictureImages::setImage(*picture, image, w, h);
    }
    picturePanel->changeImage(picture);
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
    if (!image)
        return false;
    if (!picture)
        picture = std::make_shared<GolfPicture>();
    PictureImages::setImage(*picture, *image, w, h);
    picturePanel->changeImage(picture);
    return true;
}

} // namespace golf
