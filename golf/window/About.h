#pragma once

#include "golf/shell/ApplicationProperties.h"
#include "golf/ui/dialogs/StandardDialog.h"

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

    StandardTextField *getInternetField() const { return internet; }
    StandardTextField *getDirectoryField() const { return directory; }
    StandardTextField *getVersionField() const { return version; }
    StandardTextField *getLanguageField() const { return language; }
    StandardButton *getOkButton() const { return okButton; }

public slots:
    void okButton_actionPerformed();

private:
    StandardTextField *internet;
    StandardTextField *directory;
    StandardTextField *version;
    StandardTextField *language;
    StandardButton *okButton;
};

} // namespace golf
