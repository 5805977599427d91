#include "platform/LocalDateText.h"
#include "platform/JavaText.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace {

// Sets TZ for one test and puts back what was there.
class ZoneGuard
{
public:
    explicit ZoneGuard(const char *zone)
    {
        const char *old = std::getenv("TZ");
        hadZone = old != nullptr;
        if (old)
            previous = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneGuard()
    {
        if (hadZone)
            setenv("TZ", previous.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool hadZone = false;
    std::string previous;
};

// What the toolkit itself gives for the pattern, in local time, with the
// month of "MMM" as the program names it.
QString toolkitText(qint64 ms, const char *javaPattern, const QLocale &locale)
{
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(ms);
    QString pattern = QString::fromLatin1(javaPattern);
    pattern.replace(QRegularExpression(QStringLiteral("(?<!M)MMM(?!M)")),
        QLatin1Char('\'') + platform::shortMonthName(locale, moment.date().month()) + QLatin1Char('\''));
    return locale.toString(moment, platform::toQtDatePattern(pattern));
}

} // namespace

// The fast path gives the toolkit's text (but for the short month names),
// letter for letter, across the
// program's patterns, locales, the clock changes of a zone, midnight and
// noon, and runs of moments going forwards and back.
TEST(LocalDateText, GivesTheToolkitsTextForEveryPatternLocaleAndMoment)
{
    const char *patterns[] = { "dd MMM yyyy HH:mm a", "dd MMM yyyy", "dd MMM yy", "dd/MM/yyyy", "MMM yyyy",
        "EEEE, d MMMM yyyy", "HH:mm a", "h:mm a", "hh:mm", "EEE d/M/yy H:m:s", "yy 'at' HH 'o''clock'" };
    const QLocale locales[] = { QLocale::c(), QLocale(QLocale::English, QLocale::UnitedKingdom),
        QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France),
        QLocale(QLocale::Japanese, QLocale::Japan), QLocale(QLocale::Russian, QLocale::Russia) };
    for (const char *zone : { "UTC", "Europe/London", "America/New_York", "Australia/Adelaide" }) {
        const ZoneGuard guard(zone);
        const QTimeZone system = QTimeZone::systemTimeZone();
        ASSERT_TRUE(system.isValid()) << zone;
        std::vector<qint64> moments;
        // Either side of London's and New York's spring and autumn changes
        // of 2025, every 20 minutes, then back again.
        for (const QDateTime &change : { QDateTime(QDate(2025, 3, 30), QTime(0, 0), QTimeZone::utc()),
                 QDateTime(QDate(2025, 10, 26), QTime(0, 0), QTimeZone::utc()),
                 QDateTime(QDate(2025, 3, 9), QTime(6, 0), QTimeZone::utc()),
                 QDateTime(QDate(2025, 11, 2), QTime(5, 0), QTimeZone::utc()) }) {
            for (int step = -6; step <= 6; ++step)
                moments.push_back(change.toMSecsSinceEpoch() + step * 20 * 60000LL);
        }
        for (const QDateTime &local :
            { QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59)), QDateTime(QDate(2000, 1, 1), QTime(0, 0)),
                QDateTime(QDate(2006, 5, 14), QTime(12, 0)), QDateTime(QDate(2006, 5, 14), QTime(12, 59)),
                QDateTime(QDate(1970, 1, 1), QTime(0, 0)), QDateTime(QDate(1969, 12, 31), QTime(8, 5, 3)),
                QDateTime(QDate(2040, 2, 29), QTime(0, 30)) })
            moments.push_back(local.toMSecsSinceEpoch());
        moments.insert(moments.end(), moments.rbegin(), moments.rend());
        for (const QLocale &locale : locales) {
            for (const char *pattern : patterns) {
                platform::LocalDateText text(QString::fromLatin1(pattern), locale, system);
                ASSERT_TRUE(text.isFast()) << pattern;
                for (qint64 ms : moments) {
                    ASSERT_EQ(text.format(ms), toolkitText(ms, pattern, locale))
                        << zone << " " << locale.name().toStdString() << " " << pattern << " " << ms;
                }
            }
        }
    }
}

TEST(LocalDateText, LeavesOtherLettersAndDigitsToTheToolkit)
{
    const QTimeZone utc = QTimeZone::utc();
    const QLocale english(QLocale::English, QLocale::UnitedKingdom);
    EXPECT_FALSE(platform::LocalDateText(QStringLiteral("HH:mm:ss.SSS"), english, utc).isFast());
    EXPECT_FALSE(platform::LocalDateText(QStringLiteral("ddd MMM"), english, utc).isFast());
    EXPECT_FALSE(platform::LocalDateText(QStringLiteral("dd MMM yyyy zzz"), english, utc).isFast());
    EXPECT_FALSE(
        platform::LocalDateText(QStringLiteral("dd MMM yyyy"), QLocale(QLocale::Arabic, QLocale::Egypt), utc)
            .isFast());

    // formatDate still gives the toolkit's text for them.
    const ZoneGuard guard("Europe/London");
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const qint64 ms = QDateTime(QDate(2024, 3, 5), QTime(14, 7)).toMSecsSinceEpoch();
    EXPECT_EQ(platform::formatDate(ms, QStringLiteral("dd MMM yyyy")),
        toolkitText(ms, "dd MMM yyyy", QLocale(QLocale::Arabic, QLocale::Egypt)));
    QLocale::setDefault(english);
    EXPECT_EQ(platform::formatDate(ms, QStringLiteral("HH:mm:ss.SSS")), QStringLiteral("14:07:00.000"));
    QLocale::setDefault(QLocale::c());
}

// The formats follow a change of the default locale and of TZ.
TEST(LocalDateText, FormatDateFollowsTheLocaleAndTheZone)
{
    const qint64 ms = QDateTime(QDate(2024, 7, 5), QTime(14, 7), QTimeZone::utc()).toMSecsSinceEpoch();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    {
        const ZoneGuard guard("UTC");
        EXPECT_EQ(platform::formatDate(ms, QStringLiteral("dd MMM yyyy HH:mm a")), "05 Jul 2024 14:07 PM");
    }
    {
        const ZoneGuard guard("Europe/London");
        EXPECT_EQ(platform::formatDate(ms, QStringLiteral("dd MMM yyyy HH:mm a")), "05 Jul 2024 15:07 PM");
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        EXPECT_EQ(platform::formatDate(ms, QStringLiteral("EEEE, d MMMM yyyy")), "Freitag, 5 Juli 2024");
    }
    QLocale::setDefault(QLocale::c());
}

// Every English short month is three letters, whichever English the
// locale speaks and whichever way the pattern is formatted.
TEST(LocalDateText, EveryEnglishShortMonthIsThreeLetters)
{
    const char *const months[]
        = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
    const ZoneGuard guard("Europe/London");
    const QLocale locales[] = { QLocale(QLocale::English, QLocale::UnitedKingdom),
        QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::English, QLocale::Australia),
        QLocale(QLocale::English, QLocale::Ireland), QLocale::c() };
    for (const QLocale &locale : locales) {
        QLocale::setDefault(locale);
        for (int month = 1; month <= 12; ++month) {
            const QString name = QString::fromLatin1(months[month - 1]);
            const std::string what = locale.name().toStdString() + " " + months[month - 1];
            EXPECT_EQ(platform::shortMonthName(locale, month), name) << what;
            const qint64 ms = QDateTime(QDate(2004, month, 14), QTime(9, 30)).toMSecsSinceEpoch();
            // The tree's and the card search's patterns, and one the toolkit formats.
            // (Australia's marker reads "A.M.".)
            EXPECT_TRUE(platform::formatDate(ms, QStringLiteral("dd MMM yyyy HH:mm a"))
                            .startsWith(QStringLiteral("14 %1 2004 09:30 A").arg(name)))
                << what;
            EXPECT_EQ(
                platform::formatDate(ms, QStringLiteral("dd MMM yy")), QStringLiteral("14 %1 04").arg(name))
                << what;
            EXPECT_EQ(platform::formatDate(ms, QStringLiteral("MMM yyyy HH:mm:ss.SSS")),
                QStringLiteral("%1 2004 09:30:00.000").arg(name))
                << what;
            // The long name stays whole.
            EXPECT_EQ(platform::formatDate(ms, QStringLiteral("MMMM")), locale.monthName(month)) << what;
            // What is written reads back.
            const auto read
                = platform::parseDate(QStringLiteral("14 %1 2004").arg(name), QStringLiteral("dd MMM yyyy"));
            ASSERT_TRUE(read.has_value()) << what;
            EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(*read).date(), QDate(2004, month, 14)) << what;
        }
    }
    QLocale::setDefault(QLocale::c());
}
