#pragma once

#include "golf/ui/dialogs/StandardDialog.h"
#include "platform/Children.h"

namespace golf {

class StandardButton;
class StandardComboBox;

// "Application Preferences": the user's country, which sets the default
// locale for dates and numbers.
class LocationAmend : public StandardDialog
{
    Q_OBJECT

public:
    LocationAmend(QWidget *frame, int x, int y);

public slots:
    void okButton_actionPerformed();

private:
    friend struct platform::Children<LocationAmend>;

    StandardComboBox *country;
    StandardButton *okButton;
};

} // namespace golf
