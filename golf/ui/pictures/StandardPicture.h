#pragma once

#include "golf/model/GolfPicture.h"

#include <QImage>
#include <QWidget>

namespace golf {

// A fixed box showing one picture at its own size, centred and framed, on
// a grey ground; without a picture only the ground and the box frame show.
class StandardPicture : public QWidget
{
    Q_OBJECT

public:
    static const QColor GROUND;

    explicit StandardPicture(const QSize &size, QWidget *parent = nullptr);

    // Shows another picture (null for none) and repaints.
    void changeImage(GolfPicturePtr picture);
    const GolfPicturePtr &getImage() const { return image; }

    QSize sizeHint() const override { return size; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    GolfPicturePtr image;
    QImage shown;
    QSize size;
};

} // namespace golf
