#pragma once

#include <QSize>
#include <QString>

namespace golf {

// What the print preview shows and enables: the page shown (0-based), the
// zoom from 50 % to 100 % in steps of 10, the texts of the page label and
// the zoom field, and the size and place of the page picture on the canvas.
// The steps never leave the job's pages or the zoom range, whatever the
// buttons' state; a job without pages has nothing to step through or print.
class PrintPreviewRules
{
public:
    static constexpr int MinZoom = 50;
    static constexpr int MaxZoom = 100;
    static constexpr int ZoomStep = 10;
    // The off-screen page picture at 100 %, in page units.
    static constexpr int ImageWidth = 710;
    static constexpr int ImageHeight = 1040;

    explicit PrintPreviewRules(int totalPages);

    int totalPages() const { return total; }
    int currentPage() const { return page; }
    int currentZoom() const { return zoom; }
    bool hasPages() const { return total > 0; }

    bool canGoBack() const { return hasPages() && page != 0; }
    bool canGoForward() const { return hasPages() && page != total - 1; }
    bool canZoomOut() const { return zoom != MinZoom; }
    bool canZoomIn() const { return zoom != MaxZoom; }
    bool canPrint() const { return hasPages(); }

    void previous();
    void next();
    void zoomIn();
    void zoomOut();
    // Any index: the nearest page of the job.
    void showPage(int index);

    // "Page 2 of 5"; "Page 0 of 0" for a job without pages.
    QString pageText() const;
    // "50%".
    QString zoomText() const;

    // The page picture at a zoom: 355 x 520 at 50 %.
    static QSize pictureSize(int zoom);
    // Its left edge, centred in the 710-unit width: 178 at 50 %.
    static int pictureX(int zoom);
    static constexpr int PictureY = 10;
    // The canvas size the scroll pane scrolls over: 710 x (height + 20).
    static QSize canvasSize(int zoom);

private:
    int total = 0;
    int page = 0;
    int zoom = MinZoom;
};

} // namespace golf
