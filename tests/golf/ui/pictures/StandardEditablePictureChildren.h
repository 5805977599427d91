#pragma once

#include "golf/ui/pictures/StandardEditablePicture.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

// StandardEditablePicture's child widgets, for its tests.
template <> struct Children<StandardEditablePicture>
{
    static StandardButton *getChangePicture(const StandardEditablePicture &s) { return s.changePicture; }
};

} // namespace golf
