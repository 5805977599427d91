#pragma once

#include "golf/online/AmendWebSite.h"
#include "golf/online/StandardWebProperties.h"
#include "golf/ui/widgets/StandardButton.h"

template <> struct golf::Children<golf::AmendWebSite>
{
    static StandardWebProperties *panel(AmendWebSite &s) { return s.jPanel1; }
    static StandardButton *amend(AmendWebSite &s) { return s.getActionButton(); }
    static StandardButton *cancel(AmendWebSite &s) { return s.getCancelButton(); }
};
