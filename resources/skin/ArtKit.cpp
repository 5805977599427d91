/*
 * Draws the shapes and builds the colours, pens and fonts that the pictures share, keeping no
 * state between calls. The pen helper gives face and mark their strokes, and mix blends colours
 * for mark and fairways. fairwayCrest is the one formula for the hills' outline, so a caller can
 * place something on a hill that fairways has drawn. mark, wordmark and fairways restore the
 * painter; face leaves its pen and brush set.
 */
#include "ArtKit.h"

#include <QLinearGradient>

#include <cmath>

namespace golf::art {

QFont ArtKit::font(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

QColor ArtKit::mix(const QColor &a, const QColor &b, double t)
{
    // Each channel is rounded, not cut off: red 87 blended a quarter of the way to 255 gives 129.
    // t is not clamped, so callers keep it within 0 to 1.
    auto ch = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QColor(
        ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()), ch(a.alpha(), b.alpha()));
}

void ArtKit::face(QPainter &p, const QRectF &r, qreal radius, const QColor &top, const QColor &bottom,
    const QColor &outline)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.setPen(outline.isValid() ? pen(outline, 1) : Qt::NoPen);
    p.setBrush(g);
    // The stroke is centred on the path, so half a pixel inwards keeps a one-pixel outline inside
    // r.
    const QRectF inner = outline.isValid() ? r.adjusted(0.5, 0.5, -0.5, -0.5) : r;
    p.drawRoundedRect(inner, radius, radius);
}

void ArtKit::mark(QPainter &p, const QRectF &r, const QColor &ground, const QColor &flag)
{
    p.save();
    const qreal s = std::min(r.width(), r.height());
    const QPointF c = r.center();
    const QRectF disc(c.x() - s / 2, c.y() - s / 2, s, s);
    QLinearGradient g(disc.topLeft(), disc.bottomLeft());
    g.setColorAt(0, mix(ground, Ink::White, 0.25));
    g.setColorAt(1, ground);
    // Measures scale with the shorter side s; the floor of 1 keeps the rim visible when s is under
    // 24.
    p.setPen(pen(mix(ground, Ink::DarkGreen, 0.6), std::max<qreal>(1, s / 24)));
    p.setBrush(g);
    p.drawEllipse(disc.adjusted(s * 0.02, s * 0.02, -s * 0.02, -s * 0.02));

    // The hole, the pole and a pennant blowing right.
    const QPointF hole(c.x() - s * 0.06, c.y() + s * 0.26);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::DarkGreen);
    p.drawEllipse(QRectF(hole.x() - s * 0.13, hole.y() - s * 0.05, s * 0.26, s * 0.1));
    p.setPen(pen(Ink::White, std::max<qreal>(1, s * 0.05)));
    p.drawLine(QPointF(hole.x(), hole.y()), QPointF(hole.x(), c.y() - s * 0.34));
    QPainterPath pennant;
    pennant.moveTo(hole.x(), c.y() - s * 0.34);
    pennant.lineTo(hole.x() + s * 0.34, c.y() - s * 0.23);
    pennant.lineTo(hole.x(), c.y() - s * 0.11);
    pennant.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(flag);
    p.drawPath(pennant);
    // A ball at the lip.
    p.setBrush(Ink::White);
    p.setPen(pen(Ink::MidGrey, std::max<qreal>(0.6, s / 48)));
    const qreal b = s * 0.12;
    p.drawEllipse(QRectF(c.x() + s * 0.12, c.y() + s * 0.14, b, b));
    p.restore();
}

void ArtKit::wordmark(QPainter &p, QPointF baselineLeft, int pixelSize, const QColor &colour)
{
    p.save();
    QFont f = font(pixelSize, true);
    f.setLetterSpacing(QFont::PercentageSpacing, 104);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(baselineLeft, QStringLiteral("Fairvale"));
    p.restore();
}

// Crests swing about a line from 15% of the height down (far) to 90% (near): four bands give 15,
// 40, 65 and 90%. The swing shrinks with nearness from 6% to 3.6%, and a single band counts as
// nearest, which avoids dividing by zero.
qreal ArtKit::fairwayCrest(const QRectF &r, int bands, int band, double phase, qreal x)
{
    const double t = bands == 1 ? 1.0 : double(band) / double(bands - 1);
    const qreal top = r.top() + r.height() * (0.15 + 0.75 * t);
    const double a = ((x - r.left()) / r.width()) * 2 * M_PI * (1.1 + 0.35 * band) + phase + band * 1.7;
    return top + std::sin(a) * r.height() * 0.06 * (1.0 - 0.4 * t);
}

void ArtKit::fairways(
    QPainter &p, const QRectF &r, const QColor &far, const QColor &near, int bands, double phase)
{
    p.save();
    p.setPen(Qt::NoPen);
    // Far to near, since each band is filled down to the bottom and the next must cover its lower
    // part.
    for (int i = 0; i < bands; ++i) {
        const double t = bands == 1 ? 1.0 : double(i) / double(bands - 1);
        QPainterPath band;
        band.moveTo(r.left(), r.bottom());
        const int steps = 96;
        for (int k = 0; k <= steps; ++k) {
            const qreal x = r.left() + r.width() * k / steps;
            band.lineTo(x, fairwayCrest(r, bands, i, phase, x));
        }
        band.lineTo(r.right(), r.bottom());
        band.closeSubpath();
        p.setBrush(mix(far, near, t));
        p.drawPath(band);
    }
    p.restore();
}

QPen ArtKit::pen(const QColor &c, qreal width)
{
    QPen pen(c, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

} // namespace golf::art
