#pragma once

#include <QByteArray>
#include <QImage>

namespace golf {

// Reads the form the skin's art is written in: a GIF of one opaque frame over
// the whole picture, rows in order, colours from a palette. It gives the image
// the toolkit's own reader gives for it (RGB32, the same pixels), in memory a
// large picture takes in few pages. Anything else (see-through pixels,
// interlaced rows, a smaller frame, damaged data) gives a null image: the
// caller then reads the file the toolkit's way.
class SkinGifReader
{
public:
    static QImage read(const QByteArray &data);
};

} // namespace golf
