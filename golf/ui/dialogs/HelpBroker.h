#pragma once

#include <QString>

class QWidget;

namespace golf {

// The program's help viewer as dialogs see it. The main window owns the one
// implementation; it does nothing while no help set is loaded.
class HelpBroker
{
public:
    virtual ~HelpBroker() = default;

    // Opens the help viewer at the topic `helpID`.
    virtual void showTopic(const QString &helpID) = 0;
    // Opens it for a dialog that asks while it is open: the viewer stands
    // beside the dialog and can be used while the dialog waits.
    virtual void showTopicBeside(const QString &helpID, QWidget &dialog)
    {
        (void)dialog;
        showTopic(helpID);
    }
};

} // namespace golf
