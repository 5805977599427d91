#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <array>

class QPainter;
class QRect;

namespace golf {

// The thin etched border that framed panels, text areas and lists share:
// a shadow line and a highlight line, both taken from the colour behind it.
class FrameBorder
{
public:
    static constexpr int THICKNESS = 2;

    void paint(QPainter &painter, const QRect &rect, const QColor &background) const;
};

// The program's one look: every colour, font, text and image the screens,
// widgets and printed pages use. Colours and texts are plain constants;
// fonts, images and icons are built once, on first use, and never change.
// Images and icons are read from the installation folder's Default folder;
// a missing or unreadable file gives an empty image (isNull) and no message.
class StandardApplicationSkin
{
public:
    // The main window's skin object (number 0): it carries nothing; every
    // value is read from the class.
    explicit StandardApplicationSkin([[maybe_unused]] int number) { }

    // The skin's folder: Default in the installation folder.
    static QString SkinLocation();
    // The font family of every font: a face with Arial's widths, which the
    // screens' boxes are sized for, then a common sans-serif.
    static const QString FONTFACE;
    static const QString FALLBACKFONTFACE;

    // Palette
    static const QColor DARKGREEN;
    static const QColor STANDARDGREEN;
    static const QColor MIDLIGHTGREEN;
    static const QColor VERYLIGHTGREEN;
    static const QColor VERYVERYLIGHTGREEN;
    static const QColor LIGHTBLUE;
    static const QColor WHITE;
    static const QColor OFFWHITE;
    static const QColor VERYLIGHTGREY;
    static const QColor LIGHTGREY;
    static const QColor DARKGREY;
    static const QColor BLACK;

    // Role colours
    static const QColor PANELFRAMEBACKGROUNDCOLOR;
    static const QColor PANELBACKGROUNDCOLOR;
    static const QColor MAINBACKGROUNDCOLOR;
    static const QColor MENUBACKGROUNDCOLOR;
    static const QColor MENUFOREGROUNDCOLOR;
    static const QColor LABELFOREGROUNDCOLOR;
    static const QColor TIEWINNER;
    static const QColor TIELOSER;
    static const QColor TIESECONARDY;
    static const QColor TEXTFIELDBACKGROUNDCOLOR;
    static const QColor TEXTFIELDNOTEDITABLECOLOR;
    // Text of disabled widgets and of data shown read-only.
    static const QColor DISABLEDTEXTCOLOR;
    static const QColor TEXTFIELDFOREGROUNDCOLOR;
    static const QColor TEXTFIELDCARETCOLOR;
    static const QColor TEXTFIELDBORDERCOLOR;
    static const QColor TEXTAREABACKGROUNDCOLOR;
    static const QColor TEXTAREAFOREGROUNDCOLOR;
    static const QColor TABLEBACKGROUNDCOLOR;
    static const QColor TABLEFOREGROUNDCOLOR;
    static const QColor TABLEHEADERBACKGROUNDCOLOR;
    static const QColor TABLEHEADERFOREGROUNDCOLOR;
    static const QColor PRINTTABLEHEADERBACKGROUND;
    static const QColor PRINTTABLEBACKGROUNDTONE;
    static const QColor PRINTPREVIEWBACKGROUND;
    static const QColor TREEBACKGROUND;
    static const QColor TREESELECTEDBACKGROUND;
    static const QColor MATCHPLAYPREVPANEL;
    static const QColor MATCHPLAYCURRPANEL;
    static const QColor MATCHPLAYNEXTPANEL;
    static const QColor DATESELECTED;
    static const QColor DATENOTSELECTED;
    static const QColor DBOGEY;
    static const QColor GRAPHLINE1COLOR;
    static const QColor GRAPHLINE2COLOR;
    static const QColor GRAPHLINE3COLOR;
    static const QColor GRAPHLINE4COLOR;
    static const QColor GRAPHPLOTOUTERCOLOR;

    // Sets a text colour for the active and inactive states; disabled text
    // takes DISABLEDTEXTCOLOR, so it reads as disabled and stays readable.
    static void setEnabledTextColor(QPalette &palette, QPalette::ColorRole role, const QColor &colour);

    // The border of framed panels, text areas and the graph dialogs.
    static const FrameBorder PANELFRAMEBORDER;

    // The font of what takes no font of the skin's (lists, combo boxes, the
    // tree): the skin's face at the toolkit's usual 12 pixels. Set for the
    // whole application once it exists.
    static const QFont &TOOLKITFONT();
    static void setToolkitFont();
    // Starts reading the main window's pictures (its background, banner and
    // corner picture) on the background pool, while the window is built.
    static void readWindowPicturesAhead();

    // Fonts: the sizes are pixel sizes.
    static const QFont &LABELFONT();
    static const QFont &BUTTONFONT();
    static const QFont &BUTTONSMALLFONT();
    static const QFont &TEXTFIELDFONT();
    static const QFont &STATSTEXTFIELDFONT();
    static const QFont &MENUFONT();
    static const QFont &DATESELECTEDFONT();
    static const QFont &DATENOTSELECTEDFONT();
    static const QFont &CARDNUMBERFONT();
    static const QFont &PRINTTITLEFONT();
    static const QFont &PRINTSUBTITLEFONT();
    static const QFont &GRAPHTITLEFONT();

    // Tee colours, indexed by a course card's colour number.
    static constexpr int TEECOLOURS = 9;
    static const std::array<QString, TEECOLOURS> cardColorName;
    static const std::array<QColor, TEECOLOURS> cardBackGround;
    static const std::array<QColor, TEECOLOURS> cardForeGround;

    // Codes of the colour operation of labels and check boxes.
    static constexpr int LABELWINNER = 0;
    static constexpr int LABELLOSER = 1;
    static constexpr int LABELWINNERSECOND = 2;
    static constexpr int TEXTFIELDBORDERWIDTH = 1;

    static const QString SHOTSRECDTEXT;
    static const QString GOLFPLAYERTEXT;

    // Images: drawn by the program's own painting code, usually scaled.
    static const QImage &BUTTONICON();
    static const QImage &BUTTONCLICKED();
    static const QImage &BUTTONOVER();
    static const QImage &BUTTONGREYED();
    static const QImage &DIARYBUTTONLEFTICON();
    static const QImage &DIARYBUTTONLEFTOVER();
    static const QImage &DIARYBUTTONLEFTCLICKED();
    static const QImage &DIARYBUTTONLEFTGREYED();
    static const QImage &DIARYBUTTONRIGHTICON();
    static const QImage &DIARYBUTTONRIGHTOVER();
    static const QImage &DIARYBUTTONRIGHTCLICKED();
    static const QImage &DIARYBUTTONRIGHTGREYED();
    static const QImage &EDIT();
    static const QImage &TRASH();
    static const QImage &VIEW();
    static const QImage &EDITGREY();
    static const QImage &TRASHGREY();
    static const QImage &VIEWGREY();
    static const QImage &DEFAULTCARDBUTTONICONSELECTED();
    static const QImage &DEFAULTCARDBUTTONICONNOTSELECTED();
    static const QImage &DEFAULTCARDBUTTONICONOVER();
    static const QImage &EAGLEIMAGE();
    static const QImage &BIRDIEIMAGE();
    static const QImage &PARIMAGE();
    static const QImage &BOGEYIMAGE();
    static const QImage &DBOGEYIMAGE();
    static const QImage &OTHERIMAGE();
    static const QImage &PLAYERUNKNOWN();
    static const QImage &DEFAULTTROPHY();
    static const QImage &DEFAULTSPONSOR();
    static const QImage &DEFAULTPRACTICECARD();
    static const QImage &DEFAULTPRACTICECARDIMG();
    static const QImage &FACILCLUBBUTTONICON();
    static const QImage &FACILCLUBBUTTONGREY();
    static const QImage &FACILCLUBBUTTONOVER();
    static const QImage &FACILCLUBBUTTONCLICKED();
    static const QImage &FACILCLUBBUTTONSELECTED();
    static const QImage &FACILCLUBBUTTONHASINFO();
    static const QImage &FACILSHOPBUTTONICON();
    static const QImage &FACILSHOPBUTTONGREY();
    static const QImage &FACILSHOPBUTTONOVER();
    static const QImage &FACILSHOPBUTTONCLICKED();
    static const QImage &FACILSHOPBUTTONSELECTED();
    static const QImage &FACILSHOPBUTTONHASINFO();
    static const QImage &FACILRANGEBUTTONICON();
    static const QImage &FACILRANGEBUTTONGREY();
    static const QImage &FACILRANGEBUTTONOVER();
    static const QImage &FACILRANGEBUTTONCLICKED();
    static const QImage &FACILRANGEBUTTONSELECTED();
    static const QImage &FACILRANGEBUTTONHASINFO();
    static const QImage &FACILPRACBUTTONICON();
    static const QImage &FACILPRACBUTTONGREY();
    static const QImage &FACILPRACBUTTONOVER();
    static const QImage &FACILPRACBUTTONCLICKED();
    static const QImage &FACILPRACBUTTONSELECTED();
    static const QImage &FACILPRACBUTTONHASINFO();
    static const QImage &FACILGREENBUTTONICON();
    static const QImage &FACILGREENBUTTONGREY();
    static const QImage &FACILGREENBUTTONOVER();
    static const QImage &FACILGREENBUTTONCLICKED();
    static const QImage &FACILGREENBUTTONSELECTED();
    static const QImage &FACILGREENBUTTONHASINFO();
    static const QImage &FACILCARTBUTTONICON();
    static const QImage &FACILCARTBUTTONGREY();
    static const QImage &FACILCARTBUTTONOVER();
    static const QImage &FACILCARTBUTTONCLICKED();
    static const QImage &FACILCARTBUTTONSELECTED();
    static const QImage &FACILCARTBUTTONHASINFO();
    static const QImage &FACILPROBUTTONICON();
    static const QImage &FACILPROBUTTONGREY();
    static const QImage &FACILPROBUTTONOVER();
    static const QImage &FACILPROBUTTONCLICKED();
    static const QImage &FACILPROBUTTONSELECTED();
    static const QImage &FACILPROBUTTONHASINFO();

    // Icons: set on labels and buttons as they are.
    static const QPixmap &COURSEDB();
    static const QPixmap &COURSEPC();
    static const QPixmap &FACILBARICON();
    static const QPixmap &FACILFOODICON();
    static const QPixmap &FACILCHANGEICON();
    static const QPixmap &APPLICATIONICON();
    static const QPixmap &MAINBANNER();
    static const QPixmap &MAINBACKGROUND();
    static const QPixmap &CORNERIMAGE();
    static const QPixmap &SMALLBANNER();
    static const QPixmap &DIALOGDEFAULTBACKGROUND();
    static const QPixmap &PANELBACKGROUND();
    static const QPixmap &STANDARDPANELBACKGROUND();
    static const QPixmap &PRINTBANNER();
    static const QPixmap &GRAPHBACKGROUND();
    static const QPixmap &BANNERPLAYERIMAGE();
    static const QPixmap &CALENDARBACKGROUND();
    static const QPixmap &CALENDARBASIC();
    static const QPixmap &CALENDARSELECTED();
    static const QPixmap &CALENDARENTIRES();
    static const QPixmap &DIARYCOMPETITION();
    static const QPixmap &DIARYCARD();
    static const QPixmap &ERRORMESSAGE();

    // Every file name the skin reads from its folder, each once.
    static QStringList fileNames();
};

} // namespace golf
