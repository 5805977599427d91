#include "golf/model/StandardCountryList.h"

#include "platform/DefaultLocale.h"

#include <QLocale>

#include <algorithm>
#include <array>

namespace golf {

namespace {

// Two-letter codes the locale data knows that name no ISO 3166 country:
// reserved codes of island groups and unions, and user-assigned ones.
constexpr std::array<const char16_t *, 11> notCountries = {
    u"AC",
    u"CP",
    u"DG",
    u"EA",
    u"EU",
    u"EZ",
    u"IC",
    u"TA",
    u"UN",
    u"QO",
    u"XK",
};

bool isCountryCode(const QString &code)
{
    if (code.size() != 2 || !code.at(0).isLetter() || !code.at(1).isLetter())
        return false;
    return std::none_of(notCountries.begin(), notCountries.end(),
        [&code](const char16_t *other) { return code == QStringView(other); });
}

} // namespace

StandardCountryList::StandardCountryList()
{
    for (int t = 1; t <= int(QLocale::LastTerritory); ++t) {
        const QString code = QLocale::territoryToCode(QLocale::Territory(t));
        if (!isCountryCode(code))
            continue;
        const QString name = displayName(code);
        // A name of two characters or fewer is the code given back for want
        // of a name.
        if (name.size() > 2)
            countries.add(StandardCountry(code, name));
    }
    countries.stableSort(
        [](const StandardCountry &a, const StandardCountry &b) { return a.compareTo(b) < 0; });
}

QString StandardCountryList::displayName(const QString &countryCode)
{
    if (countryCode.isNull())
        return QString("");
    const QString code = countryCode.toUpper();
    const QLocale::Territory territory = QLocale::codeToTerritory(code);
    if (territory == QLocale::AnyTerritory)
        return code;

    // Qt's own territory names are English and complete; for another
    // language the locale of that language in the territory, where the
    // locale data has one, names it in that language.
    const QLocale::Language language = platform::DefaultLocale::userLanguage();
    if (language != QLocale::English && language != QLocale::C) {
        const QLocale local(language, territory);
        if (local.language() == language && local.territory() == territory
            && !local.nativeTerritoryName().isEmpty())
            return local.nativeTerritoryName();
    }
    return QLocale::territoryToString(territory);
}

} // namespace golf
