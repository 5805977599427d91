#include "BrandArt.h"

#include "ArtKit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace golf::art {

namespace {

// The banners: the mark and the name on the left over a deep green band with soft fairways;
// the right part stays calm, since dialogs put their Print and Help buttons and the message
// box its icon there.
void banner(QPainter &p, const QSize &s, int markSize, int namePixels)
{
    const QRectF r(0, 0, s.width(), s.height());
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, QColor(24, 96, 60));
    g.setColorAt(1, Ink::DarkGreen);
    p.fillRect(r, g);
    ArtKit::fairways(p, QRectF(0, s.height() * 0.35, s.width(), s.height() * 0.65), QColor(36, 108, 70),
        QColor(14, 72, 36), 3, 0.4);
    // A thin light rule along the bottom edge.
    p.setPen(ArtKit::pen(Ink::StandardGreen, 1));
    p.drawLine(QPointF(0, s.height() - 0.5), QPointF(s.width(), s.height() - 0.5));
    const qreal pad = (s.height() - markSize) / 2.0;
    ArtKit::mark(p, QRectF(pad + 4, pad, markSize, markSize), Ink::StandardGreen, Ink::Gold);
    const QFontMetricsF fm(ArtKit::font(namePixels, true));
    const qreal baseline = s.height() / 2.0 + fm.capHeight() / 2.0;
    ArtKit::wordmark(p, QPointF(pad + markSize + 14, baseline), namePixels, Ink::White);
}

void printBanner(QPainter &p, const QSize &s)
{
    // Printed pages: light, so the black page title centred over it reads well, and cheap in ink.
    const QRectF r(0, 0, s.width(), s.height());
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, Ink::White);
    g.setColorAt(1, Ink::MidLightGreen);
    p.fillRect(r, g);
    p.setPen(ArtKit::pen(Ink::StandardGreen, 2));
    p.drawLine(QPointF(0, s.height() - 1), QPointF(s.width(), s.height() - 1));
    ArtKit::mark(p, QRectF(4, 3, 27, 27), Ink::StandardGreen, Ink::Gold);
    const QFont f = ArtKit::font(13, true);
    const QFontMetricsF fm(f);
    const qreal w = fm.horizontalAdvance(QStringLiteral("Fairvale"));
    ArtKit::wordmark(
        p, QPointF(s.width() - w - 10, s.height() / 2.0 + fm.capHeight() / 2.0), 13, Ink::StandardGreen);
}

void appIcon(QPainter &p, const QSize &s)
{
    ArtKit::mark(p, QRectF(0, 0, s.width(), s.height()), Ink::StandardGreen, Ink::Gold);
}

void errorIcon(QPainter &p, const QSize &s)
{
    // A warning disc: amber with a dark mark, ringed in white to stand out on the banner.
    const QRectF r(1, 1, s.width() - 2, s.height() - 2);
    QRadialGradient g(QPointF(s.width() * 0.4, s.height() * 0.35), s.width() * 0.7);
    g.setColorAt(0, QColor(255, 226, 140));
    g.setColorAt(1, QColor(232, 140, 30));
    p.setPen(ArtKit::pen(Ink::White, 2));
    p.setBrush(g);
    p.drawEllipse(r.adjusted(1, 1, -1, -1));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 30, 0));
    QPainterPath bar;
    bar.moveTo(s.width() / 2.0 - 2.6, 7);
    bar.lineTo(s.width() / 2.0 + 2.6, 7);
    bar.lineTo(s.width() / 2.0 + 1.4, 20);
    bar.lineTo(s.width() / 2.0 - 1.4, 20);
    bar.closeSubpath();
    p.drawPath(bar);
    p.drawEllipse(QPointF(s.width() / 2.0, 24.5), 2.4, 2.4);
}

void cornerPicture(QPainter &p, const QSize &s)
{
    // A green on a rise with the flag in, a ball rolling up to the hole.
    const qreal w = s.width(), h = s.height();
    // The rise is a mound with a rounded foot, so it sits on the window's background wherever it ends.
    QPainterPath rise;
    rise.moveTo(w * 0.04, h * 0.9);
    rise.cubicTo(w * 0.2, h * 0.62, w * 0.5, h * 0.5, w * 0.99, h * 0.56);
    rise.lineTo(w * 0.99, h * 0.86);
    rise.cubicTo(w * 0.8, h * 0.99, w * 0.3, h * 1.0, w * 0.04, h * 0.9);
    rise.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 236, 220));
    p.drawEllipse(QRectF(w * 0.08, h * 0.86, w * 0.9, h * 0.12)); // its shadow
    QLinearGradient g(0, h * 0.5, 0, h);
    g.setColorAt(0, Ink::SoftGreen);
    g.setColorAt(1, Ink::StandardGreen);
    p.setBrush(g);
    p.drawPath(rise);
    const QRectF green(w * 0.32, h * 0.6, w * 0.6, h * 0.2);
    p.setBrush(QColor(120, 190, 150));
    p.drawEllipse(green);
    p.setBrush(QColor(150, 208, 172));
    p.drawEllipse(green.adjusted(
        green.width() * 0.08, green.height() * 0.12, -green.width() * 0.08, -green.height() * 0.2));
    const QPointF hole(w * 0.66, h * 0.7);
    p.setBrush(Ink::DarkGreen);
    p.drawEllipse(QRectF(hole.x() - 9, hole.y() - 3, 18, 6));
    p.setPen(ArtKit::pen(Ink::White, 3));
    p.drawLine(hole, QPointF(hole.x(), h * 0.08));
    QPainterPath flag;
    flag.moveTo(hole.x() + 1, h * 0.08);
    flag.cubicTo(hole.x() + 30, h * 0.06, hole.x() + 40, h * 0.2, hole.x() + 70, h * 0.14);
    flag.lineTo(hole.x() + 64, h * 0.3);
    flag.cubicTo(hole.x() + 40, h * 0.34, hole.x() + 30, h * 0.24, hole.x() + 1, h * 0.3);
    flag.closeSubpath();
    p.setPen(ArtKit::pen(Ink::DeepGold, 1.2));
    p.setBrush(Ink::Gold);
    p.drawPath(flag);
    // The ball and its track.
    QPen track = ArtKit::pen(QColor(255, 255, 255, 200), 1.5);
    track.setDashPattern({ 2, 3 });
    p.setPen(track);
    p.setBrush(Qt::NoBrush);
    QPainterPath roll;
    roll.moveTo(w * 0.2, h * 0.84);
    roll.quadTo(w * 0.4, h * 0.74, w * 0.56, h * 0.74);
    p.drawPath(roll);
    QRadialGradient ball(QPointF(w * 0.56 - 2, h * 0.74 - 9), 10);
    ball.setColorAt(0, Ink::White);
    ball.setColorAt(1, QColor(200, 206, 204));
    p.setPen(ArtKit::pen(Ink::MidGrey, 1));
    p.setBrush(ball);
    p.drawEllipse(QPointF(w * 0.56, h * 0.74 - 6), 6, 6);
}

} // namespace

void BrandArt::addTo(QList<SkinImage> &images)
{
    images << SkinImage { QStringLiteral("AppIcon.gif"), QSize(32, 32),
        QStringLiteral("Application icon: a flag in the hole on a round green"), Ink::VeryVeryLightGreen,
        appIcon };
    images << SkinImage { QStringLiteral("ApplicationBanner.jpg"), QSize(1432, 71),
        QStringLiteral("Main window banner: the mark and the name Fairvale on deep green"), QColor(),
        [](QPainter &p, const QSize &s) { banner(p, s, 56, 38); } };
    images << SkinImage { QStringLiteral("QuilloBannerSmall.jpg"), QSize(1000, 41),
        QStringLiteral("Dialog banner: the mark and the name Fairvale, calm on the right"), QColor(),
        [](QPainter &p, const QSize &s) { banner(p, s, 31, 21); } };
    images << SkinImage { QStringLiteral("QuilloBannerPrint.jpg"), QSize(644, 34),
        QStringLiteral("Banner of printed pages: light, mark at the left, name at the right"), QColor(),
        printBanner };
    images << SkinImage { QStringLiteral("ErrorImage.gif"), QSize(32, 32),
        QStringLiteral("Message-box icon: an amber disc with an exclamation mark"), QColor(24, 96, 60),
        errorIcon };
    images << SkinImage { QStringLiteral("cornerimage.gif"), QSize(279, 200),
        QStringLiteral("Corner of the main window: flag, green and a rolling ball"), Ink::VeryLightGreen,
        cornerPicture };
}

} // namespace golf::art
