/*
 * Turns the choices of the preferences and Internet dialogs into settings and finds the country to
 * preselect. The methods keep no state of their own and work on the record and country list passed
 * in.
 */
#include "golf/window/SettingsDialogRules.h"

#include <QLocale>

#include <algorithm>

namespace golf {

namespace {

int indexOf(const StandardCountryList &countries, const QString &code)
{
    const auto &list = countries.getCountries();
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i).getCountryID() == code)
            return i;
    }
    return -1;
}

} // namespace

int SettingsDialogRules::initialCountryIndex(
    const StandardCountryList &countries, const QString &storedCountry)
{
    // Only a null code falls back to the locale. A stored code that is not in the list gives -1,
    // which max turns into 0, the first entry.
    const QString wanted
        = storedCountry.isNull() ? QLocale::territoryToCode(QLocale().territory()) : storedCountry;
    return std::max(indexOf(countries, wanted), 0);
}

void SettingsDialogRules::chooseCountry(
    ApplicationPropertiesLocal &local, const StandardCountryList &countries, int index)
{
    const auto &list = countries.getCountries();
    // An index of -1, as from a box without a selection, leaves both the record and the default
    // locale as they were.
    if (index < 0 || index >= list.size())
        return;
    local.setCountry(list.at(index).getCountryID());
    ApplicationPropertiesLocal::setDefaultLocaleCountry(local.getCountry());
}

void SettingsDialogRules::amendInternetOptions(
    ApplicationPropertiesLocal &local, bool connected, bool useDatabase)
{
    if (local.getMainAppProps())
        local.getMainAppProps()->setInternetConnected(connected);
    // A ticked box changes nothing here; only declining is written.
    if (!useDatabase)
        local.setUseDownloadDatabase(ApplicationPropertiesLocal::NODATABASE);
}

} // namespace golf
