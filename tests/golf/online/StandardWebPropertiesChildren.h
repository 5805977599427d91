/*
 * Gives a test the html and plain radio buttons, the title field and the information area of a
 * StandardWebProperties, so that it can set them and read them as a user would.
 */
#pragma once

#include "golf/online/StandardWebProperties.h"
#include "platform/Children.h"

// StandardWebProperties's child widgets, for its tests.
template <> struct platform::Children<golf::StandardWebProperties>
{
    static golf::StandardRadioButton *getHtml(const golf::StandardWebProperties &s) { return s.html; }
    static golf::StandardRadioButton *getPlain(const golf::StandardWebProperties &s) { return s.plain; }
    static golf::StandardTextField *getWebTitle(const golf::StandardWebProperties &s) { return s.WebTitle; }
    static golf::StandardTextArea *getWebsiteInfo(const golf::StandardWebProperties &s)
    {
        return s.WebsiteInfo;
    }
};
