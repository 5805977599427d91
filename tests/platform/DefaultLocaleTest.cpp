#include "platform/DefaultLocale.h"

#include <gtest/gtest.h>

using platform::DefaultLocale;

TEST(DefaultLocale, TheChosenCountryStandsWithOrWithoutALocaleOfTheSystemLanguage)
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
        { QLocale::German,  "CH", "de_CH" },
        { QLocale::French,  "BE", "fr_BE" },
        // Pairs Qt lacks, which it would turn into another country: the
        // country's own language.
        { QLocale::English, "FR", "fr_FR" },
        { QLocale::English, "ES", "es_ES" },
        { QLocale::English, "IT", "it_IT" },
        { QLocale::English, "PT", "pt_PT" },
        { QLocale::English, "JP", "ja_JP" },
        { QLocale::English, "CN", "zh_CN" },
        { QLocale::French,  "GB", "en_GB" },
        { QLocale::German,  "US", "en_US" },
        { QLocale::Japanese, "ZA", "en_ZA" },
        // No language of the system's (the C locale).
        { QLocale::C,       "GB", "en_GB" },
        { QLocale::C,       "FR", "fr_FR" },
    };
    // clang-format on
    for (const Case &c : cases) {
        const QLocale::Territory country = QLocale::codeToTerritory(QString::fromLatin1(c.country));
        const QLocale locale = DefaultLocale::forCountry(c.system, country);
        EXPECT_EQ(locale.name(), QString::fromLatin1(c.locale)) << c.country << " " << c.system;
        EXPECT_EQ(locale.territory(), country) << c.country;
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
    // Dates of a Japanese locale do not make the user Japanese.
    ASSERT_TRUE(DefaultLocale::setCountry(QStringLiteral("jp")));
    EXPECT_EQ(QLocale().name(), QStringLiteral("ja_JP"));
    EXPECT_EQ(DefaultLocale::userLanguage(), QLocale::English);
    ASSERT_TRUE(DefaultLocale::setCountry(QStringLiteral("gb")));
    for (const char *code : { "", "X", "ZZZ", "zz" })
        EXPECT_FALSE(DefaultLocale::setCountry(QString::fromLatin1(code))) << code;
    EXPECT_EQ(DefaultLocale::countryCode(), QStringLiteral("GB"));

    DefaultLocale::clearCountry();
    QLocale::setDefault(saved);
}
