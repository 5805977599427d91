#pragma once

#include "golf/print/options/PrintOptionsDialog.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// PrintOptionsDialog's child widgets, for its tests.
template <> struct Children<PrintOptionsDialog>
{
    static StandardButton *getCancelButton(const PrintOptionsDialog &s) { return s.cancelButton; }
    static StandardButton *getOkButton(const PrintOptionsDialog &s) { return s.okButton; }
};

} // namespace golf
