#pragma once

#include "golf/model/ErrorMessage.h"

#include <QString>

namespace golf {

// Which web addresses the course panel hands to the web browser: only
// http and https addresses with a host. Anything else (javascript:, file:,
// a bare name) could make the system's opener run or open something other
// than a web page, so it is refused with a message that says why.
class WebAddressRules
{
public:
    WebAddressRules() = delete;

    enum class Verdict { Openable, Empty, NotAWebAddress };

    static Verdict check(const QString &address);
    // The message box's title and text for a refused address.
    static ErrorMessage refusal(const QString &address);
};

} // namespace golf
