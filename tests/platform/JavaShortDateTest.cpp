/*
 * Checks the short date pattern chosen for a locale and the reading of typed dates by such a
 * pattern. Two tables hold hand-picked cases, and the last test replays a tab-separated reference
 * file through both functions. The current moment is passed in where two-digit years matter, so
 * results do not drift with the clock. Days are compared as milliseconds at local midnight. One
 * test changes the default locale, which is shared by the process, and puts it back.
 */
#include "platform/JavaShortDate.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QStringList>
#include <QTime>

#include <gtest/gtest.h>

using platform::parseShortDate;
using platform::shortDatePattern;

namespace {

// A QDateTime without a zone is in local time, so the expected values move with the zone of the
// machine running the tests.
qint64 midnightOf(int year, int month, int day)
{
    return QDateTime(QDate(year, month, day), QTime(0, 0)).toMSecsSinceEpoch();
}

const QLocale british(QLocale::English, QLocale::UnitedKingdom);

} // namespace

TEST(JavaShortDate, PatternsAreThePlatformsOwnByLanguageAndCountry)
{
    struct Case
    {
        QLocale locale;
        const char *pattern;
    };
    // The same language can differ by country: English has four patterns here, and only Malta's
    // has a four-digit year. The Chinese row quotes its signs as literal text; they are not ASCII,
    // hence fromUtf8 below.
    const Case cases[] = {
        { british, "dd/MM/yy" },
        { QLocale(QLocale::English, QLocale::UnitedStates), "M/d/yy" },
        { QLocale(QLocale::English, QLocale::Australia), "d/MM/yy" },
        { QLocale(QLocale::English, QLocale::Malta), "dd/MM/yyyy" },
        // A country the language's table leaves out takes the language's.
        { QLocale(QLocale::English, QLocale::Ireland), "dd/MM/yy" },
        { QLocale(QLocale::English, QLocale::Germany), "M/d/yy" },
        { QLocale(QLocale::German, QLocale::Germany), "dd.MM.yy" },
        { QLocale(QLocale::French, QLocale::Canada), "yy-MM-dd" },
        { QLocale(QLocale::Japanese, QLocale::Japan), "yy/MM/dd" },
        { QLocale(QLocale::Chinese, QLocale::HongKong), "yy'\u5e74'M'\u6708'd'\u65e5'" },
        // A language the platform has no data of.
        { QLocale(QLocale::Welsh, QLocale::UnitedKingdom), "M/d/yy" },
        { QLocale::c(), "M/d/yy" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(shortDatePattern(c.locale), QString::fromUtf8(c.pattern)) << c.locale.name().toStdString();
}

TEST(JavaShortDate, TypedDatesReadAsThePlatformReadsThem)
{
    // Noon, 15 December 2026: two-digit years run from 15 December 1946.
    const qint64 now = QDateTime(QDate(2026, 12, 15), QTime(12, 0)).toMSecsSinceEpoch();
    struct Case
    {
        QLocale locale;
        const char *text;
        // No value means that the text must be refused.
        std::optional<qint64> day;
    };
    // The window for two-digit years opens 80 years before now, at noon on 15 December 1946. So
    // 16/12/46 lies inside it and stays in 1946, while midnight of 15/12/46 is twelve hours too
    // early and becomes 2046. Three or four digits are taken as they stand, so 005 is the year 5.
    // February 2005 has 28 days, so 31/02/05 runs three days on to 3 March, and day 0 of March is
    // 28 February. A leading space and trailing text are ignored, but a wrong separator or a
    // missing part is refused.
    const Case cases[] = {
        { british, "05/03/05", midnightOf(2005, 3, 5) },
        { british, "5/3/05", midnightOf(2005, 3, 5) },
        { british, "05/03/2005", midnightOf(2005, 3, 5) },
        { british, " 05/03/05", midnightOf(2005, 3, 5) },
        { british, "05/03/05 and more", midnightOf(2005, 3, 5) },
        { british, "05/03/45", midnightOf(2045, 3, 5) },
        { british, "05/03/99", midnightOf(1999, 3, 5) },
        { british, "16/12/46", midnightOf(1946, 12, 16) },
        { british, "15/12/46", midnightOf(2046, 12, 15) },
        { british, "05/03/47", midnightOf(1947, 3, 5) },
        { british, "05/03/005", midnightOf(5, 3, 5) },
        // Lenient: days and months beyond their range roll over.
        { british, "31/02/05", midnightOf(2005, 3, 3) },
        { british, "01/13/05", midnightOf(2006, 1, 1) },
        { british, "00/03/05", midnightOf(2005, 2, 28) },
        { british, "05.03.05", std::nullopt },
        { british, "05/03", std::nullopt },
        { british, "/03/05", std::nullopt },
        { british, "05/03/0", std::nullopt },
        { british, "", std::nullopt },
        { british, "05/03/9999999999", std::nullopt },
        { QLocale(QLocale::English, QLocale::UnitedStates), "3/5/05", midnightOf(2005, 3, 5) },
        { QLocale(QLocale::German, QLocale::Germany), "05.03.05", midnightOf(2005, 3, 5) },
        { QLocale(QLocale::Japanese, QLocale::Japan), "05/03/05", midnightOf(2005, 3, 5) },
        { QLocale(QLocale::Chinese, QLocale::HongKong), "05\u5e743\u67085\u65e5", midnightOf(2005, 3, 5) },
    };
    for (const Case &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(parseShortDate(text, c.locale, now), c.day)
            << c.locale.name().toStdString() << " \"" << c.text << "\"";
    }
}

TEST(JavaShortDate, TheDefaultLocaleGivesThePattern)
{
    // A default-constructed QLocale is a copy of the current default, which is what has to be
    // restored at the end.
    const QLocale saved;
    QLocale::setDefault(british);
    EXPECT_EQ(parseShortDate(QStringLiteral("05/03/05")), midnightOf(2005, 3, 5));
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The same text is now month first, so it reads as 3 May instead of 5 March.
    EXPECT_EQ(parseShortDate(QStringLiteral("05/03/05")), midnightOf(2005, 5, 3));
    QLocale::setDefault(saved);
}

// What the JDK's own locale data says, written by our reference program.
TEST(JavaShortDate, PatternsAndTwoDigitYearsAreTheJdks)
{
    // FV_SHORT_DATES must be defined by the build as a string literal, because QStringLiteral
    // accepts nothing else.
    QFile file(QStringLiteral(FV_SHORT_DATES));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    const qint64 now = QDateTime(QDate(2026, 12, 15), QTime(12, 0)).toMSecsSinceEpoch();
    int patterns = 0;
    int dates = 0;
    for (const QString &line : lines) {
        const QStringList fields = line.split(u'\t');
        // Each line holds a kind, an input and the expected result. For P these are a locale name
        // and its pattern; otherwise a typed text and its day, or "none". The ASSERT also guards
        // the indexing below.
        ASSERT_EQ(fields.size(), 3) << line.toStdString();
        if (fields[0] == u'P') {
            // Only where Qt has that very language and country.
            const QStringList parts = fields[1].split(u'_');
            const QLocale::Language language = QLocale::codeToLanguage(parts[0]);
            // value(1) gives an empty string for a name without a country, where parts[1] would be
            // out of range.
            const QLocale::Territory country = QLocale::codeToTerritory(parts.value(1));
            const QLocale locale(language, country);
            // QLocale falls back to another language or country when it has no data for the pair
            // asked for. Comparing such a locale's pattern with the line would test the wrong
            // locale, so the line is skipped.
            if (language == QLocale::AnyLanguage || locale.language() != language
                || locale.territory() != country)
                continue;
            EXPECT_EQ(shortDatePattern(locale), fields[2]) << fields[1].toStdString();
            ++patterns;
        } else {
            const std::optional<qint64> read = parseShortDate(fields[1], british, now);
            if (fields[2] == QStringLiteral("none")) {
                EXPECT_EQ(read, std::nullopt) << fields[1].toStdString();
            } else {
                const QDate day = QDate::fromString(fields[2], QStringLiteral("yyyy-MM-dd"));
                EXPECT_EQ(read, QDateTime(day, QTime(0, 0)).toMSecsSinceEpoch()) << fields[1].toStdString();
            }
            ++dates;
        }
    }
    // Without these counts an empty file, or one whose locales were all skipped, would pass
    // unnoticed.
    EXPECT_GT(patterns, 100);
    EXPECT_GT(dates, 10);
}
