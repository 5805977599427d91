/*
 * Drives the picture widgets as a user would see them: it grabs them into images and checks single
 * pixels, or reaches their child widgets through platform::Children. The plain box is tested
 * first, then the editable picture that combines such a box with a button and loads files, then
 * the file list of the chooser, and last the tabbed pane with its image backgrounds. Pictures come
 * from a helper that makes one-colour images, so an expected pixel follows from the layout alone.
 */
#include "SkinFixture.h"

#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/pictures/ImageFileChooser.h"
#include "golf/ui/pictures/ImageTabbedPaneUI.h"
#include "golf/ui/pictures/ImageTest.h"
#include "golf/ui/pictures/PictureImages.h"
#include "golf/ui/pictures/StandardEditablePicture.h"
#include "golf/ui/pictures/StandardPicture.h"
#include "golf/ui/widgets/StandardButton.h"
#include "tests/golf/ui/dialogs/ErrorBoxChildren.h"
#include "tests/golf/ui/pictures/ImageTestChildren.h"
#include "tests/golf/ui/pictures/StandardEditablePictureChildren.h"

#include <QApplication>
#include <QFile>
#include <QFileSystemModel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace golf;

namespace {

GolfPicturePtr solid(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    auto picture = std::make_shared<GolfPicture>();
    // The limits are the image's own size, so the picture is stored unscaled.
    PictureImages::setImage(*picture, image, width, height);
    return picture;
}

} // namespace

TEST(StandardPicture, EmptyBoxIsGreyInsideItsFrame)
{
    StandardPicture box(QSize(83, 100));
    // A null pointer and a picture without a photo must look the same.
    for (const GolfPicturePtr &picture : { GolfPicturePtr(), std::make_shared<GolfPicture>() }) {
        box.changeImage(picture);
        const QImage shot = box.grab().toImage();
        ASSERT_EQ(shot.size(), QSize(83, 100));
        EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::black));
        EXPECT_EQ(shot.pixelColor(82, 99), QColor(Qt::black));
        // The frame covers the outermost pixels, so in an 83 x 100 box it lies on column 82 and
        // row 99, and the grey ground runs from (1, 1) to (81, 98).
        EXPECT_EQ(shot.pixelColor(82, 50), QColor(Qt::black));
        EXPECT_EQ(shot.pixelColor(1, 1), StandardPicture::GROUND);
        EXPECT_EQ(shot.pixelColor(41, 50), StandardPicture::GROUND);
        EXPECT_EQ(shot.pixelColor(81, 98), StandardPicture::GROUND);
    }
}

TEST(StandardPicture, PictureIsCentredAtItsOwnSizeAndCutByTheBox)
{
    StandardPicture box(QSize(83, 100));
    box.changeImage(solid(41, 50, Qt::red));
    QImage shot = box.grab().toImage();
    // The picture starts at 41 - 20 = 21 and 50 - 25 = 25 and is 41 x 50, so its last pixel is
    // (61, 74). The frame takes the columns next to it, 20 and 62.
    EXPECT_EQ(shot.pixelColor(21, 25), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(61, 74), QColor(Qt::red));
    EXPECT_EQ(shot.pixelColor(20, 25), QColor(Qt::black)) << "frame just outside the picture";
    EXPECT_EQ(shot.pixelColor(62, 74), QColor(Qt::black));
    EXPECT_EQ(shot.pixelColor(10, 10), StandardPicture::GROUND);

    box.changeImage(solid(120, 140, Qt::blue));
    shot = box.grab().toImage();
    // The picture is larger than the box and starts at (-19, -20), so its own frame falls outside
    // and blue reaches right up to the box frame.
    EXPECT_EQ(shot.pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(shot.pixelColor(81, 98), QColor(Qt::blue));
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::black)) << "the box frame is drawn over the picture";
}

TEST(StandardEditablePicture, LaysOutTheBoxAndButtonAndShowsAFittedCopy)
{
    const GolfPicturePtr given = solid(300, 150, Qt::green);
    const auto pixels = given->getPhoto();
    StandardEditablePicture editable(nullptr, given, 150, 205);
    // A margin of 5 surrounds both children: 5 + 150 + 5 = 160 across and 5 + 205 + 25 + 5 = 240
    // down, with the button directly below the box.
    EXPECT_EQ(editable.size(), QSize(160, 240));
    EXPECT_EQ(platform::Children<golf::StandardEditablePicture>::getPicturePanel(editable)->geometry(),
        QRect(5, 5, 150, 205));
    EXPECT_EQ(platform::Children<StandardEditablePicture>::getChangePicture(editable)->geometry(),
        QRect(5, 210, 150, 25));
    EXPECT_EQ(platform::Children<StandardEditablePicture>::getChangePicture(editable)->text(),
        QStringLiteral("Change Image"));
    ASSERT_NE(
        platform::Children<golf::StandardEditablePicture>::getPicturePanel(editable)->getImage(), nullptr);
    // The panel holds a scaled copy: 300 x 150 halves to 150 x 75 to fit the width, while the
    // editable picture still returns the very object it was given.
    EXPECT_EQ(
        platform::Children<golf::StandardEditablePicture>::getPicturePanel(editable)->getImage()->getWidth(),
        150);
    EXPECT_EQ(
        platform::Children<golf::StandardEditablePicture>::getPicturePanel(editable)->getImage()->getHeight(),
        75);
    EXPECT_EQ(editable.getPicture(), given);
    EXPECT_EQ(given->getWidth(), 300) << "showing a picture leaves it as it was";
    EXPECT_EQ(given->getPhoto(), pixels);
    // Being given a picture does not count as loading one; the flag turns true only after a
    // successful loadPicture below.
    EXPECT_FALSE(editable.isPictureLoaded());
}

TEST(StandardEditablePicture, ShowingNoPictureOrAnEmptyOneKeepsItAsGiven)
{
    StandardEditablePicture editable(nullptr, nullptr, 400, 100);
    EXPECT_EQ(editable.getPicture(), nullptr);
    // The panel gets no image at all here, so nothing is scaled or stored for a missing picture,
    // nor for an empty one further down.
    EXPECT_EQ(
        platform::Children<golf::StandardEditablePicture>::getPicturePanel(editable)->getImage(), nullptr);

    const auto empty = std::make_shared<GolfPicture>();
    editable.setPicture(empty);
    EXPECT_EQ(editable.getPicture(), empty);
    EXPECT_FALSE(empty->hasPhoto()) << "an empty picture must not become a black one";
    EXPECT_EQ(empty->getWidth(), 0);
    EXPECT_EQ(
        platform::Children<golf::StandardEditablePicture>::getPicturePanel(editable)->getImage(), nullptr);

    editable.setEditable(false);
    EXPECT_FALSE(platform::Children<StandardEditablePicture>::getChangePicture(editable)->isEnabled());
    editable.setEditable(true);
    EXPECT_TRUE(platform::Children<StandardEditablePicture>::getChangePicture(editable)->isEnabled());
}

TEST(StandardEditablePicture, UnreadableFileGivesFileErrorAndKeepsThePicture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString notImage = dir.filePath(QStringLiteral("notes.gif"));
    {
        // The inner block closes the file, which flushes its bytes to disk before anything tries
        // to load it.
        QFile file(notImage);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a picture at all");
    }
    const QString huge = dir.filePath(QStringLiteral("huge.gif"));
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // This GIF is well formed but claims 60,000 x 60,000 pixels, so it takes the too-large
        // path, whereas the text file takes the unreadable one. Both must end in the same message.
        file.write(QByteArray::fromHex("474946383961"
                                       "60ea60ea"
                                       "800000"
                                       "ff0000000000"
                                       "2c0000000060ea60ea00"
                                       "0202440100"
                                       "3b"));
    }
    QImage jpegImage(100, 80, QImage::Format_RGB32);
    jpegImage.fill(QColor(0, 0, 255));
    const QString jpeg = dir.filePath(QStringLiteral("photo.JPG"));
    ASSERT_TRUE(jpegImage.save(jpeg, "JPG"));

    const GolfPicturePtr original = solid(20, 10, Qt::red);
    StandardEditablePicture editable(nullptr, original, 50, 50);
    // The shared pixel array is kept to compare pointers later: a failed load must leave the very
    // same array in place, not an equal copy.
    const auto pixelsBefore = editable.getPicture()->getPhoto();

    for (const QString &path : { notImage, huge }) {
        QString shown;
        // loadPicture does not return while the error box is open, so the box has to be answered
        // from inside its own event loop. The zero timer is set beforehand and fires once that
        // loop runs; it notes the title and message and then presses OK. If some other window were
        // active, the text would stay empty and the comparison below would fail.
        QTimer::singleShot(0, [&shown] {
            if (auto *box = qobject_cast<ErrorBox *>(QApplication::activeModalWidget())) {
                shown = box->windowTitle() + QLatin1Char('|')
                    + platform::Children<ErrorBox>::getErrorMessageArea(*box)->toPlainText();
                box->okButton_actionPerformed();
            }
        });
        EXPECT_FALSE(editable.loadPicture(path));
        EXPECT_EQ(shown, QStringLiteral("File Error|This file cannot be opened")) << path.toStdString();
        EXPECT_EQ(editable.getPicture()->getPhoto(), pixelsBefore);
        EXPECT_EQ(editable.getPicture()->getWidth(), 20);
    }

    EXPECT_FALSE(editable.isPictureLoaded());
    EXPECT_EQ(editable.getPicture(), original);

    // The same widget must still accept a good file after two failures.
    EXPECT_TRUE(editable.loadPicture(jpeg));
    EXPECT_TRUE(editable.isPictureLoaded());
    ASSERT_NE(editable.getPicture(), original) << "the loaded image is a picture of its own";
    EXPECT_EQ(original->getWidth(), 20);
    EXPECT_EQ(original->getPhoto(), pixelsBefore);
    // The file is 100 x 80 and the limits are 50 x 50, so the loaded picture itself is stored at
    // 50 x 40. The original object is not written to and keeps its 20 x 10 pixels.
    EXPECT_EQ(editable.getPicture()->getWidth(), 50);
    EXPECT_EQ(editable.getPicture()->getHeight(), 40);
    ASSERT_NE(
        platform::Children<golf::StandardEditablePicture>::getPicturePanel(editable)->getImage(), nullptr);
    EXPECT_EQ(
        platform::Children<golf::StandardEditablePicture>::getPicturePanel(editable)->getImage()->getWidth(),
        50);
}

TEST(ImageFileChooser, ListsFoldersAndGifAndJpegFilesOnly)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The files are left empty, so the proxy can decide by name only; "scan.jpeg" is left out
    // because just .gif and .jpg count.
    for (const char *name : { "trophy.gif", "PHOTO.JPG", "logo.png", "notes.txt", "scan.jpeg" }) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("album")));

    QFileSystemModel files;
    // The model reads folders in the background, so the spy must exist before setRootPath starts
    // the reading, and the rows may be counted only after the signal has arrived.
    QSignalSpy loaded(&files, &QFileSystemModel::directoryLoaded);
    const QModelIndex folder = files.setRootPath(dir.path());
    ImageFileProxy proxy;
    proxy.setSourceModel(&files);
    ASSERT_TRUE(loaded.wait(10000));

    QStringList listed;
    // Rows are counted below the folder's own index, mapped into the proxy, since the model's top
    // level is not this folder.
    const QModelIndex shown = proxy.mapFromSource(folder);
    for (int row = 0; row < proxy.rowCount(shown); ++row)
        listed << proxy.index(row, 0, shown).data().toString();
    // Sorting makes the result independent of the model's order. The comparison is case-sensitive,
    // which puts "PHOTO.JPG" before "album".
    listed.sort();
    EXPECT_EQ(listed,
        (QStringList { QStringLiteral("PHOTO.JPG"), QStringLiteral("album"), QStringLiteral("trophy.gif") }));
}

TEST(ImageTabbedPaneUI, TheSelectedTabStandsTallerWithYellowText)
{
    const QImage none;
    ImageTest tabs(none, none, none);
    tabs.addTab(new QWidget, QStringLiteral("Players"));
    tabs.addTab(new QWidget, QStringLiteral("Statistics"));
    tabs.resize(300, 200);
    tabs.show();
    ImageTabbedPaneUI &bar = *platform::Children<ImageTest>::getTabLook(tabs);
    // Above a lower tab the bar's plain window colour shows through, so this is what the pixel
    // near the top of an unselected tab must match.
    const QColor beside = bar.palette().color(QPalette::Window);
    // Each tab is selected once, so both are seen in the tall and in the low state.
    for (int current : { 0, 1 }) {
        tabs.setCurrentIndex(current);
        const QImage shot = bar.grab().toImage();
        for (int i = 0; i < 2; ++i) {
            const QRect tab = bar.tabRect(i);
            EXPECT_EQ(golf::testing::shows(shot.copy(tab), QColor(255, 255, 0), 60), i == current)
                << current << i;
            // The others start three pixels lower.
            EXPECT_EQ(shot.pixelColor(tab.center().x(), tab.top() + 1) != beside, i == current)
                << current << i;
        }
    }
}

TEST(ImageTest, TilesThePaneImageAndKeepsTheTabImages)
{
    QImage pane(4, 4, QImage::Format_RGB32);
    pane.fill(QColor(10, 120, 40));
    QImage tab(8, 8, QImage::Format_RGB32);
    tab.fill(Qt::yellow);
    ImageTest tabs(tab, tab, pane);
    tabs.addTab(new QWidget, QStringLiteral("Players"));
    tabs.addTab(new QWidget, QStringLiteral("Statistics"));
    tabs.resize(300, 200);
    tabs.show();
    EXPECT_EQ(tabs.getPaneBackground(), pane);
    EXPECT_EQ(tabs.getTabBackground(), tab);
    const QImage shot = tabs.grab().toImage();
    // The pane image is only 4 x 4, so finding its colour at (290, 10) and (150, 120) means it was
    // repeated over the widget, including the strip next to the tabs.
    EXPECT_EQ(shot.pixelColor(290, 10), QColor(10, 120, 40)) << "beside the tabs";
    EXPECT_EQ(shot.pixelColor(150, 120), QColor(10, 120, 40)) << "inside the pane";

    QImage other(2, 2, QImage::Format_RGB32);
    other.fill(Qt::white);
    tabs.setPaneBackground(other);
    // The first image is for ordinary tabs and the second for the highlighted one; two different
    // images here would reveal a swap.
    tabs.setTabBackground(other, tab);
    EXPECT_EQ(tabs.getPaneBackground(), other);
    EXPECT_EQ(tabs.getTabBackground(), other);
    EXPECT_EQ(tabs.getTabHighBackground(), tab);
    // A new grab must show the new image, so the setter may not leave an old background behind.
    EXPECT_EQ(tabs.grab().toImage().pixelColor(290, 10), QColor(Qt::white));
}
