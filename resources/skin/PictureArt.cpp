#include "PictureArt.h"

#include "ArtKit.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace golf::art {

namespace {

void backdrop(QPainter &p, const QSize &s, const QColor &top, const QColor &bottom)
{
    QLinearGradient g(0, 0, 0, s.height());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, s.width(), s.height()), g);
}

// Head, cap and text follow the middle or width of the picture, but their heights are fixed for a
// height of 100. At width 83 the middle is 41.5, the shoulders span 8 to 75, and the head ends at
// 58, leaving a narrow gap above the shoulders at 62.
void unknownPlayer(QPainter &p, const QSize &s)
{
    backdrop(p, s, Ink::VeryLightGreen, Ink::PaleGreen);
    const qreal cx = s.width() / 2.0;
    const QColor figure(150, 186, 168);
    p.setPen(Qt::NoPen);
    p.setBrush(figure);
    // Shoulders and head.
    QPainterPath body;
    body.moveTo(8, s.height());
    body.cubicTo(8, 70, 20, 62, cx, 62);
    body.cubicTo(s.width() - 20, 62, s.width() - 8, 70, s.width() - 8, s.height());
    body.closeSubpath();
    p.drawPath(body);
    p.drawEllipse(QPointF(cx, 40), 16, 18);
    // A golf cap.
    p.setBrush(Ink::StandardGreen);
    QPainterPath cap;
    // The curve peaks at a quarter of 34 plus three quarters of 14, which is 19, so the cap rises
    // above the top of the head at 22.
    cap.moveTo(cx - 17, 34);
    cap.cubicTo(cx - 16, 14, cx + 16, 14, cx + 17, 34);
    cap.closeSubpath();
    p.drawPath(cap);
    // The peak of the cap reaches from 39.5 to 65.5, past the head's right edge at 57.5, which
    // makes the figure look to the right.
    p.drawRoundedRect(QRectF(cx - 2, 30, 26, 5), 2.5, 2.5);
    // The question: no photo yet.
    p.setFont(ArtKit::font(22, true));
    p.setPen(Ink::White);
    p.drawText(QRectF(0, 62, s.width(), 38), Qt::AlignCenter, QStringLiteral("?"));
}

void trophy(QPainter &p, const QSize &s)
{
    backdrop(p, s, Ink::VeryLightGreen, Ink::MidLightGreen);
    const qreal cx = s.width() / 2.0;
    // The gradient runs across the cup's full width, with the bright stop left of the middle, so
    // the flat shape looks round and lit from the left.
    QLinearGradient gold(cx - 22, 0, cx + 22, 0);
    gold.setColorAt(0, QColor(190, 130, 30));
    gold.setColorAt(0.4, QColor(255, 220, 110));
    gold.setColorAt(1, QColor(170, 110, 20));
    const QPen outline = ArtKit::pen(Ink::DeepGold, 1.2);
    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    // Handles.
    p.setPen(ArtKit::pen(Ink::DeepGold, 4));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right. Starting at 90
    // draws the left half of the ellipse, starting at -90 the right half. The wide dark stroke
    // here and the narrower light one over it leave a dark rim on both sides.
    p.drawArc(QRectF(cx - 33, 20, 20, 22), 90 * 16, 180 * 16);
    p.drawArc(QRectF(cx + 13, 20, 20, 22), -90 * 16, 180 * 16);
    p.setPen(ArtKit::pen(QColor(250, 210, 100), 2));
    p.drawArc(QRectF(cx - 33, 20, 20, 22), 90 * 16, 180 * 16);
    p.drawArc(QRectF(cx + 13, 20, 20, 22), -90 * 16, 180 * 16);
    // Cup, stem and foot.
    p.setPen(outline);
    p.setBrush(gold);
    QPainterPath cup;
    cup.moveTo(cx - 22, 16);
    cup.lineTo(cx + 22, 16);
    cup.cubicTo(cx + 22, 44, cx + 10, 54, cx, 56);
    cup.cubicTo(cx - 10, 54, cx - 22, 44, cx - 22, 16);
    p.drawPath(cup);
    // The parts are stacked without gaps: the cup ends at 56, the stem at 68, the foot at 74 and
    // the plinth at 92. Moving one means moving those below it.
    p.drawRect(QRectF(cx - 4, 56, 8, 12));
    p.drawRoundedRect(QRectF(cx - 14, 68, 28, 6), 2, 2);
    // Plinth with a blank plate.
    p.setBrush(QColor(70, 50, 36));
    p.setPen(ArtKit::pen(QColor(40, 28, 20), 1));
    p.drawRect(QRectF(cx - 22, 74, 44, 18));
    p.setBrush(QColor(225, 200, 130));
    p.drawRect(QRectF(cx - 14, 78.5, 28, 9));
    // A star on the cup.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 245, 200));
    QPainterPath star;
    // Ten points, 36 degrees apart, alternate between radius 7 and 3. The start at -90 degrees
    // points up because y grows downwards: the first point is 7 above the centre, at y 25. Filling
    // closes the outline by itself.
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 == 0 ? 7 : 3;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(cx + r * std::cos(a), 32 + r * std::sin(a));
        i == 0 ? star.moveTo(pt) : star.lineTo(pt);
    }
    p.drawPath(star);
}

void sponsor(QPainter &p, const QSize &s)
{
    backdrop(p, s, Ink::White, Ink::VeryLightGreen);
    p.setPen(ArtKit::pen(Ink::SoftGreen, 1));
    p.setBrush(Qt::NoBrush);
    // A line of width 1 centred on 3.5 covers exactly 3 to 4, so the frame falls on whole pixels.
    p.drawRoundedRect(QRectF(3.5, 3.5, s.width() - 7, s.height() - 7), 8, 8);
    // A ribbon across the middle carrying the word.
    const QRectF band(28, 22, s.width() - 56, 36);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::DeepGreen);
    // The sign mirrors one outline for both ends. On the left, with x 28, the tail runs from 32,
    // hidden under the band, out to 10, with its notch at 18. The tails must be drawn before the
    // band, which covers their inner ends.
    for (int side : { -1, 1 }) {
        const qreal x = side < 0 ? band.left() : band.right();
        QPainterPath tail;
        tail.moveTo(x - side * 4, band.top() + 8);
        tail.lineTo(x + side * 18, band.top() + 8);
        tail.lineTo(x + side * 10, band.center().y() + 4);
        tail.lineTo(x + side * 18, band.bottom() + 8);
        tail.lineTo(x - side * 4, band.bottom() + 8);
        tail.closeSubpath();
        p.drawPath(tail);
    }
    QLinearGradient g(band.topLeft(), band.bottomLeft());
    g.setColorAt(0, QColor(70, 150, 106));
    g.setColorAt(1, QColor(20, 90, 52));
    p.setBrush(g);
    p.drawRect(band);
    p.setFont(ArtKit::font(20, true));
    p.setPen(Ink::White);
    p.drawText(band, Qt::AlignCenter, QStringLiteral("Sponsor"));
}

// Draws a score card into any rectangle, scaling header, rows and columns with it, while corners
// and line margins stay fixed. It leaves its own pen and brush set in the painter, so callers
// choose theirs again afterwards.
void scoreCardShape(QPainter &p, const QRectF &r, qreal line)
{
    p.setPen(ArtKit::pen(Ink::StandardGreen, line));
    p.setBrush(Ink::White);
    p.drawRoundedRect(r, 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink::StandardGreen);
    // Half the line width is left free on each side, so that the header doesn't paint over the
    // outline.
    p.drawRect(QRectF(r.left() + line / 2, r.top() + line / 2, r.width() - line, r.height() * 0.16));
    p.setPen(ArtKit::pen(Ink::PaleGreen, std::max<qreal>(0.8, line * 0.6)));
    const int rows = 5;
    for (int i = 1; i <= rows; ++i) {
        // Dividing by rows + 1 keeps the last line off the bottom edge: the lines lie at 30 to 86
        // percent of the height, in steps of 14.
        const qreal y = r.top() + r.height() * (0.16 + 0.84 * i / (rows + 1));
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
    }
    for (double f : { 0.4, 0.7 })
        p.drawLine(QPointF(r.left() + r.width() * f, r.top() + r.height() * 0.2),
            QPointF(r.left() + r.width() * f, r.bottom() - 2));
}

void practiceCardCalendar(QPainter &p, const QSize &s)
{
    backdrop(p, s, Ink::VeryLightGreen, Ink::MidLightGreen);
    // A calendar leaf behind a score card with a pencil.
    p.setPen(ArtKit::pen(Ink::DeepGreen, 1.2));
    p.setBrush(Ink::White);
    p.drawRoundedRect(QRectF(8, 10, 50, 46), 3, 3);
    p.setBrush(Ink::FlagRed);
    p.drawRect(QRectF(8, 10, 50, 11));
    p.setBrush(Ink::DarkGrey);
    for (qreal x : { 18.0, 48.0 })
        p.drawRoundedRect(QRectF(x - 2, 6, 4, 8), 1.5, 1.5);
    p.setPen(ArtKit::pen(Ink::LightGrey, 1));
    // Fifteen dots stand for the days. The score card drawn next starts at 30, 40 and hides the
    // last three of the bottom row.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c)
            p.drawPoint(QPointF(14 + c * 9, 28 + r * 9));
    scoreCardShape(p, QRectF(30, 40, 44, 54), 1.4);
    // The pencil is drawn lying flat around the origin, then moved and turned 50 degrees
    // anticlockwise. Its tip at -19, 0 lands near 48, 77, on the card. Without the restore, later
    // drawing would be turned as well.
    p.save();
    p.translate(60, 62);
    p.rotate(-50);
    p.setPen(ArtKit::pen(QColor(90, 60, 30), 0.8));
    p.setBrush(Ink::Gold);
    p.drawRect(QRectF(-14, -2.5, 24, 5));
    QPainterPath tip;
    tip.moveTo(-14, -2.5);
    tip.lineTo(-19, 0);
    tip.lineTo(-14, 2.5);
    tip.closeSubpath();
    p.setBrush(QColor(240, 210, 170));
    p.drawPath(tip);
    p.restore();
}

void practiceCardPicture(QPainter &p, const QSize &s)
{
    // Practice at the range: a ball on a tee, with target flags in the distance.
    QLinearGradient sky(0, 0, 0, 60);
    sky.setColorAt(0, QColor(196, 226, 250));
    sky.setColorAt(1, Ink::VeryLightGreen);
    p.fillRect(QRectF(0, 0, s.width(), 60), sky);
    ArtKit::fairways(p, QRectF(0, 40, s.width(), 60), Ink::SoftGreen, Ink::StandardGreen, 3, 0.6);
    const struct
    {
        // The foot of the pole; the pole's height h also scales the pennant, so a smaller value
        // makes the whole flag look farther away.
        QPointF at;
        qreal h;
        QColor c;
    } flags[] = { { { 20, 52 }, 10, Ink::FlagRed }, { { 52, 50 }, 9, Ink::Gold },
        { { 68, 55 }, 7, QColor(50, 110, 200) } };
    for (const auto &f : flags) {
        p.setPen(ArtKit::pen(Ink::White, 1));
        p.drawLine(f.at, f.at - QPointF(0, f.h));
        QPainterPath pennant;
        pennant.moveTo(f.at - QPointF(0, f.h));
        // Subtracting a negative x moves to the right. For the first flag, with its foot at 20, 52
        // and height 10, the pennant has corners 20, 42 and 25, 44 and 20, 46.
        pennant.lineTo(f.at - QPointF(-f.h * 0.5, f.h * 0.8));
        pennant.lineTo(f.at - QPointF(0, f.h * 0.6));
        pennant.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(f.c);
        p.drawPath(pennant);
    }
    // The tee and the ball in front.
    p.setPen(ArtKit::pen(QColor(120, 80, 40), 1));
    p.setBrush(QColor(240, 200, 120));
    QPainterPath tee;
    tee.moveTo(36, 80);
    tee.lineTo(46, 80);
    tee.lineTo(42, 84);
    tee.lineTo(41.5, 94);
    tee.lineTo(40.5, 94);
    tee.lineTo(40, 84);
    tee.closeSubpath();
    p.drawPath(tee);
    // The centre of the gradient lies up and left of the ball's centre at 41, 73, which puts the
    // highlight there. Radius 14 exceeds the farthest rim point, about 12.2 away, so the shading
    // never reaches its darkest stop.
    QRadialGradient ball(QPointF(38, 70), 14);
    ball.setColorAt(0, Ink::White);
    ball.setColorAt(1, QColor(200, 206, 204));
    p.setBrush(ball);
    p.setPen(ArtKit::pen(Ink::MidGrey, 0.8));
    // The ball reaches down to 81 and the tee begins at 80, so drawing the ball second seats it in
    // the tee.
    p.drawEllipse(QPointF(41, 73), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 176, 174));
    for (QPointF d : { QPointF(38, 70), QPointF(42, 69), QPointF(45, 73), QPointF(40, 75), QPointF(44, 77) })
        p.drawEllipse(d, 0.9, 0.9);
}

// Ignores the size and uses fixed coordinates for a 24 by 24 icon. It paints no backdrop, so what
// the painter's surface already holds stays visible around the cup.
void diaryCompetition(QPainter &p, const QSize &)
{
    QLinearGradient gold(5, 0, 19, 0);
    gold.setColorAt(0, QColor(190, 130, 30));
    gold.setColorAt(0.4, QColor(255, 220, 110));
    gold.setColorAt(1, QColor(170, 110, 20));
    p.setPen(ArtKit::pen(Ink::DeepGold, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(2, 5, 7, 8), 90 * 16, 180 * 16);
    p.drawArc(QRectF(15, 5, 7, 8), -90 * 16, 180 * 16);
    p.setPen(ArtKit::pen(Ink::DeepGold, 1));
    p.setBrush(gold);
    QPainterPath cup;
    cup.moveTo(5, 3);
    cup.lineTo(19, 3);
    cup.cubicTo(19, 12, 15, 15, 12, 15.5);
    cup.cubicTo(9, 15, 5, 12, 5, 3);
    p.drawPath(cup);
    p.drawRect(QRectF(10.5, 15.5, 3, 3));
    p.setBrush(Ink::DeepGreen);
    p.setPen(ArtKit::pen(Ink::DarkGreen, 1));
    p.drawRect(QRectF(6.5, 18.5, 11, 3.5));
}

void diaryCard(QPainter &p, const QSize &)
{
    scoreCardShape(p, QRectF(3.5, 2.5, 17, 19), 1);
    // A ball resting on the card's corner.
    QRadialGradient ball(QPointF(16, 15), 6);
    ball.setColorAt(0, Ink::White);
    ball.setColorAt(1, QColor(200, 206, 204));
    p.setPen(ArtKit::pen(Ink::DarkGrey, 0.9));
    p.setBrush(ball);
    // The ball covers 13 to 21.5 both ways, over the card's lower right corner at 20.5, 21.5, and
    // so sticks out one unit to the right.
    p.drawEllipse(QRectF(13, 13, 8.5, 8.5));
}

} // namespace

// Appends seven entries and leaves those already in the list alone; a second call would add them
// again. The size in each entry has to match the coordinates in its drawing function.
void PictureArt::addTo(QList<SkinImage> &images)
{
    const QSize picture(83, 100);
    images << SkinImage { QStringLiteral("unknown.gif"), picture,
        QStringLiteral("Player without a photo: a figure in a cap and a question mark"), Ink::White,
        unknownPlayer };
    images << SkinImage { QStringLiteral("defaulttrophy.gif"), picture,
        QStringLiteral("Competition without a picture: a gold cup on a plinth"), Ink::White, trophy };
    images << SkinImage { QStringLiteral("defaultsponsor.gif"), QSize(240, 80),
        QStringLiteral("Sponsor without a picture: a green ribbon with the word Sponsor"), Ink::White,
        sponsor };
    images << SkinImage { QStringLiteral("practicecardcal.gif"), picture,
        QStringLiteral("Practice card in the diary and on the web: calendar leaf, card, pencil"), Ink::White,
        practiceCardCalendar };
    images << SkinImage { QStringLiteral("praccardimg.gif"), picture,
        QStringLiteral("Picture area of a practice card: ball on a tee before the range flags"), Ink::White,
        practiceCardPicture };
    const QSize row(24, 24);
    images << SkinImage { QStringLiteral("diarycompetition.gif"), row,
        QStringLiteral("Diary row of a competition: a small cup"), Ink::OffWhite, diaryCompetition };
    images << SkinImage { QStringLiteral("diarycard.gif"), row,
        QStringLiteral("Diary row of a card: a small score card and ball"), Ink::OffWhite, diaryCard };
}

} // namespace golf::art
