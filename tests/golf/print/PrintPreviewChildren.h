/*
 * Lets tests reach the widgets PrintPreview holds, by specialising platform::Children with static
 * getters that take the dialog by const reference and hand back its member pointers as they are,
 * non-const so that a test can click them; the specialisation must be seen before its first use,
 * so tests include this header.
 */
#pragma once

#include "golf/print/PrintPreview.h"
#include "platform/Children.h"

// PrintPreview's child widgets, for its tests.
template <> struct platform::Children<golf::PrintPreview>
{
    static golf::StandardPrintPanel *getCanvas(const golf::PrintPreview &s) { return s.panel1; }
    static golf::StandardButton *getNextButton(const golf::PrintPreview &s) { return s.nextButton; }
    static golf::StandardLabel *getPageLab(const golf::PrintPreview &s) { return s.pageLab; }
    static golf::StandardButton *getPrevButton(const golf::PrintPreview &s) { return s.prevButton; }
    static golf::StandardButton *getPrintButton(const golf::PrintPreview &s) { return s.printButton; }
    static golf::StandardSmallButton *getZoomInButton(const golf::PrintPreview &s) { return s.zoomInButton; }
    static golf::StandardSmallButton *getZoomOutButton(const golf::PrintPreview &s)
    {
        return s.zoomOutButton;
    }
    static golf::StandardTextField *getZoomPercent(const golf::PrintPreview &s) { return s.zoomPercent; }
};
