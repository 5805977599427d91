#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

#include <vector>

namespace printtest {

// The page sizes of a PDF file in points, as the distribution's pdfinfo
// reads them; empty when it cannot read the file.
std::vector<QSizeF> pdfPageSizes(const QString &pdf);
// Page `page` (from 1) of a PDF file rendered by pdftoppm at `dpi`; a null
// image when it cannot.
QImage renderPdfPage(const QString &pdf, int page, int dpi);

// Whether a colour is within a few steps of another on every channel.
bool near(QRgb colour, const QColor &expected, int tolerance = 24);

} // namespace printtest
