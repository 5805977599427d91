/*
 * Checks which file names the image rules accept, what loading a file yields, and where a picture
 * sits inside its box. The loading test puts small GIF and JPEG files into a temporary folder and
 * compares the outcome of each with the one expected, along with the image size or a null image.
 * The placing test works on sizes alone and needs no files.
 */
#include "golf/ui/pictures/ImageFileRules.h"
#include "TestFiles.h"
#include "golf/ui/pictures/PictureBoxRules.h"

#include <QByteArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace golf;

namespace {

// A 1 x 1 GIF of one red pixel.
const QByteArray redPixelGif = QByteArray::fromHex("474946383961"
                                                   "01000100"
                                                   "800000"
                                                   "ff0000000000"
                                                   "2c000000000100010000"
                                                   "0202440100"
                                                   "3b");

// A GIF whose screen and only image claim 60,000 x 60,000 pixels.
QByteArray hugeGif()
{
    // Sizes in a GIF are 16-bit numbers with the low byte first, so 60 ea is 0xea60, or 60,000.
    // The whole file is only 35 bytes long, so it can be refused as too large only by the size it
    // claims.
    return QByteArray::fromHex("4749463839"
                               "6160ea60ea800000ff0000000000"
                               "2c0000000060ea60ea00"
                               "02024401003b");
}

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    // A fatal ASSERT needs a function returning void, so this is an EXPECT and the path is
    // returned even after a failed write.
    EXPECT_TRUE(testsupport::writeFile(path, bytes)) << path.toStdString();
    return path;
}

} // namespace

TEST(ImageFileRules, ChooserOffersGifAndJpegInAnyLetterCase)
{
    struct Case
    {
        const char *name;
        bool accepted;
    };
    // Only the last extension counts, and it needs a dot before it: "archive.gif.zip" and a bare
    // "gif" are both refused.
    const Case cases[] = {
        { "trophy.gif", true },
        { "PHOTO.JPG", true },
        { "Logo.Gif", true },
        { "photo.png", false },
        { "photo.jpeg", false },
        { "gif", false },
        { "archive.gif.zip", false },
        { "noextension", false },
    };
    for (const Case &c : cases)
        EXPECT_EQ(ImageFileRules::accepts(QString::fromLatin1(c.name)), c.accepted) << c.name;
    EXPECT_EQ(ImageFileRules::description(), QStringLiteral("Image Files"));
}

TEST(ImageFileRules, ReadsGifAndJpegAndRefusesWhatIsNoUsableImage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    QImage blue(40, 30, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    const QString jpeg = dir.filePath(QStringLiteral("photo.JPG"));
    ASSERT_TRUE(blue.save(jpeg, "JPG"));

    struct Case
    {
        const char *what;
        QString path;
        ImageFileRules::Outcome outcome;
        QSize size;
    };
    // The files are written while this table is being built, so they exist before the loop loads
    // them. The cut GIF keeps 12 bytes, one fewer than the signature (6) and screen descriptor (7)
    // take.
    const Case cases[] = {
        { "a GIF", writeFile(dir, QStringLiteral("red.gif"), redPixelGif), ImageFileRules::Outcome::Loaded,
            { 1, 1 } },
        { "a JPEG", jpeg, ImageFileRules::Outcome::Loaded, { 40, 30 } },
        { "text named .gif", writeFile(dir, QStringLiteral("notes.gif"), "just some words\n"),
            ImageFileRules::Outcome::Unreadable, {} },
        { "an empty file", writeFile(dir, QStringLiteral("empty.jpg"), QByteArray()),
            ImageFileRules::Outcome::Unreadable, {} },
        { "a cut-off GIF", writeFile(dir, QStringLiteral("cut.gif"), redPixelGif.left(12)),
            ImageFileRules::Outcome::Unreadable, {} },
        { "a GIF claiming 60,000 x 60,000", writeFile(dir, QStringLiteral("huge.gif"), hugeGif()),
            ImageFileRules::Outcome::TooLarge, {} },
        { "a missing file", dir.filePath(QStringLiteral("missing.gif")), ImageFileRules::Outcome::Unreadable,
            {} },
    };
    for (const Case &c : cases) {
        const auto loaded = ImageFileRules::load(c.path);
        EXPECT_EQ(loaded.outcome, c.outcome) << c.what;
        // JPEG is lossy, so the table compares sizes only; an exact colour is checked below, on
        // the GIF.
        if (c.outcome == ImageFileRules::Outcome::Loaded)
            EXPECT_EQ(loaded.image.size(), c.size) << c.what;
        else
            EXPECT_TRUE(loaded.image.isNull()) << c.what;
    }
    EXPECT_EQ(
        ImageFileRules::load(dir.filePath(QStringLiteral("red.gif"))).image.pixel(0, 0), qRgb(255, 0, 0));
}

TEST(PictureBoxRules, ImagesAreCentredByIntegerHalvesAndCutByTheBox)
{
    struct Case
    {
        QSize box;
        QSize image;
        QRect placed;
    };
    // Box and image are halved separately, then subtracted: 83 / 2 - 120 / 2 = 41 - 60 = -19,
    // where halving the difference would give -18. Likewise 200 / 2 - 1 / 2 is 100, not 99.
    const Case cases[] = {
        { { 83, 100 }, { 41, 50 }, { 21, 25, 41, 50 } },
        { { 83, 100 }, { 83, 100 }, { 0, 0, 83, 100 } },
        { { 83, 100 }, { 120, 140 }, { -19, -20, 120, 140 } },
        { { 200, 100 }, { 1, 1 }, { 100, 50, 1, 1 } },
    };
    for (const Case &c : cases) {
        EXPECT_EQ(PictureBoxRules::imageRect(c.box, c.image), c.placed);
        // The frame starts one pixel further left and up but keeps the right and bottom edges, so
        // it is one larger each way: 41 x 50 at (21, 25) gets 42 x 51 at (20, 24). A one-pixel
        // outline of that rectangle runs just outside the image.
        EXPECT_EQ(PictureBoxRules::imageFrame(c.box, c.image), c.placed.adjusted(-1, -1, 0, 0));
    }
    EXPECT_EQ(PictureBoxRules::boxFrame({ 83, 100 }), QRect(0, 0, 82, 99));
}
