#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace golf::art {

// The palette every picture is drawn from (the skin's greens and greys) and the drawing
// helpers the pictures share, so that every file has the same hand.
namespace Ink {
inline const QColor DarkGreen(0, 50, 0);
inline const QColor DeepGreen(18, 88, 54);
inline const QColor StandardGreen(87, 149, 128);
inline const QColor SoftGreen(150, 200, 176);
inline const QColor PaleGreen(200, 232, 212);
inline const QColor MidLightGreen(230, 255, 230);
inline const QColor VeryLightGreen(240, 255, 240);
inline const QColor VeryVeryLightGreen(248, 255, 248);
inline const QColor LightBlue(128, 191, 255);
inline const QColor White(255, 255, 255);
inline const QColor OffWhite(245, 245, 245);
inline const QColor VeryLightGrey(220, 220, 220);
inline const QColor LightGrey(187, 187, 187);
inline const QColor MidGrey(140, 140, 140);
inline const QColor DarkGrey(62, 62, 62);
inline const QColor Gold(232, 178, 48);
inline const QColor DeepGold(160, 110, 20);
inline const QColor Amber(249, 199, 121);
inline const QColor FlagRed(200, 40, 40);
inline const QColor ButtonFill(238, 238, 238);
} // namespace Ink

class ArtKit
{
public:
    // DejaVu Sans at a pixel size.
    static QFont font(int pixelSize, bool bold);

    static QColor mix(const QColor &a, const QColor &b, double t);

    // A rounded face with a vertical gradient and a one-pixel outline.
    static void face(QPainter &p, const QRectF &r, qreal radius, const QColor &top, const QColor &bottom,
        const QColor &outline);

    // The program's mark: a flag in a hole on a round green.
    static void mark(QPainter &p, const QRectF &r, const QColor &ground, const QColor &flag);

    // The name of the program in the banner style, left-aligned on a baseline.
    static void wordmark(QPainter &p, QPointF baselineLeft, int pixelSize, const QColor &colour);

    // Rolling fairway bands across a rectangle: 'bands' curves from the colour 'far' to 'near'.
    static void fairways(
        QPainter &p, const QRectF &r, const QColor &far, const QColor &near, int bands, double phase);

    // The height of band 'band' of those fairways at x.
    static qreal fairwayCrest(const QRectF &r, int bands, int band, double phase, qreal x);

    // A pen that keeps shapes crisp at icon sizes.
    static QPen pen(const QColor &c, qreal width);
};

} // namespace golf::art
