#pragma once

#include "golf/shell/ApplicationProperties.h"
#include "golf/ui/dialogs/StandardDialog.h"
#include "platform/Children.h"

namespace golf {

class StandardButton;
class StandardTextField;

// "About Fairvale": the Internet connection, the installation folder, the
// installed version and the language.
class About : public StandardDialog
{
    Q_OBJECT

public:
    About(QWidget *frame, int x, int y, const ApplicationProperties &appProps);

public slots:
    void okButton_actionPerformed();

private:
    friend struct platform::Children<About>;

    StandardTextField *internet;
    StandardTextField *directory;
    StandardTextField *version;
    StandardTextField *language;
    StandardButton *okButton;
};

} // namespace golf
