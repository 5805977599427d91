#pragma once

#include "golf/online/StandardWebProperties.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// StandardWebProperties's child widgets, for its tests.
template <> struct Children<StandardWebProperties>
{
    static StandardRadioButton *getHtml(const StandardWebProperties &s) { return s.html; }
    static StandardRadioButton *getPlain(const StandardWebProperties &s) { return s.plain; }
    static StandardTextField *getWebTitle(const StandardWebProperties &s) { return s.WebTitle; }
    static StandardTextArea *getWebsiteInfo(const StandardWebProperties &s) { return s.WebsiteInfo; }
};

} // namespace golf
