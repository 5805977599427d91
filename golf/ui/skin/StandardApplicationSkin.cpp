/*
 * Supplies the fonts, colours, images and icons the user interface draws with; three macro tables
 * generate the enums, file lists and accessors. A font, image or icon accessor goes through
 * values(), which builds one SkinValues for the run, and each image or icon is then read by
 * readImage() under its own once_flag. readWindowPicturesAhead() can start three of the icon reads
 * in the background beforehand; icon() waits for such a read and turns its QImage into a QPixmap.
 * setToolkitFont() does not go through values(), so it leaves the skin's folder undecided.
 */
#include "golf/ui/skin/StandardApplicationSkin.h"

#include "golf/ui/skin/SkinGifReader.h"
#include "golf/ui/skin/UiLog.h"
#include "platform/BackgroundThread.h"
#include "platform/InstallFolder.h"
#include "platform/PlainFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QRect>

#include <cstddef>
#include <memory>
#include <mutex>

namespace golf {

namespace {

// Each image constant with the file it is read from, in one table: the
// enumerators and the file names below both come from it.
// clang-format off
#define FV_SKIN_IMAGES(X)                                     \
    X(BUTTONICON, "button70normal.gif")                       \
    X(BUTTONCLICKED, "buttonclicked.gif")                     \
    X(BUTTONOVER, "buttonmouseover.gif")                      \
    X(BUTTONGREYED, "buttongreyed.gif")                       \
    X(DIARYBUTTONLEFTICON, "diaryleftnormal.gif")             \
    X(DIARYBUTTONLEFTOVER, "diaryleftover.gif")               \
    X(DIARYBUTTONLEFTCLICKED, "diaryleftclicked.gif")         \
    X(DIARYBUTTONLEFTGREYED, "diaryleftclicked.gif")          \
    X(DIARYBUTTONRIGHTICON, "diaryrightnormal.gif")           \
    X(DIARYBUTTONRIGHTOVER, "diaryrightover.gif")             \
    X(DIARYBUTTONRIGHTCLICKED, "diaryrightclicked.gif")       \
    X(DIARYBUTTONRIGHTGREYED, "diaryrightgreyed.gif")         \
    X(EDIT, "edit.gif")                                       \
    X(TRASH, "trash.gif")                                     \
    X(VIEW, "view.gif")                                       \
    X(EDITGREY, "editgrey.gif")                               \
    X(TRASHGREY, "trashgrey.gif")                             \
    X(VIEWGREY, "viewgrey.gif")                               \
    X(DEFAULTCARDBUTTONICONSELECTED, "defselected.gif")       \
    X(DEFAULTCARDBUTTONICONNOTSELECTED, "defnotselected.gif") \
    X(DEFAULTCARDBUTTONICONOVER, "defover.gif")               \
    X(EAGLEIMAGE, "eagle.gif")                                \
    X(BIRDIEIMAGE, "birdie.gif")                              \
    X(PARIMAGE, "par.gif")                                    \
    X(BOGEYIMAGE, "bogey.gif")                                \
    X(DBOGEYIMAGE, "dbogey.gif")                              \
    X(OTHERIMAGE, "other.gif")                                \
    X(PLAYERUNKNOWN, "unknown.gif")                           \
    X(DEFAULTTROPHY, "defaulttrophy.gif")                     \
    X(DEFAULTSPONSOR, "defaultsponsor.gif")                   \
    X(DEFAULTPRACTICECARD, "practicecardcal.gif")             \
    X(DEFAULTPRACTICECARDIMG, "praccardimg.gif")              \
    X(FACILCLUBBUTTONICON, "facilclub.gif")                   \
    X(FACILCLUBBUTTONGREY, "facilclubblank.gif")              \
    X(FACILCLUBBUTTONOVER, "facilclubselectedover.gif")       \
    X(FACILCLUBBUTTONCLICKED, "facilclubselected.gif")        \
    X(FACILCLUBBUTTONSELECTED, "facilclubselected.gif")       \
    X(FACILCLUBBUTTONHASINFO, "facilclubover.gif")            \
    X(FACILSHOPBUTTONICON, "facilshop.gif")                   \
    X(FACILSHOPBUTTONGREY, "facilshopblank.gif")              \
    X(FACILSHOPBUTTONOVER, "facilshopselectedover.gif")       \
    X(FACILSHOPBUTTONCLICKED, "facilshopselected.gif")        \
    X(FACILSHOPBUTTONSELECTED, "facilshopselected.gif")       \
    X(FACILSHOPBUTTONHASINFO, "facilshopover.gif")            \
    X(FACILRANGEBUTTONICON, "facilrange.gif")                 \
    X(FACILRANGEBUTTONGREY, "facilrangeblank.gif")            \
    X(FACILRANGEBUTTONOVER, "facilrangeselectedover.gif")     \
    X(FACILRANGEBUTTONCLICKED, "facilrangeselected.gif")      \
    X(FACILRANGEBUTTONSELECTED, "facilrangeselected.gif")     \
    X(FACILRANGEBUTTONHASINFO, "facilrangeover.gif")          \
    X(FACILPRACBUTTONICON, "facilprac.gif")                   \
    X(FACILPRACBUTTONGREY, "facilpracblank.gif")              \
    X(FACILPRACBUTTONOVER, "facilpracselectedover.gif")       \
    X(FACILPRACBUTTONCLICKED, "facilpracselected.gif")        \
    X(FACILPRACBUTTONSELECTED, "facilpracselected.gif")       \
    X(FACILPRACBUTTONHASINFO, "facilpracover.gif")            \
    X(FACILGREENBUTTONICON, "facilgreen.gif")                 \
    X(FACILGREENBUTTONGREY, "facilgreenblank.gif")            \
    X(FACILGREENBUTTONOVER, "facilgreenselectedover.gif")     \
    X(FACILGREENBUTTONCLICKED, "facilgreenselected.gif")      \
    X(FACILGREENBUTTONSELECTED, "facilgreenselected.gif")     \
    X(FACILGREENBUTTONHASINFO, "facilgreenover.gif")          \
    X(FACILCARTBUTTONICON, "facilcart.gif")                   \
    X(FACILCARTBUTTONGREY, "facilcartblank.gif")              \
    X(FACILCARTBUTTONOVER, "facilcartselectedover.gif")       \
    X(FACILCARTBUTTONCLICKED, "facilcartselected.gif")        \
    X(FACILCARTBUTTONSELECTED, "facilcartselected.gif")       \
    X(FACILCARTBUTTONHASINFO, "facilcartover.gif")            \
    X(FACILPROBUTTONICON, "facilpro.gif")                     \
    X(FACILPROBUTTONGREY, "facilproblank.gif")                \
    X(FACILPROBUTTONOVER, "facilproselectedover.gif")         \
    X(FACILPROBUTTONCLICKED, "facilproselected.gif")          \
    X(FACILPROBUTTONSELECTED, "facilproselected.gif")         \
    X(FACILPROBUTTONHASINFO, "facilproover.gif")

// The same for the pictures kept as pixmaps.
#define FV_SKIN_ICONS(X)                                    \
    X(COURSEDB, "coursedb.gif")                             \
    X(COURSEPC, "coursepc.gif")                             \
    X(FACILBARICON, "facilbuttonssmallbar.gif")             \
    X(FACILFOODICON, "facilbuttonssmallfood.gif")           \
    X(FACILCHANGEICON, "facilbuttonssmallchange.gif")       \
    X(APPLICATIONICON, "AppIcon.gif")                       \
    X(MAINBANNER, "ApplicationBanner.jpg")                  \
    X(MAINBACKGROUND, "AppBackGround.gif")                  \
    X(CORNERIMAGE, "cornerimage.gif")                       \
    X(SMALLBANNER, "QuilloBannerSmall.jpg")                 \
    X(DIALOGDEFAULTBACKGROUND, "GraphBackground.gif")       \
    X(PANELBACKGROUND, "PanelBackground.gif")               \
    X(STANDARDPANELBACKGROUND, "panelheaderbackground.gif") \
    X(PRINTBANNER, "QuilloBannerPrint.jpg")                 \
    X(GRAPHBACKGROUND, "MainBackground.gif")                \
    X(BANNERPLAYERIMAGE, "PlayerOpenIconLarge.gif")         \
    X(CALENDARBACKGROUND, "calendarbackground.gif")         \
    X(CALENDARBASIC, "calendarBasic.gif")                   \
    X(CALENDARSELECTED, "calendarSelected.gif")             \
    X(CALENDARENTIRES, "calendarHasEntries.gif")            \
    X(DIARYCOMPETITION, "diarycompetition.gif")             \
    X(DIARYCARD, "diarycard.gif")                           \
    X(ERRORMESSAGE, "ErrorImage.gif")
// The fonts: each constant, bold or not, and its pixel size.
#define FV_SKIN_FONTS(X)                 \
    X(LABELFONT, true, 11)             \
    X(BUTTONFONT, true, 11)            \
    X(BUTTONSMALLFONT, true, 11)       \
    X(TEXTFIELDFONT, false, 11)        \
    X(STATSTEXTFIELDFONT, false, 11)   \
    X(MENUFONT, false, 11)             \
    X(DATESELECTEDFONT, true, 11)      \
    X(DATENOTSELECTEDFONT, false, 11)  \
    X(CARDNUMBERFONT, false, 11)       \
    X(PRINTTITLEFONT, true, 16)        \
    X(PRINTSUBTITLEFONT, true, 12)     \
    X(GRAPHTITLEFONT, true, 16)
// clang-format on

#define FV_SKIN_ENUMERATOR(constant, file) constant,
// Expands the same rows as the enumerator macro, so a file name has the same position as its
// constant.
#define FV_SKIN_FILE(constant, file) file,

// The last enumerator follows all the table's rows, so its value is their number and sizes the
// arrays below. A row added to the table needs no other change here.
enum Image : std::size_t { FV_SKIN_IMAGES(FV_SKIN_ENUMERATOR) IMAGECOUNT };
enum Icon : std::size_t { FV_SKIN_ICONS(FV_SKIN_ENUMERATOR) ICONCOUNT };

// Indexed by Image. Two constants may name one file, as FACILCLUBBUTTONCLICKED and
// FACILCLUBBUTTONSELECTED do; each still has its own slot and reads the file for itself.
const char *const imageFiles[IMAGECOUNT] = { FV_SKIN_IMAGES(FV_SKIN_FILE) };
const char *const iconFiles[ICONCOUNT] = { FV_SKIN_ICONS(FV_SKIN_FILE) };

#undef FV_SKIN_ENUMERATOR
#undef FV_SKIN_FILE

// Builds a font from the two families, the first being preferred and the second taken where it is
// not installed. With neither there, the style hint steers the choice to some sans-serif face.
QFont skinFont(bool bold, int pixelSize)
{
    // A default QFont starts from the application's font, so whatever is not set below comes from
    // the font in force at this moment.
    QFont font;
    font.setFamilies({ StandardApplicationSkin::FONTFACE, StandardApplicationSkin::FALLBACKFONTFACE });
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    // Pixels rather than points, so the size does not follow the screen's resolution setting.
    font.setPixelSize(pixelSize);
    return font;
}

// Far more than any of the skin's pictures; the launcher's cap too.
constexpr qint64 MaxPictureBytes = 16 << 20;

// A missing, unreadable or broken file gives a null image. The reader
// looks at the content when the name's suffix does not fit it; the skin's
// own GIFs are read by the skin's reader, faster, in fewer pages and without
// the toolkit's image plug-ins.
QImage readImage(const QString &folder, const char *file)
{
    // The table's names are plain ASCII, which Latin-1 converts unchanged.
    const QString path = QDir(folder).filePath(QString::fromLatin1(file));
    // Read as every installation file is: a link, a pipe (which would block
    // the start) or a picture over the cap is named and taken as missing.
    const platform::PlainFileResult<QByteArray> bytes = platform::PlainFile::read(path, MaxPictureBytes);
    if (!bytes) {
        // A missing file is passed over in silence; other causes are logged with their detail. The
        // caller gets the same null image in both cases, so the log is the only place where they
        // differ.
        if (bytes.cause() != platform::PlainFileCause::Missing)
            qCWarning(uiLog).noquote() << bytes.detail();
        return {};
    }
    // The prefix fits both GIF87a and GIF89a. The JPEG banners fail this test and go straight to
    // the toolkit's reader.
    if (bytes->startsWith("GIF8")) {
        QImage image = SkinGifReader::read(*bytes);
        // A null image only means that the skin's reader does not handle this GIF, for instance an
        // interlaced one, so the same bytes go on to the toolkit below.
        if (!image.isNull())
            return image;
    }
    // No format is passed, so the toolkit finds it from the bytes and not from the file name.
    QImage image = QImage::fromData(*bytes);
    // Callers need to test only isNull(): an image without width or height is turned into a null
    // one here.
    return image.isNull() || image.width() <= 0 || image.height() <= 0 ? QImage() : image;
}

// The fonts at once; each image and icon read from the skin's folder (as it
// was when the values were built) at its first use, so that a start reads
// only the images its first screen shows.
struct SkinValues
{
    // Copied once so that all pictures of a run come from one folder, whatever SkinLocation()
    // would return later.
    QString folder = StandardApplicationSkin::SkinLocation();
    // The caches are mutable because values() hands out a const object whose slots are still
    // filled on demand.
    mutable std::array<QImage, IMAGECOUNT> images;
    mutable std::array<QPixmap, ICONCOUNT> icons;
    // One flag for each slot, so reading one picture does not hold up a thread that wants another.
    // A once_flag can be neither copied nor moved, which ties SkinValues to the place where it was
    // built.
    mutable std::array<std::once_flag, IMAGECOUNT> imagesRead;
    mutable std::array<std::once_flag, ICONCOUNT> iconsRead;
    // Icons being read ahead on the background pool, each taken by its
    // first use.
    struct ReadAhead
    {
        // Finished once the background task has written the image; until then the image must not
        // be touched.
        QFuture<void> done;
        // Null when no read is pending for this icon; icon() and readWindowPicturesAhead() both
        // test it for that. It is shared with the task, which writes through its own copy of the
        // pointer.
        std::shared_ptr<QImage> image;
    };
    // Indexed by Icon like the other icon arrays; slots of icons that are not read ahead simply
    // stay empty.
    mutable std::array<ReadAhead, ICONCOUNT> iconsAhead;
// Turns each row into a member with its initialiser: the LABELFONT row becomes QFont LABELFONT =
// skinFont(true, 11).
#define FV_SKIN_FONT_VALUE(constant, bold, pixelSize) QFont constant = skinFont(bold, pixelSize);
    FV_SKIN_FONTS(FV_SKIN_FONT_VALUE)
#undef FV_SKIN_FONT_VALUE

    const QImage &image(Image which) const
    {
        // Threads that ask for the same image at once wait here until the first has read it. A
        // null result counts as read too, so a missing file is tried once and not again during the
        // run.
        std::call_once(imagesRead[which], [&] { images[which] = readImage(folder, imageFiles[which]); });
        // The slot does not change after its first read, so the reference stays valid for the rest
        // of the run.
        return images[which];
    }
    const QPixmap &icon(Icon which) const
    {
        // The conversion to a QPixmap takes place here and not in the background task, because Qt
        // ties pixmaps to the GUI thread. An icon's first use therefore belongs on that thread.
        std::call_once(iconsRead[which], [&] {
            ReadAhead &ahead = iconsAhead[which];
            // The task may still be writing the image, so it has to finish before the image is
            // moved out. Waiting for it also avoids reading the same file twice.
            if (ahead.image)
                ahead.done.waitForFinished();
            // Without a read ahead the file is read here, on the calling thread. If the read ahead
            // gave a null image, that is taken as the answer and the file is not tried again.
            const QImage read = ahead.image ? std::move(*ahead.image) : readImage(folder, iconFiles[which]);
            // Drops the future and the shared image, so the slot does not hold on to them for the
            // rest of the run.
            ahead = {};
            // After a failed read the slot keeps its default pixmap, which is null, and that is
            // what callers then receive.
            if (!read.isNull())
                icons[which] = QPixmap::fromImage(read);
        });
        return icons[which];
    }
};

// Built on first use, for the whole run.
const SkinValues &values()
{
    // A local static is built once even if several threads make the first call together. That
    // first call, whichever accessor makes it, fixes the folder and creates the fonts.
    static const SkinValues skin;
    return skin;
}

} // namespace

// Draws a two-pixel frame just inside rect, in shades derived from the background, and leaves the
// inside unfilled.
void FrameBorder::paint(QPainter &painter, const QRect &rect, const QColor &background) const
{
    // The etched look: a shadow rectangle with a highlight one pixel inside
    // and to the right of it.
    const QColor shadow = background.darker(143);
    // The factor 143 multiplies the colour's brightness by 1.43, while darker(143) divides by it.
    // On a black background the shadow stays black as well.
    const QColor highlight = background.lighter(143);
    // The pen and brush are changed below; restore() gives the caller's own back.
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(shadow);
    // With a one-pixel pen, drawRect covers one pixel more than the width and height it is given.
    // For a rect 10 wide and 8 high at 0,0 it gets 8 and 6 and covers columns 0 to 8 and rows 0 to
    // 6.
    painter.drawRect(rect.x(), rect.y(), rect.width() - 2, rect.height() - 2);
    painter.setPen(highlight);
    // In the same 10 by 8 example this is column 1 from row 5 up to row 1, and the next line is
    // row 1 from column 1 to 7, both just inside the shadow.
    painter.drawLine(rect.x() + 1, rect.y() + rect.height() - 3, rect.x() + 1, rect.y() + 1);
    painter.drawLine(rect.x() + 1, rect.y() + 1, rect.x() + rect.width() - 3, rect.y() + 1);
    // The outer highlight fills what the shadow rectangle left free: row 7 across the full width
    // and then column 9 over the full height.
    painter.drawLine(
        rect.x(), rect.y() + rect.height() - 1, rect.x() + rect.width() - 1, rect.y() + rect.height() - 1);
    painter.drawLine(
        rect.x() + rect.width() - 1, rect.y() + rect.height() - 1, rect.x() + rect.width() - 1, rect.y());
    painter.restore();
}

// Sets a text colour for one palette role while keeping disabled text in the common grey, whatever
// colour is passed.
void StandardApplicationSkin::setEnabledTextColor(
    QPalette &palette, QPalette::ColorRole role, const QColor &colour)
{
    palette.setColor(QPalette::Active, role, colour);
    // Without the inactive group, the text would not take this colour while its window is in the
    // background.
    palette.setColor(QPalette::Inactive, role, colour);
    palette.setColor(QPalette::Disabled, role, DISABLEDTEXTCOLOR);
}

QString StandardApplicationSkin::SkinLocation()
{
    // Asked afresh on each call; the pictures use the copy that SkinValues took.
    return platform::InstallFolder::defaultFolder();
}

// skinFont() puts this family first and the fallback second, so both names reach every font built
// here.
const QString StandardApplicationSkin::FONTFACE = QStringLiteral("Liberation Sans");
const QString StandardApplicationSkin::FALLBACKFONTFACE = QStringLiteral("DejaVu Sans");

const QColor StandardApplicationSkin::DARKGREEN(0, 50, 0);
const QColor StandardApplicationSkin::STANDARDGREEN(87, 149, 128);
const QColor StandardApplicationSkin::MIDLIGHTGREEN(230, 255, 230);
const QColor StandardApplicationSkin::VERYLIGHTGREEN(240, 255, 240);
const QColor StandardApplicationSkin::VERYVERYLIGHTGREEN(248, 255, 248);
const QColor StandardApplicationSkin::LIGHTBLUE(128, 191, 255);
const QColor StandardApplicationSkin::WHITE(255, 255, 255);
const QColor StandardApplicationSkin::OFFWHITE(245, 245, 245);
const QColor StandardApplicationSkin::VERYLIGHTGREY(220, 220, 220);
const QColor StandardApplicationSkin::LIGHTGREY(187, 187, 187);
const QColor StandardApplicationSkin::DARKGREY(62, 62, 62);
const QColor StandardApplicationSkin::BLACK(0, 0, 0);

// The role colours repeat the palette's values (not references to them), so
// they do not depend on the order in which constants are initialised.
const QColor StandardApplicationSkin::PANELFRAMEBACKGROUNDCOLOR(0, 50, 0);
// The same value as LIGHTGREY. Since role colours are copies, a new shade in the palette above has
// to be repeated in each role that should follow it.
const QColor StandardApplicationSkin::PANELBACKGROUNDCOLOR(187, 187, 187);
const QColor StandardApplicationSkin::MAINBACKGROUNDCOLOR(240, 255, 240);
const QColor StandardApplicationSkin::MENUBACKGROUNDCOLOR(220, 220, 220);
const QColor StandardApplicationSkin::MENUFOREGROUNDCOLOR(0, 0, 0);
const QColor StandardApplicationSkin::LABELFOREGROUNDCOLOR(0, 0, 0);
// The three tie colours repeat STANDARDGREEN, DARKGREY and BLACK.
const QColor StandardApplicationSkin::TIEWINNER(87, 149, 128);
const QColor StandardApplicationSkin::TIELOSER(62, 62, 62);
const QColor StandardApplicationSkin::TIESECONARDY(0, 0, 0);
const QColor StandardApplicationSkin::TEXTFIELDBACKGROUNDCOLOR(255, 255, 255);
const QColor StandardApplicationSkin::TEXTFIELDNOTEDITABLECOLOR(245, 245, 245);
// Used by setEnabledTextColor() for the disabled group; this mid grey has no counterpart among the
// palette colours above.
const QColor StandardApplicationSkin::DISABLEDTEXTCOLOR(128, 128, 128);
const QColor StandardApplicationSkin::TEXTFIELDFOREGROUNDCOLOR(0, 0, 0);
const QColor StandardApplicationSkin::TEXTFIELDCARETCOLOR(62, 62, 62);
const QColor StandardApplicationSkin::TEXTFIELDBORDERCOLOR(0, 0, 0);
const QColor StandardApplicationSkin::TEXTAREABACKGROUNDCOLOR(255, 255, 255);
const QColor StandardApplicationSkin::TEXTAREAFOREGROUNDCOLOR(0, 0, 0);
// Repeats VERYVERYLIGHTGREEN, as PRINTTABLEBACKGROUNDTONE and TREEBACKGROUND do, so tables and
// trees share one ground.
const QColor StandardApplicationSkin::TABLEBACKGROUNDCOLOR(248, 255, 248);
const QColor StandardApplicationSkin::TABLEFOREGROUNDCOLOR(0, 0, 0);
const QColor StandardApplicationSkin::TABLEHEADERBACKGROUNDCOLOR(87, 149, 128);
const QColor StandardApplicationSkin::TABLEHEADERFOREGROUNDCOLOR(0, 0, 0);
const QColor StandardApplicationSkin::PRINTTABLEHEADERBACKGROUND(87, 149, 128);
const QColor StandardApplicationSkin::PRINTTABLEBACKGROUNDTONE(248, 255, 248);
const QColor StandardApplicationSkin::PRINTPREVIEWBACKGROUND(230, 255, 230);
const QColor StandardApplicationSkin::TREEBACKGROUND(248, 255, 248);
const QColor StandardApplicationSkin::TREESELECTEDBACKGROUND(128, 191, 255);
// The three panels go from the darkest to the lightest of the pale greens: MIDLIGHTGREEN,
// VERYLIGHTGREEN, VERYVERYLIGHTGREEN.
const QColor StandardApplicationSkin::MATCHPLAYPREVPANEL(230, 255, 230);
const QColor StandardApplicationSkin::MATCHPLAYCURRPANEL(240, 255, 240);
const QColor StandardApplicationSkin::MATCHPLAYNEXTPANEL(248, 255, 248);
const QColor StandardApplicationSkin::DATESELECTED(87, 149, 128);
const QColor StandardApplicationSkin::DATENOTSELECTED(240, 255, 240);
// A colour of its own, with no equal in the palette above.
const QColor StandardApplicationSkin::DBOGEY(249, 199, 121);
// Pure blue, red and green, then black, so the four lines stay distinct from one another.
const QColor StandardApplicationSkin::GRAPHLINE1COLOR(0, 0, 255);
const QColor StandardApplicationSkin::GRAPHLINE2COLOR(255, 0, 0);
const QColor StandardApplicationSkin::GRAPHLINE3COLOR(0, 255, 0);
const QColor StandardApplicationSkin::GRAPHLINE4COLOR(0, 0, 0);
const QColor StandardApplicationSkin::GRAPHPLOTOUTERCOLOR(0, 0, 0);

// One shared border is enough for panels of any colour, because paint() works out its shades from
// the background passed to it.
const FrameBorder StandardApplicationSkin::PANELFRAMEBORDER {};

// clang-format off
const std::array<QString, StandardApplicationSkin::TEECOLOURS> StandardApplicationSkin::cardColorName = {
    QStringLiteral("White"), QStringLiteral("Yellow"), QStringLiteral("Red"),
    QStringLiteral("Black"), QStringLiteral("Blue"), QStringLiteral("Green"),
    QStringLiteral("Orange"), QStringLiteral("Purple"), QStringLiteral("Cyan"),
};

// Runs parallel to cardColorName: index 1 is "Yellow" here and there. A list shorter than
// TEECOLOURS still compiles and leaves invalid colours at its end, so the three arrays must grow
// together.
const std::array<QColor, StandardApplicationSkin::TEECOLOURS> StandardApplicationSkin::cardBackGround = {
    QColor(255, 255, 255), QColor(255, 255, 114), QColor(255, 128, 128),
    QColor(0,   0,   0),   QColor(105, 171, 252), QColor(49,  221, 81),
    QColor(232, 175, 76),  QColor(249, 106, 251), QColor(106, 251, 246),
};

// The text colour for the background at the same index: white on index 3, the black card, and
// black on all the others.
const std::array<QColor, StandardApplicationSkin::TEECOLOURS> StandardApplicationSkin::cardForeGround = {
    QColor(0, 0, 0), QColor(0, 0, 0),       QColor(0, 0, 0),
    QColor(255, 255, 255), QColor(0, 0, 0), QColor(0, 0, 0),
    QColor(0, 0, 0), QColor(0, 0, 0),       QColor(0, 0, 0),
};
// clang-format on

const QString StandardApplicationSkin::SHOTSRECDTEXT = QStringLiteral(
    "<html><b>Shots Recieved by Player</b><br>These are the shot recieved on the holes<br>with "
    "the lowest stroke index</html>");
const QString StandardApplicationSkin::GOLFPLAYERTEXT = QStringLiteral("Player");

// Regular weight at 12 pixels, built at the first call and kept, so the returned reference stays
// valid.
const QFont &StandardApplicationSkin::TOOLKITFONT()
{
    // Apart from the other values: it is set before the skin's folder is known.
    static const QFont font = skinFont(false, 12);
    return font;
}

// Changes the application's default font, which later default-built QFont objects start from,
// those in skinFont() included.
void StandardApplicationSkin::setToolkitFont()
{
    QGuiApplication::setFont(TOOLKITFONT());
}

// Starts reading the main background, main banner and corner image on the background pool. It
// helps only before the first use of these icons, since that is when icon() collects the result.
// The slots are changed here outside the once_flag, so this call and that first use belong on the
// same thread.
void StandardApplicationSkin::readWindowPicturesAhead()
{
    // Builds the skin's values if nothing has yet, so the folder must be settled before this call.
    const SkinValues &skin = values();
    for (const Icon which : { Icon::MAINBACKGROUND, Icon::MAINBANNER, Icon::CORNERIMAGE }) {
        SkinValues::ReadAhead &ahead = skin.iconsAhead[which];
        // A read is already pending; starting another would replace an image that its task is
        // still to fill.
        if (ahead.image)
            continue;
        // Held by both the task and the slot, so the image outlives whichever lets go first.
        auto image = std::make_shared<QImage>();
        // Points to a string literal, which lasts for the whole run, so the task can keep the bare
        // pointer.
        const char *file = iconFiles[which];
        // The folder is copied into the task. The task makes only a QImage, which Qt allows
        // outside the GUI thread.
        ahead.done = platform::runInBackground(
            [image, folder = skin.folder, file](QPromise<void> &) { *image = readImage(folder, file); });
        // Set after the future, so a slot with an image also has a future to wait for. Were
        // starting the task to throw, the slot would stay empty and icon() would read the file
        // itself.
        ahead.image = std::move(image);
    }
}

// Each constant's accessor, from the tables.
#define FV_SKIN_FONT_ACCESSOR(constant, bold, pixelSize)                                                     \
    const QFont &StandardApplicationSkin::constant()                                                         \
    {                                                                                                        \
        return values().constant;                                                                            \
    }
// Generates a function with the constant's own name, so a new table row also needs a matching
// declaration in the class, or this does not compile.
#define FV_SKIN_IMAGE_ACCESSOR(constant, file)                                                               \
    const QImage &StandardApplicationSkin::constant()                                                        \
    {                                                                                                        \
        return values().image(Image::constant);                                                              \
    }
#define FV_SKIN_ICON_ACCESSOR(constant, file)                                                                \
    const QPixmap &StandardApplicationSkin::constant()                                                       \
    {                                                                                                        \
        return values().icon(Icon::constant);                                                                \
    }
// These expansions are the last use of the tables, which is why the macros can be undefined right
// after them.
FV_SKIN_FONTS(FV_SKIN_FONT_ACCESSOR)
FV_SKIN_IMAGES(FV_SKIN_IMAGE_ACCESSOR)
FV_SKIN_ICONS(FV_SKIN_ICON_ACCESSOR)
#undef FV_SKIN_FONT_ACCESSOR
#undef FV_SKIN_IMAGE_ACCESSOR
#undef FV_SKIN_ICON_ACCESSOR
#undef FV_SKIN_FONTS
#undef FV_SKIN_IMAGES
#undef FV_SKIN_ICONS

QStringList StandardApplicationSkin::fileNames()
{
    // Lists the files from the tables alone, without touching the disk or building the skin's
    // values.
    QStringList names;
    for (const char *file : imageFiles)
        names.append(QString::fromLatin1(file));
    for (const char *file : iconFiles)
        names.append(QString::fromLatin1(file));
    // Files shared by several constants appear more than once, such as facilclubselected.gif. The
    // first occurrence is kept, so the order stays that of the tables, images before icons.
    names.removeDuplicates();
    return names;
}

} // namespace golf
