#pragma once

#include "golf/shell/ApplicationPropertiesLocal.h"

namespace golf {

class HelpBroker;

// What a dialog needs of the main window when the main window owns it: the
// installation's local settings and the help viewer of its help set.
class ApplicationFrame
{
public:
    virtual ~ApplicationFrame() = default;

    virtual ApplicationPropertiesLocalPtr getAppPropertiesLocal() const = 0;
    virtual HelpBroker &getHelpBroker() = 0;
};

} // namespace golf
