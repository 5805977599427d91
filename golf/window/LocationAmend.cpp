/*
 * Shows a modal dialog with one list of countries and an OK button, and stores the chosen country
 * in the user's local properties. The list is filled from Address::CountriesList() in its own
 * order, so a row number in the box is also an index into that list. Opening the dialog turns the
 * stored country into such an index, and OK turns the index back into a country.
 */
#include "golf/window/LocationAmend.h"

#include "golf/model/Address.h"
#include "golf/model/StandardCountryList.h"
#include "golf/ui/dialogs/HelpKey.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardComboBox.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/window/SettingsDialogRules.h"
#include "golf/window/SettingsSaveReport.h"

namespace golf {

LocationAmend::LocationAmend(QWidget *frame, int x, int y)
    : StandardDialog(frame, QStringLiteral("Application Preferences"), Modality::Modal, QString())
{
    using Skin = StandardApplicationSkin;
    QPalette background = palette();
    background.setColor(QPalette::Window, Skin::PANELFRAMEBACKGROUNDCOLOR);
    setPalette(background);

    auto *outer = new StandardFramePanel(this);
    outer->setGeometry(0, 0, 273, 40);
    auto *inner = new StandardPanel(outer);
    inner->setBounds(5, 5, 263, 30);
    auto *label = new StandardLabel(QStringLiteral("Location"), inner);
    label->setBounds(5, 7, 70, 20);
    country = new StandardComboBox(inner);
    country->setBounds(80, 5, 178, 20);
    country->setEditable(false);
    const StandardCountryList &countries = Address::CountriesList();
    // One row for each country, none skipped or sorted: okButton_actionPerformed() hands the row
    // number straight to chooseCountry().
    for (int i = 0; i < countries.getCountries().size(); ++i)
        country->addItem(countries.getCountries().at(i).getCountryName());
    // Without local properties a null country goes in, so initialCountryIndex() must cope with
    // one.
    const ApplicationPropertiesLocalPtr local = getApplicationPropertiesLocal();
    country->setCurrentIndex(
        SettingsDialogRules::initialCountryIndex(countries, local ? local->getCountry() : QString()));
    okButton = new StandardButton(QStringLiteral("OK"), this);
    okButton->setBounds(101, 60, 70, StandardButton::HEIGHT);

    // No Help button on this screen: F1 alone opens its page.
    new HelpKey(*this, QStringLiteral("Preferences"));
    setBackgroundImage(Skin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);

    connect(okButton, &QPushButton::clicked, this, &LocationAmend::okButton_actionPerformed);
}

void LocationAmend::okButton_actionPerformed()
{
    if (const ApplicationPropertiesLocalPtr local = getApplicationPropertiesLocal()) {
        SettingsDialogRules::chooseCountry(*local, Address::CountriesList(), country->currentIndex());
        SettingsSaveReport::save(*local, this);
    }
    // Reached with or without local properties, so OK closes the dialog even when there was
    // nothing to write to.
    accept();
}

} // namespace golf

#include "moc_LocationAmend.cpp"
