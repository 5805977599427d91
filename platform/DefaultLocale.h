#pragma once

#include <QLocale>
#include <QString>

namespace platform {

// The default locale of the chosen country. Qt has no locale for most pairs
// of a language and a country (English in France, Spain, Japan ...) and falls
// back to another country, so the chosen country is kept apart: new
// addresses take its code, and dates follow a locale of that country.
class DefaultLocale
{
public:
    DefaultLocale() = delete;

    // The locale for a country: the system language's where Qt has that
    // pair, else the country's own language's; the system language's own
    // locale for a country Qt has no locale of.
    static QLocale forCountry(QLocale::Language systemLanguage, QLocale::Territory country);

    // Makes the chosen country (a two-letter code, any case) stand: the
    // default locale becomes forCountry with the language the default locale
    // had before the first choice (the system's). False, with nothing
    // changed, for a code that names no country.
    static bool setCountry(const QString &code);
    // The chosen country's two-letter code, upper case; without a choice,
    // the default locale's country.
    static QString countryCode();
    // The user's language, in which countries are named: the default
    // locale's before the first choice (the system's), which a locale of
    // the country in its own language does not change.
    static QLocale::Language userLanguage();
    // Back to no chosen country; the default locale stays as it is.
    static void clearCountry();
};

} // namespace platform
