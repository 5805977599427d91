#pragma once

#include <QString>

namespace golf {

// The program's help viewer as dialogs see it. The main window owns the one
// implementation; it does nothing while no help set is loaded.
class HelpBroker
{
public:
    virtual ~HelpBroker() = default;

    // Opens the help viewer at the topic `helpID`.
    virtual void showTopic(const QString &helpID) = 0;
};

} // namespace golf
