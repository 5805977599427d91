/*
 * Offers two linked tick boxes, the Internet connection and the use of the course database,
 * starting from the local settings. The database box can be used only while the connection box is
 * ticked, and ticking it brings up the terms. The panel itself does not store the choices; its
 * owner reads them through internetChosen and databaseChosen.
 */
#include "golf/window/StandardInternetProperties.h"

#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/StandardCheckBox.h"
#include "golf/window/DatabaseEULA.h"

namespace golf {

StandardInternetProperties::StandardInternetProperties(QWidget *owner, ApplicationPropertiesLocalPtr local)
    : StandardFramePanel(nullptr)
    , innerPanel(new StandardPanel(this))
    , internetConnected(
          new StandardCheckBox(QStringLiteral("This computer is connected to the Internet"), innerPanel))
    , useDatabase(new StandardCheckBox(QStringLiteral("Use the Fairvale Course Database"), innerPanel))
    , frame(owner)
    , appPropertiesLocal(std::move(local))
{
    jbInit();
    addLabel(QStringLiteral("Internet Options"));
    // Missing settings, or settings without the shared record, count as not connected.
    const bool connected = appPropertiesLocal && appPropertiesLocal->getMainAppProps()
        && appPropertiesLocal->getMainAppProps()->isInternetConnected();
    internetConnected->setChecked(connected);
    // setChecked sends no signal when the box already has that state, so inet is set here too.
    inet = connected;
    useDatabase->setChecked(appPropertiesLocal
        && appPropertiesLocal->getUseDownloadDatabase() == ApplicationPropertiesLocal::USEDATABASE);
    setOptions();
    // Only now: the first tick above must not ask for the terms.
    connect(useDatabase, &QCheckBox::stateChanged, this,
        &StandardInternetProperties::useDatabase_itemStateChanged);
}

void StandardInternetProperties::jbInit()
{
    setSize(WIDTH, HEIGHT);
    innerPanel->setBounds(5, 5, WIDTH - 10, HEIGHT - 10);
    internetConnected->setBounds(5, 10, WIDTH - 20, StandardCheckBox::HEIGHT);
    useDatabase->setBounds(5, 32, WIDTH - 20, StandardCheckBox::HEIGHT);
    connect(internetConnected, &QCheckBox::stateChanged, this,
        &StandardInternetProperties::internetConnected_itemStateChanged);
    connect(internetConnected, &QCheckBox::clicked, this,
        &StandardInternetProperties::internetConnected_actionPerformed);
}

void StandardInternetProperties::setOptions()
{
    useDatabase->setEnabled(inet);
}

// Disabling the database box leaves its tick as it is, and databaseChosen goes on reporting that
// tick.
void StandardInternetProperties::internetConnected_itemStateChanged(int state)
{
    inet = state == Qt::Checked;
    setOptions();
}

void StandardInternetProperties::internetConnected_actionPerformed()
{
}

// Runs the terms each time the box becomes ticked. The dialog's result is not used: what counts is
// whether the setting reads USEDATABASE afterwards. If not, the tick is taken back, which calls
// this slot again with the unticked state and ends at the first test.
void StandardInternetProperties::useDatabase_itemStateChanged(int state)
{
    if (state != Qt::Checked)
        return;
    DatabaseEULA terms(frame, QStringLiteral("EULA"), StandardDialog::Modality::Modal);
    terms.exec();
    if (!appPropertiesLocal
        || appPropertiesLocal->getUseDownloadDatabase() != ApplicationPropertiesLocal::USEDATABASE)
        useDatabase->setChecked(false);
}

bool StandardInternetProperties::internetChosen() const
{
    return internetConnected->isChecked();
}

bool StandardInternetProperties::databaseChosen() const
{
    return useDatabase->isChecked();
}

} // namespace golf

#include "moc_StandardInternetProperties.cpp"
