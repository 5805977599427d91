#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

namespace golf::art {

// Writes an image as a GIF89a file: one frame, a global palette of at most 256 colours and, when
// the image has see-through pixels, one transparent palette entry. A pixel less than half opaque
// becomes transparent; a partly opaque edge pixel is blended over the matte colour first, so
// antialiased edges suit the background the image is shown on.
class GifEncoder
{
public:
    explicit GifEncoder(QColor matte = Qt::white);

    QByteArray encode(const QImage &image) const;
    bool write(const QImage &image, const QString &path) const;

private:
    QColor m_matte;
};

} // namespace golf::art
