#pragma once

#include <QImage>
#include <QPicture>
#include <QPoint>
#include <QStringList>

class QPainter;
class QWidget;

namespace golf {

class StandardTextField;

// Draws a page frame and its whole widget tree, shown or not, into any
// painter: each widget paints itself, then its children that are not
// hidden on top of it in stacking order; a text field whose width cuts its
// text takes a smaller face first, no smaller than reads, and wraps the
// text from there. The children of a landscape panel
// are drawn turned and scaled, those of a scaled print panel scaled: on
// the printer as vectors, their text laid out anew there; in an image
// drawn at their own size and then scaled and turned as a whole, so that
// no glyph is rounded to a pixel apart from its word. Recorded once as a
// picture, the same page goes to the printer as vectors and to the preview
// as an image.
class PageRenderer
{
public:
    PageRenderer() = delete;

    // The smallest face a printed field's text shrinks to.
    static constexpr int SmallestFacePixels = 7;

    static void drawComponent(QPainter &painter, QWidget *component, QPoint at);
    // The lines a field prints its text in, after its face has been fitted:
    // the text alone where it fits, else the text wrapped over the lines the
    // field's height holds (the last shortened if even they cannot).
    static QStringList printedLines(const StandardTextField &field);
    // The frame as recorded drawing commands in page units.
    static QPicture record(QWidget *frame);
    // The preview's picture of a frame at 100 %: 710 x 1040, the page
    // colour, the frame drawn at (30, 30).
    static QImage drawPagePreview(QWidget *frame);
};

} // namespace golf
