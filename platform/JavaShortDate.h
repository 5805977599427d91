#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// The short date form of the original platform: its own locale data's
// patterns ("dd/MM/yy" for the United Kingdom, "M/d/yy" for the United
// States) and the way its lenient date parser reads them.
namespace platform {

// The platform's short date pattern for the locale: that of the language
// and country, else of the language, else "M/d/yy".
QString shortDatePattern(const QLocale &locale);

// Reads a date typed in the default locale's short pattern; midnight of
// that day in local time, or none when the text does not match.
std::optional<qint64> parseShortDate(const QString &text);

// The same in the given locale, with two-digit years read against the
// moment `now` (milliseconds since 1970-01-01 UTC): a year of two digits
// falls in the hundred years from 80 years before now.
//
// As the platform's parser: whitespace before a number is skipped, a field
// takes all the digits there are ("5/3/2005" reads in "dd/MM/yy"), values
// beyond their range roll over (31/02 is 3 March), and text after the date
// is ignored. A year of one or of three and more digits is taken as it
// stands; years before 1 are refused.
std::optional<qint64> parseShortDate(const QString &text, const QLocale &locale, qint64 now);

} // namespace platform
