#include "platform/DefaultLocale.h"

#include <gtest/gtest.h>

using platform::DefaultLocale;

TEST(DefaultLocale, TheChosenCountryKeepsTheSystemLanguage)
{
    struct Case
    {
        QLocale::Language system;
        const char *country;
        const char *locale;
    };
    // clang-format off
    const Case cases[] = {
        // Pairs Qt has: the system language in that country.
        { QLocale::English, "GB", "en_GB" },
        { QLocale::English, "US", "en_US" },
        { QLocale::English, "IE", "en_IE" },
        { QLocale::English, "DE", "en_DE" },
        { QLocale::English, "ZA", "en_ZA" },
        { QLocale::German,  "CH", "de_CH" },
        { QLocale::French,  "BE", "fr_BE" },
        // Pairs Qt lacks: the system language's own locale, never the
        // country's language.
        { QLocale::English, "FR", "en_US" },
        { QLocale::English, "JP", "en_US" },
        { QLocale::English, "AF", "en_US" },
        { QLocale::French,  "JP", "fr_FR" },
        { QLocale::German,  "US", "de_DE" },
        // No language of the system's (the C locale): English.
        { QLocale::C,       "GB", "en_GB" },
        { QLocale::C,       "US", "en_US" },
        { QLocale::C,       "FR", "en_US" },
        { QLocale::C,       "AF", "en_US" },
        { QLocale::C,       "IR", "en_US" },
        { QLocale::C,       "CN", "en_US" },
    };
    // clang-format on
    for (const Case &c : cases) {
        const QLocale::Territory country = QLocale::codeToTerritory(QString::fromLatin1(c.country));
        const QLocale locale = DefaultLocale::forCountry(c.system, country);
        EXPECT_EQ(locale.name(), QString::fromLatin1(c.locale)) << c.country << " " << c.system;
    }
}

TEST(DefaultLocale, NewAddressesTakeTheChosenCountryNotTheLocales)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    DefaultLocale::clearCountry();
    EXPECT_EQ(DefaultLocale::countryCode(), QStringLiteral("US"));

    // Antarctica has no locale: the dates stay English, the code is AQ.
    for (const char *code : { "jp", "AQ", "gb" }) {
        ASSERT_TRUE(DefaultLocale::setCountry(QString::fromLatin1(code)));
        EXPECT_EQ(DefaultLocale::countryCode(), QString::fromLatin1(code).toUpper());
    }
    EXPECT_EQ(QLocale().name(), QStringLiteral("en_GB"));
    // A country without an English locale keeps the user English.
    ASSERT_TRUE(DefaultLocale::setCountry(QStringLiteral("jp")));
    EXPECT_EQ(QLocale().name(), QStringLiteral("en_US"));
    EXPECT_EQ(DefaultLocale::countryCode(), QStringLiteral("JP"));
    EXPECT_EQ(DefaultLocale::userLanguage(), QLocale::English);
    ASSERT_TRUE(DefaultLocale::setCountry(QStringLiteral("gb")));
    for (const char *code : { "", "X", "ZZZ", "zz" })
        EXPECT_FALSE(DefaultLocale::setCountry(QString::fromLatin1(code))) << code;
    EXPECT_EQ(DefaultLocale::countryCode(), QStringLiteral("GB"));

    DefaultLocale::clearCountry();
    QLocale::setDefault(saved);
}
