#pragma once

#include <QString>

namespace golf {

// A country of the country list: its two-letter code and display name.
class StandardCountry
{
public:
    StandardCountry(const QString &countryID, const QString &countryName);

    const QString &getCountryID() const { return countryID; }
    const QString &getCountryName() const { return countryName; }

    // The names, case-sensitive: negative, 0 or positive.
    int compareTo(const StandardCountry &other) const;

private:
    QString countryID;
    QString countryName;
};

} // namespace golf
