#pragma once

#include "golf/print/PrintPreview.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// PrintPreview's child widgets, for its tests.
template <> struct Children<PrintPreview>
{
    static StandardPrintPanel *getCanvas(const PrintPreview &s) { return s.panel1; }
    static StandardButton *getNextButton(const PrintPreview &s) { return s.nextButton; }
    static StandardLabel *getPageLab(const PrintPreview &s) { return s.pageLab; }
    static StandardButton *getPrevButton(const PrintPreview &s) { return s.prevButton; }
    static StandardButton *getPrintButton(const PrintPreview &s) { return s.printButton; }
    static StandardSmallButton *getZoomInButton(const PrintPreview &s) { return s.zoomInButton; }
    static StandardSmallButton *getZoomOutButton(const PrintPreview &s) { return s.zoomOutButton; }
    static StandardTextField *getZoomPercent(const PrintPreview &s) { return s.zoomPercent; }
};

} // namespace golf
