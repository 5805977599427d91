/*
 * Checks the image files of one folder against a table of names and sizes, then measures their
 * pixels for what a screen needs: states that can be told apart, readable text and clear corners.
 * The table and the facility name parts feed allFiles(), which two inventory tests compare with
 * the folder, one in each direction. The pixel tests go through load(), which brings pictures to
 * one 32-bit format so that colour and alpha compare directly, and the legibility tests pass
 * meanColour() results to contrast(). The tests only read the files and do not depend on each
 * other's order.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

struct Expected
{
    // Borrowed, not owned: it points at a literal for the table's rows and into the static list of
    // allFiles() for the facility rows.
    const char *name;
    int w, h;
};

// Every file of the skin with the size its screens show it at.
// clang-format off
const Expected skinFiles[] = {
    {"button70normal.gif", 70, 25}, {"buttonclicked.gif", 70, 25}, {"buttonmouseover.gif", 70, 25},
    {"buttongreyed.gif", 70, 25},
    {"diaryleftnormal.gif", 35, 13}, {"diaryleftover.gif", 35, 13}, {"diaryleftclicked.gif", 35, 13},
    {"diaryrightnormal.gif", 35, 13}, {"diaryrightover.gif", 35, 13}, {"diaryrightclicked.gif", 35, 13},
    {"diaryrightgreyed.gif", 35, 13},
    {"edit.gif", 18, 18}, {"trash.gif", 18, 18}, {"view.gif", 18, 18},
    {"editgrey.gif", 18, 18}, {"trashgrey.gif", 18, 18}, {"viewgrey.gif", 18, 18},
    {"defselected.gif", 20, 20}, {"defnotselected.gif", 20, 20}, {"defover.gif", 20, 20},
    {"coursedb.gif", 20, 20}, {"coursepc.gif", 20, 20},
    {"eagle.gif", 31, 17}, {"birdie.gif", 31, 17}, {"par.gif", 31, 17}, {"bogey.gif", 31, 17},
    {"dbogey.gif", 31, 17}, {"other.gif", 31, 17},
    {"unknown.gif", 83, 100}, {"defaulttrophy.gif", 83, 100}, {"defaultsponsor.gif", 240, 80},
    {"practicecardcal.gif", 83, 100}, {"praccardimg.gif", 83, 100},
    {"facilbuttonssmallbar.gif", 22, 16}, {"facilbuttonssmallfood.gif", 22, 16},
    {"facilbuttonssmallchange.gif", 22, 16},
    {"AppIcon.gif", 32, 32}, {"ApplicationBanner.jpg", 1432, 71}, {"AppBackGround.gif", 2000, 1500},
    {"cornerimage.gif", 279, 200}, {"QuilloBannerSmall.jpg", 1000, 41}, {"GraphBackground.gif", 1000, 700},
    {"PanelBackground.gif", 1000, 800}, {"panelheaderbackground.gif", 1000, 20},
    {"QuilloBannerPrint.jpg", 644, 34}, {"MainBackground.gif", 800, 600},
    {"PlayerOpenIconLarge.gif", 120, 24}, {"calendarbackground.gif", 64, 64},
    {"calendarBasic.gif", 30, 20}, {"calendarSelected.gif", 30, 20}, {"calendarHasEntries.gif", 30, 20},
    {"diarycompetition.gif", 24, 24}, {"diarycard.gif", 24, 24}, {"ErrorImage.gif", 32, 32},
    // The navigation tree's node icons.
    {"PlayerClosedIcon.gif", 16, 16}, {"PlayerOpenIcon.gif", 16, 16}, {"CardClosedIcon.gif", 16, 16},
    {"CardOpenIcon.gif", 16, 16}, {"CardsClosedIcon.gif", 16, 16}, {"CardsOpenIcon.gif", 16, 16},
    {"CompetitionClosedIcon.gif", 16, 16}, {"CompetitionOpenIcon.gif", 16, 16},
    {"CompetitionListClosedIcon.gif", 16, 16}, {"CompetitionListOpenIcon.gif", 16, 16},
    {"PlayersClosedIcon.gif", 16, 16}, {"PlayersOpenIcon.gif", 16, 16}, {"CourseClosedIcon.gif", 16, 16},
    {"CourseOpenIcon.gif", 16, 16},
};
// clang-format on

const char *const facilityStems[] = { "club", "shop", "range", "prac", "green", "cart", "pro" };
// Complete endings, extension included, joined straight to "facil" and a stem: "club" gives
// facilclub.gif for the first and facilclubblank.gif for the second.
const char *const facilityStates[] = { ".gif", "blank.gif", "selectedover.gif", "selected.gif", "over.gif" };
const char *const scoreMarkers[]
    = { "eagle.gif", "birdie.gif", "par.gif", "bogey.gif", "dbogey.gif", "other.gif" };

// The folder is a build-time macro and has to expand to a string literal, because QStringLiteral
// accepts nothing else.
QString skinPath(const QString &name)
{
    return QDir(QStringLiteral(FAIRVALE_SKIN_DIR)).filePath(name);
}

// A file that is absent or can't be decoded gives a null image rather than an error, so callers
// check isNull() or the size before they read pixels.
QImage load(const QString &name)
{
    return QImageReader(skinPath(name)).read().convertToFormat(QImage::Format_ARGB32);
}

// The facility rows are generated: 7 stems times 5 states add 35 entries to the 68 of the table.
QList<Expected> allFiles()
{
    QList<Expected> files(std::begin(skinFiles), std::end(skinFiles));
    // Static because the returned entries hold bare pointers into these byte arrays, which must
    // outlive the call. Each call clears the list, so a result may be used only until the next
    // call.
    static QList<QByteArray> names;
    names.clear();
    for (const char *stem : facilityStems)
        for (const char *state : facilityStates)
            names << QByteArray("facil") + stem + state;
    // Pointers are taken in a second pass, once the list of names is complete and no longer
    // changes.
    for (const QByteArray &n : names)
        files.append({ n.constData(), 53, 48 });
    return files;
}

// Relative luminance as WCAG defines it, from 0 for black to 1 for white. Each channel is made
// linear before weighting, so mid gray 128 gives about 0.216, not 0.5. Alpha is ignored.
double luminance(QRgb c)
{
    auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The mean colour of a rectangle of an image.
QRgb meanColour(const QImage &image, const QRect &r)
{
    // The rectangle must be non-empty and lie inside the image, since the sums are divided by the
    // pixel count and pixel() needs valid coordinates.
    double sum[3] = { 0, 0, 0 };
    int n = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence <= in both loops.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            sum[0] += qRed(p);
            sum[1] += qGreen(p);
            sum[2] += qBlue(p);
            ++n;
        }
    return qRgb(int(sum[0] / n), int(sum[1] / n), int(sum[2] / n));
}

} // namespace

TEST(SkinFiles, EveryFileIsThereInItsFormatAndSize)
{
    const QList<Expected> files = allFiles();
    // 68 listed files plus 35 facility faces. A file added to or removed from the table needs this
    // total changed too.
    EXPECT_EQ(files.size(), 103);
    for (const Expected &e : files) {
        SCOPED_TRACE(e.name);
        const QString name = QString::fromLatin1(e.name);
        QImageReader reader(skinPath(name));
        // Qt reports the format as "jpeg", whatever the shorter file extension says.
        const QByteArray expectedFormat = name.endsWith(QLatin1String(".jpg")) ? "jpeg" : "gif";
        EXPECT_EQ(reader.format(), expectedFormat);
        const QImage image = reader.read();
        // An unreadable file ends the test here, while a wrong format or size is recorded and the
        // loop goes on to the next file.
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.width(), e.w);
        EXPECT_EQ(image.height(), e.h);
    }
}

// The reverse of the test above: a stray file fails here, an absent one there. An empty or absent
// folder passes this test alone.
TEST(SkinFiles, TheFolderHoldsNothingElse)
{
    QSet<QString> expected;
    for (const Expected &e : allFiles())
        expected.insert(QString::fromLatin1(e.name));
    // QDir::Files leaves out subfolders, and hidden files are not listed without QDir::Hidden. The
    // lookup below is case-sensitive, so a name differing only in case counts as a stray.
    const QStringList present = QDir(QStringLiteral(FAIRVALE_SKIN_DIR)).entryList(QDir::Files);
    for (const QString &name : present)
        EXPECT_TRUE(expected.contains(name)) << name.toStdString();
}

TEST(SkinFiles, EachFacilityStateLooksDifferent)
{
    for (const char *stem : facilityStems) {
        QList<QImage> faces;
        for (const char *state : facilityStates)
            faces << load(QStringLiteral("facil%1%2").arg(QLatin1String(stem), QLatin1String(state)));
        // Each unordered pair once: five states make ten comparisons per stem.
        for (int i = 0; i < faces.size(); ++i)
            for (int j = i + 1; j < faces.size(); ++j) {
                SCOPED_TRACE(
                    testing::Message() << stem << ": " << facilityStates[i] << " / " << facilityStates[j]);
                ASSERT_EQ(faces[i].size(), faces[j].size());
                int differing = 0;
                for (int y = 0; y < faces[i].height(); ++y)
                    for (int x = 0; x < faces[i].width(); ++x) {
                        const QRgb a = faces[i].pixel(x, y), b = faces[j].pixel(x, y);
                        const int d = std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                            + std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
                        // The four channel differences are summed, so a shift of 16 in red, green
                        // and blue (48) is still taken as unchanged and 17 in each (51) counts. On
                        // a 53 by 48 face more than 254 such pixels are needed.
                        differing += d > 48 ? 1 : 0;
                    }
                // At least a tenth of the button changes visibly between any two states.
                EXPECT_GT(differing, faces[i].width() * faces[i].height() / 10);
            }
    }
}

TEST(SkinFiles, ScoreMarkersDifferInLightnessAndLeaveTheNumberClear)
{
    // Filled in the order of scoreMarkers, one value per marker, so an index below names the same
    // marker in both.
    QList<double> lightness;
    for (const char *name : scoreMarkers) {
        SCOPED_TRACE(name);
        const QImage marker = load(QString::fromLatin1(name));
        ASSERT_EQ(marker.size(), QSize(31, 17));
        double sum = 0;
        int opaque = 0;
        for (int y = 0; y < marker.height(); ++y)
            for (int x = 0; x < marker.width(); ++x) {
                const QRgb p = marker.pixel(x, y);
                // Fully transparent pixels still carry a colour value, which would pull the mean
                // away from the painted part.
                if (qAlpha(p) == 0)
                    continue;
                // Weighted on the raw 0 to 255 channel values, without the linear step of
                // luminance(); the gap of 15 required below is on this scale.
                sum += 0.2126 * qRed(p) + 0.7152 * qGreen(p) + 0.0722 * qBlue(p);
                ++opaque;
            }
        // Guards the division that follows and keeps a handful of pixels from standing for a whole
        // marker.
        ASSERT_GT(opaque, 10);
        lightness << sum / opaque;
        // The cell's number is drawn under the marker: the middle stays see-through.
        for (int y = 5; y <= 12; ++y)
            for (int x = 9; x <= 21; ++x)
                ASSERT_EQ(qAlpha(marker.pixel(x, y)), 0) << "at " << x << ", " << y;
    }
    // All 15 pairs are compared, not just neighbours, because the markers need not be in order of
    // lightness.
    for (int i = 0; i < lightness.size(); ++i)
        for (int j = i + 1; j < lightness.size(); ++j)
            EXPECT_GT(std::abs(lightness[i] - lightness[j]), 15.0)
                << scoreMarkers[i] << " " << lightness[i] << " / " << scoreMarkers[j] << " " << lightness[j];
}

// Only the mean colour of a face's middle is measured, so a small patch of poor contrast inside it
// can go unnoticed.
TEST(SkinFiles, TextOnTheFacesStaysLegible)
{
    const QRgb white = qRgb(255, 255, 255), yellow = qRgb(255, 255, 0), gray = qRgb(128, 128, 128),
               black = qRgb(0, 0, 0);
    // The ratio fixes how dark or light a face may be. Black text at 7.0 needs a face luminance of
    // at least 7 * 0.05 - 0.05 = 0.30. On the normal button face the gray row is stricter than the
    // white one: white at 4.5 allows up to about 0.183, gray at 2.0 only about 0.083.
    struct Case
    {
        const char *file;
        QRgb text;
        double atLeast;
    };
    // Button text: white, yellow under the mouse, the toolkit's gray when disabled (all on the normal
    // face), white when pressed; black titles and day numbers on the light bars and cells.
    const Case cases[] = {
        { "button70normal.gif", white, 4.5 },
        { "button70normal.gif", yellow, 4.5 },
        { "button70normal.gif", gray, 2.0 },
        { "buttonclicked.gif", white, 4.5 },
        { "panelheaderbackground.gif", black, 7.0 },
        { "QuilloBannerPrint.jpg", black, 7.0 },
        { "calendarBasic.gif", black, 7.0 },
        { "calendarSelected.gif", black, 4.5 },
        { "calendarHasEntries.gif", black, 7.0 },
        { "PlayerOpenIconLarge.gif", black, 7.0 },
        { "GraphBackground.gif", black, 7.0 },
        { "PanelBackground.gif", black, 7.0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const QImage face = load(QString::fromLatin1(c.file));
        ASSERT_FALSE(face.isNull());
        // The central half each way, clear of borders: a 70 by 25 button is sampled from (17, 6)
        // over 35 by 12 pixels.
        const QRect middle(face.width() / 4, face.height() / 4, face.width() / 2, face.height() / 2);
        EXPECT_GE(contrast(meanColour(face, middle), c.text), c.atLeast);
    }
}

TEST(SkinFiles, ThePressedFaceIsMarkedApartFromTheNormalFace)
{
    // A selected tab or toggle draws the pressed face: its text-free ends
    // must read unlike the normal face's, not only its shading.
    const QImage normal = load(QStringLiteral("button70normal.gif"));
    const QImage pressed = load(QStringLiteral("buttonclicked.gif"));
    ASSERT_EQ(normal.size(), pressed.size());
    // Seven columns at each end without the outermost row and column of pixels: on a 70 pixel wide
    // face, x from 1 to 7 and from 62 to 68. Both ends must pass, each on its own mean.
    for (const QRect &end :
        { QRect(1, 1, 7, normal.height() - 2), QRect(normal.width() - 8, 1, 7, normal.height() - 2) }) {
        SCOPED_TRACE(end.x());
        EXPECT_GE(contrast(meanColour(normal, end), meanColour(pressed, end)), 1.5);
    }
}

TEST(SkinFiles, IconsOnChangingBackgroundsAreSeeThroughAtTheCorners)
{
    const char *const icons[] = { "AppIcon.gif", "ErrorImage.gif", "defselected.gif", "defnotselected.gif",
        "defover.gif", "cornerimage.gif", "diarycard.gif", "diarycompetition.gif", "eagle.gif",
        "facilbuttonssmallbar.gif" };
    for (const char *name : icons) {
        SCOPED_TRACE(name);
        const QImage icon = load(QString::fromLatin1(name));
        ASSERT_FALSE(icon.isNull());
        // The two top corners stand for the outline; the bottom ones are not tested. GIF pixels
        // are either opaque or fully clear, so the alpha must be exactly 0.
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(icon.width() - 1, 0)), 0);
    }
}

TEST(SkinFiles, OpenAndClosedTreeIconsDiffer)
{
    const char *const stems[]
        = { "Player", "Players", "Card", "Cards", "Competition", "CompetitionList", "Course" };
    // The stem has to match the file name exactly, as "Player" and "Players" are separate icon
    // pairs.
    for (const char *stem : stems) {
        SCOPED_TRACE(stem);
        const QImage closed = load(QLatin1String(stem) + QLatin1String("ClosedIcon.gif"));
        const QImage open = load(QLatin1String(stem) + QLatin1String("OpenIcon.gif"));
        ASSERT_EQ(closed.size(), open.size());
        int differing = 0;
        // Any difference in colour or alpha counts here, however slight, unlike the facility faces
        // with their threshold.
        for (int y = 0; y < closed.height(); ++y)
            for (int x = 0; x < closed.width(); ++x)
                differing += closed.pixel(x, y) != open.pixel(x, y) ? 1 : 0;
        // For 16 by 16 icons that is more than 51 of 256 pixels. Two icons that both failed to
        // load have equal sizes but fail here, as 0 is not greater than 0.
        EXPECT_GT(differing, closed.width() * closed.height() / 5);
    }
}
