#pragma once

#include "golf/ui/dialogs/StandardDialog.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// StandardDialog's child widgets, for its tests.
template <> struct Children<StandardDialog>
{
    static QLabel *getBackgroundBanner(const StandardDialog &s) { return s.BackgroundBanner; }
    static QLabel *getBackgroundImage(const StandardDialog &s) { return s.BackgroundImage; }
    static StandardSmallButton *getHelpButton(const StandardDialog &s) { return s.help; }
    static StandardSmallButton *getPrintButton(const StandardDialog &s) { return s.print; }
};

} // namespace golf
