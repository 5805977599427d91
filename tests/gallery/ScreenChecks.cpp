/*
 * Looks over a gallery screen for drawing faults: tick boxes and radio buttons without a visible
 * indicator, tabs that are cut, labels painted over by a sibling, and text too close in colour to
 * its background. screenFaults grabs the screen once and hands widget tree and picture to the
 * checks in turn, which append their findings to one list. Two checks repaint single widgets on a
 * clear image to tell their own paint from their parent's, while the colour check reads the
 * grabbed picture. isKnownFault recognises a finding by its wording, so the message texts and its
 * table have to change together.
 */
#include "ScreenChecks.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace gallery {

namespace {

// isVisibleTo asks whether the widget would show if the screen did, so the screen itself need not
// be on display. Comparing windows leaves out child dialogs and popups, and a widget without width
// or height has nothing to check.
bool shown(const QWidget &widget, const QWidget &screen)
{
    return widget.isVisibleTo(&screen) && widget.window() == screen.window() && widget.width() > 0
        && widget.height() > 0;
}

// The class name comes with its namespace, followed by the text in single quotes; isKnownFault
// matches that form up to the opening quote.
QString describe(const QWidget &widget, const QString &text)
{
    return QStringLiteral("%1 '%2'").arg(QString::fromLatin1(widget.metaObject()->className()), text);
}

// The widget alone, on a clear picture: what it paints itself, without
// what its parent paints behind it.
QImage ownPaint(QWidget &widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // DrawWindowBackground, one of render's default flags, is left out because it would fill the
    // image with the background. Pixels nobody paints thus keep alpha 0, which colourCount skips.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Counts distinct exact colours, so two near shades of a smooth edge are two. The area is clipped
// to the image, and one wholly outside it gives 0.
int colourCount(const QImage &image, const QRect &area)
{
    QSet<QRgb> colours;
    const QRect inside = area & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) > 0)
                colours.insert(pixel);
        }
    }
    return int(colours.size());
}

// A box with no mark paints at least its edge and its inside.
void indicators(QWidget &screen, const QImage &, QStringList &faults)
{
    for (QAbstractButton *button : screen.findChildren<QAbstractButton *>()) {
        const bool check = qobject_cast<QCheckBox *>(button) != nullptr;
        if ((!check && !qobject_cast<QRadioButton *>(button)) || !shown(*button, screen))
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        // The style decides where the indicator sits inside the button, so the rectangle is in the
        // button's own pixels, the same as ownPaint's image.
        const QRect indicator = button->style()->subElementRect(
            check ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator, &option, button);
        if (colourCount(ownPaint(*button), indicator) < 2)
            faults << QStringLiteral("no indicator: %1").arg(describe(*button, button->text()));
    }
}

// Every tab inside the bar, none behind scroll arrows.
void tabBars(QWidget &screen, const QImage &, QStringList &faults)
{
    for (QTabBar *bar : screen.findChildren<QTabBar *>()) {
        if (!shown(*bar, screen))
            continue;
        // QTabBar keeps its scroll arrows as tool button children and shows them when the tabs do
        // not fit.
        const bool arrows = std::any_of(bar->children().begin(), bar->children().end(), [&](QObject *child) {
            auto *arrow = qobject_cast<QToolButton *>(child);
            return arrow && arrow->isVisibleTo(bar);
        });
        if (arrows) {
            faults << QStringLiteral("tab not whole: %1 tabs behind scroll arrows in a bar %2 px wide")
                          .arg(QString::fromLatin1(bar->metaObject()->className()))
                          .arg(bar->width());
            // One finding stands for the whole bar here; testing its tabs as well would report the
            // same shortage again.
            continue;
        }
        for (int i = 0; i < bar->count(); ++i) {
            const QRect tab = bar->tabRect(i);
            // A tab may lie inside the bar and still cut its text: one 40 px wide whose text needs
            // 52 is reported.
            const int needs = bar->fontMetrics().horizontalAdvance(bar->tabText(i));
            if (!bar->rect().contains(tab) || tab.width() < needs)
                faults << QStringLiteral("tab not whole: %1 in a bar %2 px wide")
                              .arg(describe(*bar, bar->tabText(i)))
                              .arg(bar->width());
        }
    }
}

// Where a widget's one-line text is painted, in the widget's own pixels.
QRect textArea(const QWidget &widget, const QString &text, Qt::Alignment alignment)
{
    // A text of 60 by 14 in a room of 100 by 20, aligned right and centred vertically, gives a
    // rectangle at x 40, y 3. A text wider than the room is held to the room's width.
    const QRect room = widget.contentsRect();
    const QSize size(std::min(widget.fontMetrics().horizontalAdvance(text), room.width()),
        std::min(widget.fontMetrics().height(), room.height()));
    return QStyle::alignedRect(widget.layoutDirection(), alignment, size, room);
}

// textArea measures a single line of plain characters, so wrapped or rich text would get a wrong
// rectangle and is left out.
bool plainLabel(const QLabel &label)
{
    return !label.text().isEmpty() && !label.wordWrap() && !Qt::mightBeRichText(label.text());
}

// A sibling made after a label is painted over it.
void coveredLabels(QWidget &screen, const QImage &, QStringList &faults)
{
    for (QLabel *label : screen.findChildren<QLabel *>()) {
        if (!shown(*label, screen) || !plainLabel(*label) || !label->parentWidget())
            continue;
        // Moved by the label's position into the parent's coordinates, in which the siblings'
        // geometry is given too.
        const QRect text = textArea(*label, label->text(), label->alignment()).translated(label->pos());
        const QObjectList &siblings = label->parentWidget()->children();
        // Begins one past the label itself, as the siblings before it are painted under it.
        for (auto it = std::find(siblings.begin(), siblings.end(), label) + 1; it != siblings.end(); ++it) {
            auto *later = qobject_cast<QWidget *>(*it);
            if (!later || later->isWindow() || !shown(*later, screen) || !later->geometry().intersects(text))
                continue;
            // Only what the later widget paints covers: a clear label
            // beside the text does not.
            const QRect overlap = (later->geometry() & text).translated(-later->pos());
            // The overlap has been moved into the later widget's own pixels, to fit the image
            // ownPaint makes.
            if (colourCount(ownPaint(*later), overlap) == 0)
                continue;
            faults << QStringLiteral("covered: %1 by %2")
                          .arg(describe(*label, label->text()),
                              QString::fromLatin1(later->metaObject()->className()));
            // One covering sibling is enough: a label is reported once.
            break;
        }
    }
}

// Relative luminance, from 0 for black to 1 for white; each channel is made linear before the
// weights are applied.
double luminance(QColor colour)
{
    const auto channel
        = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
        + 0.0722 * channel(colour.blueF());
}

// The lighter goes on top, so the order of the arguments does not matter. Equal colours give 1 and
// black on white gives 1.05 / 0.05 = 21.
double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double contrast(const QColor &a, const QColor &b);

// What is painted behind a text in an area of the painted screen: the
// commonest colour (near shades counted together, so that a gradient
// counts as one) among the pixels that are not the text's own ink; the ink
// itself when hardly any other pixel is there.
QColor behind(const QImage &picture, const QRect &area, const QColor &ink)
{
    struct Shade
    {
        int count = 0;
        // The first real pixel of the group, so that the colour reported occurs in the picture and
        // is not the masked key.
        QRgb first = 0;
    };
    std::map<QRgb, Shade> shades;
    int pixels = 0;
    int others = 0;
    const QRect inside = area & picture.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qAlpha(pixel) != 255)
                continue;
            ++pixels;
            // Pixels this close to the ink count as ink, which takes in the darker part of
            // smoothed glyph edges.
            if (contrast(QColor::fromRgb(pixel), ink) < 1.2)
                continue;
            ++others;
            // The mask keeps the upper four bits of each channel: #e6e6e6 and #e9eaec both fall
            // under e0e0e0.
            Shade &shade = shades[pixel & 0xfff0f0f0u];
            if (shade.count++ == 0)
                shade.first = pixel;
        }
    }
    // The invalid colour tells textColours that there was nothing to judge, and it reports
    // nothing.
    if (pixels == 0)
        return QColor();
    // Fewer than a quarter of the pixels differ from the ink, so the text has melted into its
    // background. Returning the ink gives a contrast of 1, which is reported. Of 400 pixels, 99
    // others end here and 100 go on.
    if (others * 4 < pixels)
        return ink;
    // The map cannot be empty here: having passed the test above with pixels over 0, at least one
    // other pixel was counted.
    return QColor::fromRgb(std::max_element(shades.begin(), shades.end(), [](const auto &a, const auto &b) {
        return a.second.count < b.second.count;
    })->second.first);
}

// The least contrast a text may have with what is painted behind it.
constexpr double LeastContrast = 1.5;

void textColours(QWidget &screen, const QImage &picture, QStringList &faults)
{
    const auto check
        = [&](QWidget &widget, const QString &text, QPalette::ColorRole role, Qt::Alignment alignment) {
              const QRect area = textArea(widget, text, alignment);
              if (area.isEmpty())
                  return;
              const QPoint at = widget.mapTo(&screen, QPoint(0, 0));
              // The ink is taken from the palette, not from the picture, with the disabled group
              // for a disabled widget because that is drawn in other colours.
              const QColor ink
                  = widget.palette().color(widget.isEnabled() ? QPalette::Active : QPalette::Disabled, role);
              // The area is moved from the widget's pixels to the screen's, since the picture
              // shows the whole screen. A result nearer to the ink than LeastContrast is a
              // finding; that limit has to stay above the 1.2 by which behind() sorts out ink.
              const QColor back = behind(picture, area.translated(at), ink);
              if (back.isValid() && contrast(ink, back) < LeastContrast)
                  faults << QStringLiteral("unreadable: %1 in %2 on %3")
                                .arg(describe(widget, text), ink.name(), back.name());
          };
    for (QLabel *label : screen.findChildren<QLabel *>()) {
        if (shown(*label, screen) && plainLabel(*label))
            check(*label, label->text(), label->foregroundRole(), label->alignment());
    }
    // An empty field has no text to judge, and with another echo mode the characters painted are
    // not those of text().
    for (QLineEdit *field : screen.findChildren<QLineEdit *>()) {
        if (shown(*field, screen) && !field->text().isEmpty() && field->echoMode() == QLineEdit::Normal)
            check(*field, field->text(), QPalette::Text, field->alignment());
    }
}

using Check = std::function<void(QWidget &, const QImage &, QStringList &)>;

} // namespace

// Class and colour pair must both match, while the quoted text between them may be anything:
// "unreadable: golf::StandardCardNumberTextfield '4' in #bebebe on #e6e6e6" is known, and the same
// class in other colours is not.
bool isKnownFault(const QString &finding)
{
    static const struct
    {
        const char *widget;
        // Ink first, then background, in the lower-case #rrggbb form that QColor::name() gives.
        const char *colours;
        const char *reason;
    } known[] = {
        { "golf::StandardCardNumberTextfield", "#bebebe on #e6e6e6",
            "a left-out hole's cells are greyed on purpose: not counted, they stand back" },
    };
    return std::any_of(std::begin(known), std::end(known), [&](const auto &entry) {
        return finding.startsWith(QStringLiteral("unreadable: %1 '").arg(QString::fromLatin1(entry.widget)))
            && finding.endsWith(QStringLiteral(" in %1").arg(QString::fromLatin1(entry.colours)));
    });
}

// Known faults are in the returned list as well; isKnownFault is not applied here.
QStringList screenFaults(QWidget &screen)
{
    // A new check needs this signature and a place in the array, whose order is the order of the
    // findings.
    static const Check checks[] = { indicators, tabBars, coveredLabels, textColours };
    const QImage picture = screen.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QStringList faults;
    for (const Check &check : checks)
        check(screen, picture, faults);
    return faults;
}

} // namespace gallery
