#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QString>

namespace golf {

// The colours, fonts and images of printed pages: the three fixed colours
// of the page, and the skin's values the print engine uses.
class PrintStyle
{
public:
    PrintStyle() = delete;

    // Page and frame backgrounds, unshaded rows, the preview's page picture.
    static QColor pageColour() { return QColor(255, 255, 255); }
    // Banner and sub-title text, header cell borders.
    static QColor titleColour() { return QColor(0, 0, 0); }
    // Cell borders.
    static QColor tableLineColour() { return QColor(192, 192, 192); }

    static QColor tableHeaderBackground();
    static QColor tableTone();
    static QFont labelFont();
    static QFont titleFont();
    static QFont subTitleFont();
    static QFont smallButtonFont();
    static QPixmap banner();
    static QPixmap applicationIcon();

    // The web address of the page footer: a setting of the installation.
    static QString webAddress();
};

} // namespace golf
