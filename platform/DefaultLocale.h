#pragma once

#include <QLocale>
#include <QString>

namespace platform {

// The default locale of the chosen country: the user's language stays and
// only the country changes. Qt has no locale for most pairs of a language
// and a country (English in France, Spain, Japan ...) and falls back to
// another country, so the chosen country is kept apart: new addresses take
// its code, while dates stay in the user's language.
class DefaultLocale
{
public:
    DefaultLocale() = delete;

    // The locale for a country: the system language's where Qt has that
    // pair, else the system language's own locale. A system language of C
    // (no language) is taken as English.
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
