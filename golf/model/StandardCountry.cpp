/*
 * Holds one country's code and name and orders countries by name alone, whatever their codes.
 */
#include "golf/model/StandardCountry.h"

namespace golf {

StandardCountry::StandardCountry(const QString &countryID, const QString &countryName)
    : countryID(countryID)
    , countryName(countryName)
{
}

int StandardCountry::compareTo(const StandardCountry &other) const
{
    return QString::compare(countryName, other.countryName, Qt::CaseSensitive);
}

} // namespace golf
