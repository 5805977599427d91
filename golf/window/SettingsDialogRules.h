#pragma once

#include "golf/model/StandardCountryList.h"
#include "golf/shell/ApplicationPropertiesLocal.h"

#include <QString>

namespace golf {

// What the preferences and Internet options dialogs read from and write to
// the settings records.
class SettingsDialogRules
{
public:
    SettingsDialogRules() = delete;

    // The country box's first selection: the stored country, else the
    // default locale's country, else the first entry.
    static int initialCountryIndex(const StandardCountryList &countries, const QString &storedCountry);
    // "OK" of the preferences: the chosen country is stored and sets the
    // default locale.
    static void chooseCountry(
        ApplicationPropertiesLocal &local, const StandardCountryList &countries, int index);

    // "OK" of the Internet options: the connection box goes into the shared
    // record (in memory only); an unticked database box declines the terms.
    static void amendInternetOptions(ApplicationPropertiesLocal &local, bool connected, bool useDatabase);
};

} // namespace golf
