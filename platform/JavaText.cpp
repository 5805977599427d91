/*
 * Turns numbers and moments into text, and text back into moments, in the platform's notation.
 * realToString() takes the shortest digits that read back as the same number and lays them out as
 * a plain decimal or with an exponent. For dates, readDatePattern() walks a pattern and hands
 * literals and fields to its callbacks, from which toQtDatePattern() and qtPatternAt() build the
 * toolkit's pattern. formatDate() keeps its patterns per thread and goes through the toolkit only
 * where LocalDateText is not fast; parseDate() reads through the toolkit. Both use the default
 * locale.
 */
#include "platform/JavaText.h"

#include "platform/LocalDateText.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Lays out shortest round-trip digits the way the original platform does.
template <typename Real> QString realToString(Real value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // Zero lies below the decimal range tested further down and would come out as "0.0E0"; ==
    // holds for -0.0 too, so signbit tells the two apart.
    if (value == 0)
        return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");

    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string sci(buf, result.ptr);
    if (sci.find('.') == std::string::npos) {
        // One digit is shortest: the platform shows two, the nearer pair
        // (1.0E7, and 1.4E-45 for the smallest subnormal).
        result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 1);
        const std::string pair(buf, result.ptr);
        // A second digit of 0 adds nothing, so 1e+07 stays at one digit and the layout supplies
        // the 0; for the smallest float, 1e-45 becomes 1.4e-45.
        if (pair[pair.find('.') + 1] != '0')
            sci = pair;
    }

    // sci is "[-]d[.ddd]e[+-]XX"
    const bool negative = sci.front() == '-';
    const auto ePos = sci.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < ePos; ++i) {
        if (sci[i] != '.')
            digits += sci[i];
    }
    const int exponent = std::stoi(sci.substr(ePos + 1));

    std::string out = negative ? "-" : "";
    const Real magnitude = std::fabs(value);
    // The bounds are in the value's own type, so that the float 0.001f meets its bound and is
    // written "0.001" rather than with an exponent.
    if (magnitude >= Real(1e-3) && magnitude < Real(1e7)) {
        if (exponent >= 0) {
            // 1234.5 has the digits 12345 and exponent 3, so four go before the point; 100 has the
            // digit 1 and exponent 2, is filled up to 100 and gets ".0".
            const std::size_t intDigits = std::size_t(exponent) + 1;
            while (digits.size() < intDigits)
                digits += '0';
            out += digits.substr(0, intDigits);
            out += '.';
            out += digits.size() > intDigits ? digits.substr(intDigits) : "0";
        } else {
            out += "0.";
            // 0.0012 has the digits 12 and exponent -3: two zeros, then the digits.
            out += std::string(std::size_t(-exponent - 1), '0');
            out += digits;
        }
    } else {
        out += digits.substr(0, 1);
        out += '.';
        out += digits.size() > 1 ? digits.substr(1) : "0";
        out += 'E';
        out += std::to_string(exponent);
    }
    return QString::fromStdString(out);
}

bool isPatternLetter(QChar c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Gives the toolkit's spelling of one field. Only a run of exactly two y's keeps the short year,
// and S in any number becomes three-digit milliseconds.
QString mapLetterRun(QChar letter, int count)
{
    switch (letter.unicode()) {
    case 'y':
        return count == 2 ? QStringLiteral("yy") : QStringLiteral("yyyy");
    case 'M':
    case 'd':
    case 'H':
    case 'h':
    case 'm':
    case 's':
        return QString(count, letter);
    case 'S':
        return QStringLiteral("zzz");
    case 'a':
        return QStringLiteral("AP");
    case 'E':
        return count >= 4 ? QStringLiteral("dddd") : QStringLiteral("ddd");
    default:
        return QString(count, letter);
    }
}

} // namespace

QString floatToString(float value)
{
    return realToString(value);
}

QString doubleToString(double value)
{
    return realToString(value);
}

// Calls back in pattern order, with quoted and plain text between two fields joined into one call:
// "h 'o''clock'" gives the field h, then the text " o'clock".
void readDatePattern(const QString &javaPattern, const std::function<void(const QString &text)> &text,
    const std::function<void(QChar letter, int count)> &field)
{
    QString literal;
    auto flush = [&] {
        if (!literal.isEmpty())
            text(literal);
        literal.clear();
    };
    for (qsizetype i = 0; i < javaPattern.size();) {
        const QChar c = javaPattern[i];
        if (c == '\'') {
            // Quoted text; two quotes stand for one.
            qsizetype j = i + 1;
            if (j < javaPattern.size() && javaPattern[j] == '\'') {
                literal += '\'';
                i = j + 1;
                continue;
            }
            while (j < javaPattern.size()) {
                if (javaPattern[j] == '\'') {
                    if (j + 1 < javaPattern.size() && javaPattern[j + 1] == '\'') {
                        literal += '\'';
                        j += 2;
                        continue;
                    }
                    break;
                }
                literal += javaPattern[j++];
            }
            // An unclosed quote takes the rest of the pattern as text and ends the loop.
            i = j + 1;
        } else if (isPatternLetter(c)) {
            qsizetype j = i;
            while (j < javaPattern.size() && javaPattern[j] == c)
                ++j;
            flush();
            field(c, int(j - i));
            i = j;
        } else {
            literal += c;
            ++i;
        }
    }
    flush();
}

namespace {

// Literal text in the toolkit's notation: quoted where it holds a letter or
// a quote.
QString qtLiteral(const QString &literal)
{
    bool needsQuotes = false;
    for (QChar c : literal)
        needsQuotes = needsQuotes || isPatternLetter(c) || c == '\'';
    if (!needsQuotes)
        return literal;
    QString escaped = literal;
    // Quotes inside are doubled before the outer pair is added: o'clock becomes 'o''clock'.
    escaped.replace('\'', QStringLiteral("''"));
    return '\'' + escaped + '\'';
}

} // namespace

QString toQtDatePattern(const QString &javaPattern)
{
    QString out;
    readDatePattern(
        javaPattern, [&](const QString &literal) { out += qtLiteral(literal); },
        [&](QChar letter, int count) { out += mapLetterRun(letter, count); });
    return out;
}

QString shortMonthName(const QLocale &locale, int month)
{
    // English names are cut from the long ones, so September is "Sep" whatever short form the
    // toolkit has.
    if (locale.language() == QLocale::English)
        return locale.monthName(month, QLocale::LongFormat).left(3);
    return locale.monthName(month, QLocale::ShortFormat);
}

namespace {

// The pattern in the toolkit's notation with the month of `date` written out
// where the pattern names it short.
QString qtPatternAt(const QString &javaPattern, const QLocale &locale, const QDate &date)
{
    QString out;
    readDatePattern(
        javaPattern, [&](const QString &literal) { out += qtLiteral(literal); },
        [&](QChar letter, int count) {
            // The name goes in as literal text, so the finished pattern serves only dates of that
            // month.
            out += letter == u'M' && count == 3 ? qtLiteral(shortMonthName(locale, date.month()))
                                                : mapLetterRun(letter, count);
        });
    return out;
}

} // namespace

QString formatDate(qint64 msecsSinceEpoch, const QString &javaPattern)
{
    // Screens format many moments with a few patterns; each pattern is read
    // once for the default locale and the zone TZ names, and read again when
    // either changes.
    struct Formats
    {
        QLocale locale;
        std::string zoneSetting;
        std::vector<std::pair<QString, LocalDateText>> patterns;
    };
    // One cache per thread, so no lock is needed.
    thread_local std::optional<Formats> formats;
    const QLocale locale;
    const char *zone = std::getenv("TZ");
    // Keeps an unset TZ apart from an empty one.
    const std::string zoneSetting = zone ? std::string(zone) : std::string("\n(unset)");
    if (!formats || !(formats->locale == locale) || formats->zoneSetting != zoneSetting)
        formats.emplace(Formats { locale, zoneSetting, {} });
    auto known = std::find_if(formats->patterns.begin(), formats->patterns.end(),
        [&](const auto &entry) { return entry.first == javaPattern; });
    if (known == formats->patterns.end()) {
        // Caps the list, which is searched from its start at each call; a seventeenth pattern
        // empties it first.
        if (formats->patterns.size() >= 16)
            formats->patterns.clear();
        formats->patterns.emplace_back(
            javaPattern, LocalDateText(javaPattern, locale, QTimeZone::systemTimeZone()));
        // Adding may move the vector's storage, so the iterator is taken afresh.
        known = formats->patterns.end() - 1;
    }
    if (known->second.isFast())
        return known->second.format(msecsSinceEpoch);
    const QDateTime moment = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch);
    return locale.toString(moment, qtPatternAt(javaPattern, locale, moment.date()));
}

std::optional<qint64> parseDate(const QString &text, const QString &javaPattern)
{
    const QLocale locale;
    QString read = text.trimmed();
    // The toolkit reads its own short months only: a month written as
    // formatDate writes it is given the toolkit's name first.
    if (javaPattern.contains(QRegularExpression(QStringLiteral("(?<!M)MMM(?!M)")))) {
        for (int month = 1; month <= 12; ++month) {
            const QString ours = shortMonthName(locale, month);
            const QString toolkits = locale.monthName(month, QLocale::ShortFormat);
            if (ours != toolkits) {
                // Whole words only, in upper or lower case: where the toolkit's name is "Sept", "3
                // SEP 2020" becomes "3 Sept 2020", and a typed "Sept" is left alone.
                read.replace(QRegularExpression(
                                 QStringLiteral("(?<!\\w)%1(?!\\w)").arg(QRegularExpression::escape(ours)),
                                 QRegularExpression::CaseInsensitiveOption),
                    toolkits);
            }
        }
    }
    const QDateTime moment = locale.toDateTime(read, toQtDatePattern(javaPattern));
    // Text that does not fit the pattern, empty text included, ends here.
    if (!moment.isValid())
        return std::nullopt;
    return moment.toMSecsSinceEpoch();
}

} // namespace platform
