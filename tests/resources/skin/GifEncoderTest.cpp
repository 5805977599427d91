#include "GifEncoder.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QHashFunctions>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cstdlib>

using golf::art::GifEncoder;

namespace {

QImage decode(const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "gif");
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// An image of exactly 'colours' opaque colours scattered by a fixed pseudo-random sequence, so the
// compressor meets short and long runs and, on larger images, a full code table.
QImage scattered(int w, int h, int colours, quint32 seed)
{
    QImage image(w, h, QImage::Format_ARGB32);
    quint32 state = seed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            state = state * 1664525u + 1013904223u;
            const int run = int((state >> 28) & 3); // repeat neighbours now and then
            const int index = run == 0 && x > 0 ? -1 : int((state >> 8) % quint32(colours));
            if (index < 0)
                image.setPixel(x, y, image.pixel(x - 1, y));
            else
                image.setPixel(x, y, qRgb((index * 37) % 256, (index * 91) % 256, index));
        }
    // Make sure every colour occurs at least once.
    for (int i = 0; i < colours && i < w * h; ++i)
        image.setPixel(i % w, i / w, qRgb((i * 37) % 256, (i * 91) % 256, i));
    return image;
}

int maxChannelError(const QImage &a, const QImage &b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({ worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                std::abs(qBlue(p) - qBlue(q)) });
        }
    return worst;
}

} // namespace

TEST(GifEncoder, PaletteImagesComeBackPixelForPixel)
{
    struct Case
    {
        int w, h, colours;
    };
    // Colour counts at the edges of the table depths; sizes from one pixel to several code-table resets.
    const Case cases[] = { { 1, 1, 1 }, { 7, 5, 2 }, { 9, 9, 3 }, { 16, 16, 4 }, { 31, 17, 5 },
        { 40, 30, 16 }, { 40, 30, 17 }, { 64, 64, 129 }, { 53, 48, 255 }, { 97, 61, 256 }, { 400, 300, 256 },
        { 300, 200, 7 } };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << ", " << c.colours << " colours");
        const QImage original = scattered(c.w, c.h, c.colours, quint32(c.w * 7919 + c.colours));
        const QByteArray data = GifEncoder().encode(original);
        ASSERT_TRUE(data.startsWith("GIF89a"));
        const QImage back = decode(data);
        ASSERT_EQ(back.size(), original.size());
        EXPECT_EQ(maxChannelError(back, original), 0);
        for (int y = 0; y < back.height(); ++y)
            for (int x = 0; x < back.width(); ++x)
                ASSERT_EQ(qAlpha(back.pixel(x, y)), 255);
    }
}

TEST(GifEncoder, TransparencyIsKeptAndEdgesBlendOverTheMatte)
{
    QImage original(20, 10, QImage::Format_ARGB32);
    original.fill(Qt::transparent);
    for (int x = 5; x < 15; ++x)
        for (int y = 2; y < 8; ++y)
            original.setPixel(x, y, qRgb(0, 50, 0));
    original.setPixel(4, 5, qRgba(200, 0, 0, 200)); // mostly opaque edge: blended over the matte
    original.setPixel(15, 5, qRgba(0, 0, 255, 100)); // mostly clear: transparent

    const QImage back = decode(GifEncoder(QColor(255, 255, 255)).encode(original));
    ASSERT_EQ(back.size(), original.size());
    EXPECT_TRUE(back.hasAlphaChannel());
    EXPECT_EQ(qAlpha(back.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(back.pixel(15, 5)), 0);
    EXPECT_EQ(qAlpha(back.pixel(19, 9)), 0);
    EXPECT_EQ(back.pixel(10, 5), qRgb(0, 50, 0));
    const QRgb edge = back.pixel(4, 5);
    EXPECT_EQ(qAlpha(edge), 255);
    EXPECT_EQ(qRed(edge), (200 * 200 + 255 * 55 + 127) / 255);
    EXPECT_EQ(qGreen(edge), (255 * 55 + 127) / 255);

    QImage clear(9, 4, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    const QImage clearBack = decode(GifEncoder().encode(clear));
    ASSERT_EQ(clearBack.size(), clear.size());
    for (int y = 0; y < clearBack.height(); ++y)
        for (int x = 0; x < clearBack.width(); ++x)
            EXPECT_EQ(qAlpha(clearBack.pixel(x, y)), 0);
}

TEST(GifEncoder, ManyColoursAreReducedToANearPalette)
{
    // A smooth two-way gradient: thousands of colours, written with at most 256.
    QImage original(256, 128, QImage::Format_ARGB32);
    for (int y = 0; y < original.height(); ++y)
        for (int x = 0; x < original.width(); ++x)
            original.setPixel(x, y, qRgb(x, 2 * y, (x + 2 * y) / 2));
    const QByteArray data = GifEncoder().encode(original);
    EXPECT_EQ(quint8(data.at(10)) & 0x87, 0x87); // a full 256-entry global table
    const QImage back = decode(data);
    ASSERT_EQ(back.size(), original.size());
    EXPECT_LE(maxChannelError(back, original), 24);
}

TEST(GifEncoder, TheSameImageGivesTheSameBytesWhateverTheHashOrder)
{
    // The staged skin and the pictures painted from it are compared byte for byte between builds,
    // so the reduced palette must not follow the order of a hash seeded per process.
    QImage original(64, 40, QImage::Format_ARGB32);
    for (int y = 0; y < original.height(); ++y)
        for (int x = 0; x < original.width(); ++x)
            original.setPixel(x, y, qRgb(x * 4, (x + y) % 7 * 30, y * 6));
    QList<QByteArray> written;
    QHashSeed::setDeterministicGlobalSeed();
    written.append(GifEncoder().encode(original));
    for (int run = 0; run < 2; ++run) {
        QHashSeed::resetRandomGlobalSeed();
        written.append(GifEncoder().encode(original));
    }
    EXPECT_EQ(written[0], written[1]);
    EXPECT_EQ(written[0], written[2]);
}

TEST(GifEncoder, WritesAFileQtReadsAsGif)
{
    const QString path = QDir::temp().filePath(QStringLiteral("fv_gif_encoder_test.gif"));
    const QImage original = scattered(33, 21, 12, 5);
    ASSERT_TRUE(GifEncoder().write(original, path));
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), QByteArray("gif"));
    const QImage back = reader.read().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(maxChannelError(back, original), 0);
    QFile::remove(path);
}
