#pragma once

#include <QLocale>
#include <QString>

#include <functional>
#include <optional>

// Text forms of numbers and dates as the original platform wrote them.
namespace platform {

// A float as the shortest decimal that reads back as the same float, with at
// least one digit after the point ("28.0", "0.875"), and the exponent form
// ("1.0E7", "1.0E-4") outside 10^-3 .. 10^7.
QString floatToString(float value);

// The same rules for a 64-bit float.
QString doubleToString(double value);

// Formats a moment (milliseconds since 1970-01-01 UTC, shown in local time)
// with a date pattern of the original platform ("dd MMM yyyy HH:mm a",
// "dd/MM/yyyy", "MMM yyyy", "EEEE, d MMMM yyyy") in the default locale.
QString formatDate(qint64 msecsSinceEpoch, const QString &javaPattern);

// The month name of a pattern's "MMM" in the locale: in English the first
// three letters of the month's name ("Sep", where the toolkit's British data
// gives "Sept"), elsewhere the locale's short name.
QString shortMonthName(const QLocale &locale, int month);

// Reads a text written with such a pattern; none when it does not match.
std::optional<qint64> parseDate(const QString &text, const QString &javaPattern);

// The pattern in the notation of QLocale's date formatting.
QString toQtDatePattern(const QString &javaPattern);

// Reads such a pattern piece by piece: `text` for each stretch of literal
// text between fields (quoted text unquoted, two quotes as one), `field` for
// each run of one letter.
void readDatePattern(const QString &javaPattern, const std::function<void(const QString &text)> &text,
    const std::function<void(QChar letter, int count)> &field);

} // namespace platform
