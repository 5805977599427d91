/*
 * Shows the Internet settings panel in a modal dialog and, on OK, copies its two choices into the
 * local application properties and saves them. The choices stay in the panel until then, so Cancel
 * has nothing to undo.
 */
#include "golf/window/ApplicationPropertiesAmend.h"

#include "golf/shell/ApplicationProperties.h"
#include "golf/ui/dialogs/HelpKey.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardCheckBox.h"
#include "golf/window/SettingsDialogRules.h"
#include "golf/window/SettingsSaveReport.h"
#include "golf/window/StandardInternetProperties.h"

namespace golf {

ApplicationPropertiesAmend::ApplicationPropertiesAmend(QWidget *frame, int x, int y)
    : StandardDialog(frame, QStringLiteral("Options"), Modality::Modal, QString())
{
    // The panel is built on the frame and then moved under this dialog, which shows it and deletes
    // it with itself.
    properties = new StandardInternetProperties(frame, getApplicationPropertiesLocal());
    properties->setParent(this);
    properties->move(0, 0);
    amend = new StandardButton(QStringLiteral("OK"), this);
    amend->setBounds(140, 95, 70, StandardButton::HEIGHT);
    cancel = new StandardButton(QStringLiteral("Cancel"), this);
    // Beside "OK" rather than over most of it.
    cancel->setBounds(220, 95, 70, StandardButton::HEIGHT);

    // No Help button on this screen: F1 alone opens its page.
    new HelpKey(*this, QStringLiteral("InternetOptions"));
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);

    connect(amend, &QPushButton::clicked, this, &ApplicationPropertiesAmend::amend_actionPerformed);
    connect(cancel, &QPushButton::clicked, this, &ApplicationPropertiesAmend::cancel_actionPerformed);
}

void ApplicationPropertiesAmend::amend_actionPerformed()
{
    // The properties are fetched again here instead of being kept from the constructor. When there
    // are none, nothing is written and the dialog still closes as accepted.
    if (const ApplicationPropertiesLocalPtr local = getApplicationPropertiesLocal()) {
        // The choices must reach the properties before the two saves below, or the old values
        // would be written.
        SettingsDialogRules::amendInternetOptions(
            *local, properties->internetChosen(), properties->databaseChosen());
        // The connection choice outlasts the run: the launcher reads the
        // same file at the next start.
        if (local->getMainAppProps())
            local->getMainAppProps()->save();
        SettingsSaveReport::save(*local, this);
    }
    accept();
}

void ApplicationPropertiesAmend::cancel_actionPerformed()
{
    // Closes with the rejected result and leaves the properties as they were.
    reject();
}

} // namespace golf

#include "moc_ApplicationPropertiesAmend.cpp"
