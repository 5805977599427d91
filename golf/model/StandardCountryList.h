#pragma once

#include "golf/model/StandardCountry.h"
#include "platform/JavaVector.h"

#include <QString>

namespace golf {

// Every two-letter country code the platform names, with its display name in
// the default locale, sorted by name.
class StandardCountryList
{
public:
    StandardCountryList();

    const platform::JavaVector<StandardCountry> &getCountries() const { return countries; }

    // The display name of a country code in the default locale; the code
    // itself when the platform has no name for it, empty for a null code.
    static QString displayName(const QString &countryCode);

private:
    platform::JavaVector<StandardCountry> countries;
};

} // namespace golf
