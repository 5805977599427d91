/*
 * Lists the skin's backgrounds, bars and calendar cells, each as an entry that pairs a file name
 * and size with a function to paint it. addTo only appends the entries and paints nothing itself.
 * Helpers that need more than a painter and a size are wrapped in lambdas that fix their colours
 * and measures, while mainBackground and panelHeader are passed as they are. Several of the
 * functions leave the painter's pen and brush changed.
 */
#include "BackdropArt.h"

#include "ArtKit.h"

#include <QLinearGradient>
#include <QPainterPath>

namespace golf::art {

namespace {

// Mowing stripes: broad diagonal bands in two close tints, as on a well-kept fairway.
void mowingStripes(QPainter &p, const QSize &s, const QColor &a, const QColor &b, int width)
{
    p.fillRect(QRect(QPoint(0, 0), s), a);
    p.setPen(Qt::NoPen);
    p.setBrush(b);
    const int span = s.width() + s.height();
    // Each stripe slides right by half the height on its way down, so the loop starts a full
    // height left of the picture to cover the lower left corner. At 1000 by 700 with width 60,
    // stripes begin every 120 pixels from -700 and end 350 further right at the bottom; what falls
    // outside the picture is lost. The step is twice the width, which must be above zero.
    for (int x = -s.height(); x < span; x += 2 * width) {
        QPainterPath band;
        band.moveTo(x, 0);
        band.lineTo(x + width, 0);
        band.lineTo(x + width + s.height() * 0.5, s.height());
        band.lineTo(x + s.height() * 0.5, s.height());
        band.closeSubpath();
        p.drawPath(band);
    }
}

void mainBackground(QPainter &p, const QSize &s)
{
    const qreal w = s.width(), h = s.height();
    // The gradient ends at half the height and keeps its last colour below that, where the hills
    // cover most of it.
    QLinearGradient sky(0, 0, 0, h * 0.5);
    sky.setColorAt(0, Ink::VeryVeryLightGreen);
    sky.setColorAt(1, Ink::VeryLightGreen);
    p.fillRect(QRectF(0, 0, w, h), sky);
    const QRectF hills(0, h * 0.28, w, h * 0.72);
    ArtKit::fairways(p, hills, QColor(232, 248, 234), QColor(212, 238, 220), 4, 0.0);
    // A distant flag standing on the far hill.
    const QPointF foot(w * 0.3, ArtKit::fairwayCrest(hills, 4, 0, 0.0, w * 0.3) + 8);
    p.setPen(ArtKit::pen(QColor(200, 226, 208), 3));
    p.drawLine(foot, foot - QPointF(0, 60));
    QPainterPath pennant;
    pennant.moveTo(foot - QPointF(0, 60));
    // Subtracting a negative x moves right: the tip is 34 pixels right of the pole and 48 above
    // its foot.
    pennant.lineTo(foot - QPointF(-34, 48));
    pennant.lineTo(foot - QPointF(0, 36));
    pennant.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 226, 176));
    p.drawPath(pennant);
}

void panelHeader(QPainter &p, const QSize &s)
{
    // Title bars carry black text, so they stay light.
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, QColor(214, 238, 222));
    g.setColorAt(1, QColor(168, 210, 188));
    p.fillRect(QRectF(0, 0, s.width(), s.height()), g);
    p.setPen(ArtKit::pen(Ink::White, 1));
    // Half-pixel positions are the middle of a pixel row, so each one-pixel line fills a single
    // row: the first here, the last below.
    p.drawLine(QPointF(0, 0.5), QPointF(s.width(), 0.5));
    p.setPen(ArtKit::pen(Ink::StandardGreen, 1));
    p.drawLine(QPointF(0, s.height() - 0.5), QPointF(s.width(), s.height() - 0.5));
}

void dayCell(
    QPainter &p, const QSize &s, const QColor &top, const QColor &bottom, const QColor &edge, bool dot)
{
    const QRectF r(0, 0, s.width(), s.height());
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
    p.setPen(ArtKit::pen(edge, 1));
    // Without this, a brush set earlier would paint over the gradient just laid down.
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    if (dot) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(180, 90, 20));
        // On a 30-pixel cell the dot spans x 23.3 to 27.7, clear of the edge line.
        p.drawEllipse(QPointF(s.width() - 4.5, 4.5), 2.2, 2.2);
    }
}

void dimples(QPainter &p, const QSize &s, const QColor &base, const QColor &dot, int step)
{
    p.fillRect(QRect(QPoint(0, 0), s), base);
    p.setPen(Qt::NoPen);
    p.setBrush(dot);
    // Odd rows start half a step in. With step 16 on a 64-pixel tile, dots centre at x 4, 20, 36,
    // 52 in one row and 12, 28, 44, 60 in the next; an even number of whole rows fits, so the
    // pattern runs on unbroken from tile to tile.
    for (int y = 0; y < s.height(); y += step)
        for (int x = (y / step) % 2 == 0 ? 0 : step / 2; x < s.width(); x += step)
            p.drawEllipse(QPointF(x + step / 4.0, y + step / 4.0), 1.6, 1.6);
}

} // namespace

void BackdropArt::addTo(QList<SkinImage> &images)
{
    images << SkinImage { QStringLiteral("AppBackGround.gif"), QSize(2000, 1500),
        QStringLiteral("Main window background: pale rolling fairways and a distant flag"), QColor(),
        mainBackground };
    images << SkinImage { QStringLiteral("GraphBackground.gif"), QSize(1000, 700),
        QStringLiteral("Background of every dialog: pale green mowing stripes"), QColor(),
        [](QPainter &p, const QSize &s) {
            mowingStripes(p, s, Ink::VeryLightGreen, Ink::MidLightGreen, 60);
        } };
    images << SkinImage { QStringLiteral("PanelBackground.gif"), QSize(1000, 800),
        QStringLiteral("Background of content panels: near-white green with faint stripes"), QColor(),
        [](QPainter &p, const QSize &s) {
            mowingStripes(p, s, Ink::VeryVeryLightGreen, QColor(243, 252, 244), 48);
        } };
    images << SkinImage { QStringLiteral("panelheaderbackground.gif"), QSize(1000, 20),
        QStringLiteral("Title bar of framed panels: light green with a lit top edge"), QColor(),
        panelHeader };
    images << SkinImage { QStringLiteral("MainBackground.gif"), QSize(800, 600),
        QStringLiteral("Graph canvas and legend: white fading to the palest green"), QColor(),
        [](QPainter &p, const QSize &s) {
            QLinearGradient g(0, 0, 0, s.height());
            g.setColorAt(0, Ink::White);
            g.setColorAt(1, Ink::VeryLightGreen);
            p.fillRect(QRect(QPoint(0, 0), s), g);
        } };
    images << SkinImage { QStringLiteral("PlayerOpenIconLarge.gif"), QSize(120, 24),
        QStringLiteral("Tab face of the player views: light green with a green top edge"), QColor(),
        [](QPainter &p, const QSize &s) {
            QLinearGradient g(0, 0, 0, s.height());
            g.setColorAt(0, Ink::MidLightGreen);
            g.setColorAt(1, QColor(196, 228, 208));
            p.fillRect(QRect(QPoint(0, 0), s), g);
            // A 2-pixel pen centred on y 1 covers the top two rows.
            p.setPen(ArtKit::pen(Ink::StandardGreen, 2));
            p.drawLine(QPointF(0, 1), QPointF(s.width(), 1));
        } };
    images << SkinImage { QStringLiteral("calendarbackground.gif"), QSize(64, 64),
        QStringLiteral("Diary and player views, tiled: pale green with golf-ball dimples"), QColor(),
        [](QPainter &p, const QSize &s) { dimples(p, s, Ink::VeryLightGreen, QColor(226, 244, 228), 16); } };
    const QSize day(30, 20);
    images << SkinImage { QStringLiteral("calendarBasic.gif"), day,
        QStringLiteral("Day cell, plain: palest green with a fine edge"), QColor(),
        [](QPainter &p, const QSize &s) {
            dayCell(p, s, Ink::VeryVeryLightGreen, Ink::VeryLightGreen, QColor(206, 230, 214), false);
        } };
    images << SkinImage { QStringLiteral("calendarSelected.gif"), day,
        QStringLiteral("Day cell, selected: mid green with a dark edge"), QColor(),
        [](QPainter &p, const QSize &s) {
            dayCell(p, s, QColor(120, 180, 156), Ink::StandardGreen, Ink::DarkGreen, false);
        } };
    images << SkinImage { QStringLiteral("calendarHasEntries.gif"), day,
        QStringLiteral("Day cell with diary events: amber with a dot in the corner"), QColor(),
        [](QPainter &p, const QSize &s) {
            dayCell(p, s, QColor(252, 216, 156), Ink::Amber, QColor(214, 160, 80), true);
        } };
}

} // namespace golf::art
