/*
 * Lets tests reach the panel and both buttons of an AmendWebSite, taking the panel straight from
 * its member and the buttons through getters.
 */
#pragma once

#include "golf/online/AmendWebSite.h"
#include "golf/online/StandardWebProperties.h"
#include "golf/ui/widgets/StandardButton.h"

template <> struct platform::Children<golf::AmendWebSite>
{
    static golf::StandardWebProperties *panel(golf::AmendWebSite &s) { return s.jPanel1; }
    static golf::StandardButton *amend(golf::AmendWebSite &s) { return s.getActionButton(); }
    static golf::StandardButton *cancel(golf::AmendWebSite &s) { return s.getCancelButton(); }
};
