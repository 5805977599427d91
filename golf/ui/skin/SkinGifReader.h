#pragma once

#include <QByteArray>
#include <QImage>

namespace golf {

// Reads the form the skin's art is written in: a GIF whose first frame covers
// the whole picture, rows in order, colours from a palette, perhaps one of
// them transparent. It gives the image the toolkit's own reader gives for it
// (RGB32, or ARGB32 with a transparent colour; the same pixels), in memory a
// large picture takes in few pages. Anything else (interlaced rows, a smaller
// frame, damaged data) gives a null image: the caller then reads the file the
// toolkit's way.
class SkinGifReader
{
public:
    static QImage read(const QByteArray &data);
};

} // namespace golf
