/*
 * Compares the skin's own GIF reader with Qt's, pixel by pixel, on generated pictures and on the
 * installed skin files. The generated ones go through the GIF encoder first and are shaped to
 * exercise different code sequences. The last test covers the other side of the contract: for an
 * interlaced, cropped, damaged or foreign file the reader must return a null image, so that a
 * caller can turn to the toolkit.
 */
#include "golf/ui/skin/SkinGifReader.h"

#include "GifEncoder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>

#include <gtest/gtest.h>

namespace golf {
namespace {

// The format is named, so Qt does not have to detect it; a failed read gives a null image.
QImage toolkitRead(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    return reader.read();
}

void expectSameImage(const QImage &ours, const QImage &toolkit)
{
    // A failed ASSERT leaves only this helper, so the calling test goes on with its next case. The
    // format is compared as well, because an opaque and an alpha image could hold equal pixels.
    ASSERT_FALSE(ours.isNull());
    ASSERT_EQ(ours.format(), toolkit.format());
    ASSERT_EQ(ours.size(), toolkit.size());
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x)
            ASSERT_EQ(ours.pixel(x, y), toolkit.pixel(x, y)) << x << ", " << y;
}

// 'colours' opaque colours in runs of pseudo-random lengths, so that the codes
// meet single pixels, long runs, the code being defined and a full table.
QImage runs(int width, int height, int colours, quint32 seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    quint32 state = seed;
    int left = 0;
    QRgb colour = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The count is tested before it is lowered, so a value of n gives n + 1 pixels, and
            // runs are 1 to 40 long. They carry on across row ends, as the GIF pixel stream does.
            if (left-- <= 0) {
                state = state * 1664525u + 1013904223u;
                const int index = int((state >> 8) % quint32(colours));
                // Blue is the index itself, so up to 256 indices give distinct colours even where
                // red or green coincide.
                colour = qRgb((index * 37) % 256, (index * 91) % 256, index);
                left = int((state >> 24) % 40);
            }
            image.setPixel(x, y, colour);
        }
    return image;
}

// Colours repeating with a short period ("ababab"): the codes often name the
// code being defined.
QImage cycles(int width, int height, int period)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The index counts through the whole picture, so the cycle does not restart on each
            // row. It must stay at 4 or below, as 5 * 60 would exceed 255; hence no period above
            // 5.
            const int index = (y * width + x) % period;
            image.setPixel(x, y, qRgb(index * 60, 255 - index * 50, 128));
        }
    return image;
}

QByteArray encoded(const QImage &image)
{
    return art::GifEncoder().encode(image);
}

TEST(SkinGifReader, ReadsEncodedPicturesAsTheToolkitDoes)
{
    struct Case
    {
        int width, height, colours;
    };
    const Case cases[] = { { 1, 1, 1 }, { 7, 5, 2 }, { 31, 17, 5 }, { 64, 64, 129 }, { 97, 61, 256 },
        { 400, 300, 256 }, { 1500, 800, 64 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << ", " << c.colours << " colours");
        const QByteArray data
            = encoded(runs(c.width, c.height, c.colours, quint32(c.width * 31 + c.colours)));
        expectSameImage(SkinGifReader::read(data), toolkitRead(data));
    }
    // See-through pixels: one palette entry transparent, which keeps its colour.
    QImage seeThrough = runs(90, 40, 30, 11).convertToFormat(QImage::Format_ARGB32);
    // Every third column gets one clear pixel, at row x % 40. So (3, 3) is transparent, while
    // column 4 has none and (4, 3) stays opaque.
    for (int x = 0; x < seeThrough.width(); x += 3)
        seeThrough.setPixel(x, x % seeThrough.height(), qRgba(0, 0, 0, 0));
    const QByteArray transparent = encoded(seeThrough);
    const QImage withAlpha = SkinGifReader::read(transparent);
    expectSameImage(withAlpha, toolkitRead(transparent));
    EXPECT_EQ(withAlpha.format(), QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(withAlpha.pixel(3, 3)), 0);
    EXPECT_EQ(qAlpha(withAlpha.pixel(4, 3)), 255);
    for (const int period : { 2, 3, 5 }) {
        SCOPED_TRACE(::testing::Message() << "period " << period);
        const QByteArray data = encoded(cycles(300, 20, period));
        expectSameImage(SkinGifReader::read(data), toolkitRead(data));
    }
}

TEST(SkinGifReader, ReadsTheInstalledPicturesAsTheToolkitDoes)
{
    const QDir skin(QStringLiteral(FAIRVALE_SKIN_DIR));
    int read = 0;
    for (const QString &name : skin.entryList({ QStringLiteral("*.gif") })) {
        SCOPED_TRACE(name.toStdString());
        QFile file(skin.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray data = file.readAll();
        const QImage ours = SkinGifReader::read(data);
        // A refused file is skipped here but not forgiven: the count after the loop must equal the
        // number of GIFs in the folder.
        if (ours.isNull())
            continue;
        ++read;
        expectSameImage(ours, toolkitRead(data));
    }
    EXPECT_EQ(read, int(skin.entryList({ QStringLiteral("*.gif") }).size()));
    QFile background(skin.filePath(QStringLiteral("AppBackGround.gif")));
    // This also catches an empty or wrong folder, where both counts above would be 0 and agree.
    ASSERT_TRUE(background.open(QIODevice::ReadOnly));
    EXPECT_EQ(SkinGifReader::read(background.readAll()).size(), QSize(2000, 1500));
}

TEST(SkinGifReader, LeavesOtherFormsAndDamagedDataToTheToolkit)
{
    const QByteArray plain = encoded(runs(40, 30, 16, 7));
    ASSERT_FALSE(SkinGifReader::read(plain).isNull());

    // The image descriptor follows the header (13 bytes) and the palette.
    const int palette = 3 * (2 << (uchar(plain[10]) & 7));
    const int descriptor = 13 + palette;
    ASSERT_EQ(plain[descriptor], char(0x2c));
    QByteArray interlaced = plain;
    // Byte 9 of the descriptor holds the flags, and 0x40 marks interlaced rows. The data still
    // decodes, so Qt reads the file while our reader must decline it.
    interlaced[descriptor + 9] = char(uchar(interlaced[descriptor + 9]) | 0x40);
    EXPECT_FALSE(toolkitRead(interlaced).isNull());
    EXPECT_TRUE(SkinGifReader::read(interlaced).isNull());

    QByteArray narrower = plain;
    // Byte 5 is the low byte of the image width. At 39 the image no longer fills the 40-pixel
    // screen.
    narrower[descriptor + 5] = char(39);
    EXPECT_TRUE(SkinGifReader::read(narrower).isNull());

    EXPECT_TRUE(SkinGifReader::read(plain.left(plain.size() / 2)).isNull());
    // This keeps the ten descriptor bytes and the code size after them, but none of the compressed
    // data.
    EXPECT_TRUE(SkinGifReader::read(plain.left(descriptor + 11)).isNull());
    EXPECT_TRUE(SkinGifReader::read(QByteArray("GIF89a")).isNull());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    runs(8, 8, 3, 1).save(&buffer, "PNG");
    EXPECT_TRUE(SkinGifReader::read(png).isNull());
}

} // namespace
} // namespace golf
