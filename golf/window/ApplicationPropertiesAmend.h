/*
 * Declares the modal options dialog, whose constructor builds its widgets and whose two slots end
 * it, one storing the choices and the other dropping them.
 */
#pragma once

#include "golf/ui/dialogs/StandardDialog.h"
#include "platform/Children.h"

namespace golf {

class StandardButton;
class StandardInternetProperties;

// "Options": the Internet options, written back on "OK".
class ApplicationPropertiesAmend : public StandardDialog
{
    Q_OBJECT

public:
    ApplicationPropertiesAmend(QWidget *frame, int x, int y);

public slots:
    void amend_actionPerformed();
    void cancel_actionPerformed();

private:
    friend struct platform::Children<ApplicationPropertiesAmend>;

    // Qt deletes these three widgets with the dialog, their parent.
    StandardInternetProperties *properties;
    StandardButton *amend;
    StandardButton *cancel;
};

} // namespace golf
