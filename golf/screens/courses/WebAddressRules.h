#pragma once

#include "golf/model/ErrorMessage.h"

#include <QString>

namespace golf {

// Which web addresses the course panel hands to the web browser: only
// http and https addresses with a host. An address typed without a scheme
// ("www.ashby.org") is opened as an http address when that gives a host and
// nothing else is wrong with it. Anything else (javascript:, file:, a path)
// could make the system's opener run or open something other than a web
// page, so it is refused with a message that says why.
class WebAddressRules
{
public:
    WebAddressRules() = delete;

    enum class Verdict { Openable, Empty, NotAWebAddress };

    static Verdict check(const QString &address);
    // What the browser is given: the address itself, or "http://" + the
    // address for one without a scheme; empty when it is refused.
    static QString openable(const QString &address);
    // The message box's title and text for a refused address.
    static ErrorMessage refusal(const QString &address);
};

} // namespace golf
