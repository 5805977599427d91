/*
 * Keeps the preview's page index and zoom within their bounds and derives the label texts and the
 * picture's geometry from them in whole numbers.
 */
#include "golf/print/PrintPreviewRules.h"

#include <algorithm>

namespace golf {

PrintPreviewRules::PrintPreviewRules(int totalPages)
    : total(std::max(totalPages, 0))
{
}

void PrintPreviewRules::previous()
{
    if (canGoBack())
        --page;
}

void PrintPreviewRules::next()
{
    if (canGoForward())
        ++page;
}

void PrintPreviewRules::zoomIn()
{
    zoom = std::min(zoom + ZoomStep, MaxZoom);
}

void PrintPreviewRules::zoomOut()
{
    zoom = std::max(zoom - ZoomStep, MinZoom);
}

void PrintPreviewRules::showPage(int index)
{
    // Without pages the upper bound would be -1, below the lower one, which std::clamp does not
    // allow; hence the test first.
    page = hasPages() ? std::clamp(index, 0, total - 1) : 0;
}

QString PrintPreviewRules::pageText() const
{
    const int shown = hasPages() ? page + 1 : 0;
    return QStringLiteral("Page %1 of %2").arg(shown).arg(total);
}

QString PrintPreviewRules::zoomText() const
{
    return QString::number(zoom) + QLatin1Char('%');
}

QSize PrintPreviewRules::pictureSize(int zoom)
{
    // Multiplying before dividing matters in integers: 710 * 70 / 100 gives 497, while 70 / 100 on
    // its own would give 0.
    return { ImageWidth * zoom / 100, ImageHeight * zoom / 100 };
}

int PrintPreviewRules::pictureX(int zoom)
{
    return ImageWidth / 2 - pictureSize(zoom).width() / 2;
}

QSize PrintPreviewRules::canvasSize(int zoom)
{
    // The picture starts at PictureY, 10 units down, so the 20 leave another 10 below it.
    return { ImageWidth, pictureSize(zoom).height() + 20 };
}

} // namespace golf
