#pragma once

#include "golf/competitions/PlayerListAmend.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

template <> struct Children<PlayerListAmend>
{
    static StandardList *fromList(PlayerListAmend &s) { return s.fromList; }
    static StandardList *selectedList(PlayerListAmend &s) { return s.selectedList; }
    static StandardButton *addAllButton(PlayerListAmend &s) { return s.addAll; }
    static StandardButton *addButton(PlayerListAmend &s) { return s.add; }
    static StandardButton *removeButton(PlayerListAmend &s) { return s.remove; }
    static StandardButton *removeAllButton(PlayerListAmend &s) { return s.removeAll; }
};

} // namespace golf
