#pragma once

#include "golf/ui/dialogs/StandardDialog.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// StandardDialog's child widgets, for its tests.
template <> struct Children<StandardDialog>
{
    static StandardSmallButton *getHelpButton(const StandardDialog &s) { return s.help; }
    static StandardSmallButton *getPrintButton(const StandardDialog &s) { return s.print; }
};

} // namespace golf
