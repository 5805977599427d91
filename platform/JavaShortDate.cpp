/*
 * Finds a locale's short date pattern in a built-in table and reads typed dates by it.
 * shortDatePattern() picks the pattern, piecesOf() cuts it into letter runs and literals, and
 * parseShortDate() walks text and pieces side by side, gathering year, month and day. The century
 * of a two-digit year is settled only after the last piece, since the year may come first and the
 * choice can need month and day. lenientDate() then rolls overlong values over, and the result is
 * local midnight in milliseconds since 1970. The table is built once and then only read.
 */
#include "platform/JavaShortDate.h"

#include "platform/Clock.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QTime>

#include <vector>

namespace platform {

namespace {

// The short patterns of the platform's own locale data, by language and
// country. A country is listed only where it differs from its language.
const QHash<QString, QString> &shortPatterns()
{
    static const QHash<QString, QString> patterns = [] {
        struct Entry
        {
            const char *locale;
            const char *pattern;
        };
        // clang-format off
        static const Entry entries[] = {
            { "ar", "dd/MM/yy" },
            { "be", "d.M.yy" },
            { "bg", "dd.MM.yy" },
            { "ca", "dd/MM/yy" },
            { "cs", "d.M.yy" },
            { "da", "dd-MM-yy" },
            { "de", "dd.MM.yy" },
            { "el", "d/M/yyyy" },
            { "el_CY", "dd/MM/yyyy" },
            { "en", "M/d/yy" },
            { "en_AU", "d/MM/yy" },
            { "en_CA", "dd/MM/yy" },
            { "en_GB", "dd/MM/yy" },
            { "en_IE", "dd/MM/yy" },
            { "en_IN", "d/M/yy" },
            { "en_MT", "dd/MM/yyyy" },
            { "en_NZ", "d/MM/yy" },
            { "en_SG", "d/M/yy" },
            { "en_ZA", "yyyy/MM/dd" },
            { "es", "d/MM/yy" },
            { "es_AR", "dd/MM/yy" },
            { "es_BO", "dd-MM-yy" },
            { "es_CL", "dd-MM-yy" },
            { "es_CR", "dd/MM/yy" },
            { "es_DO", "dd/MM/yy" },
            { "es_EC", "dd/MM/yy" },
            { "es_HN", "MM-dd-yy" },
            { "es_NI", "MM-dd-yy" },
            { "es_PA", "MM/dd/yy" },
            { "es_PE", "dd/MM/yy" },
            { "es_PR", "MM-dd-yy" },
            { "es_PY", "dd/MM/yy" },
            { "es_SV", "MM-dd-yy" },
            { "es_US", "M/d/yy" },
            { "es_UY", "dd/MM/yy" },
            { "es_VE", "dd/MM/yy" },
            { "et", "d.MM.yy" },
            { "fi", "d.M.yyyy" },
            { "fr", "dd/MM/yy" },
            { "fr_BE", "d/MM/yy" },
            { "fr_CA", "yy-MM-dd" },
            { "fr_CH", "dd.MM.yy" },
            { "ga", "yy/MM/dd" },
            { "ga_IE", "dd/MM/yyyy" },
            { "he", "dd/MM/yy" },
            { "hi", "M/d/yy" },
            { "hi_IN", "d/M/yy" },
            { "hr", "yyyy.MM.dd" },
            { "hr_HR", "dd.MM.yy." },
            { "hu", "yyyy.MM.dd." },
            { "id", "yy/MM/dd" },
            { "id_ID", "dd/MM/yy" },
            { "is", "d.M.yyyy" },
            { "it", "dd/MM/yy" },
            { "it_CH", "dd.MM.yy" },
            { "ja", "yy/MM/dd" },
            { "ko", "yy. M. d" },
            { "lt", "yy.M.d" },
            { "lv", "yy.d.M" },
            { "mk", "d.M.yy" },
            { "ms", "yy/MM/dd" },
            { "ms_MY", "dd/MM/yyyy" },
            { "mt", "dd/MM/yyyy" },
            { "nb", "dd.MM.yy" },
            { "nl", "d-M-yy" },
            { "nl_BE", "d/MM/yy" },
            { "nn_NO", "dd.MM.yy" },
            { "no", "dd.MM.yy" },
            { "pl", "yy-MM-dd" },
            { "pl_PL", "dd.MM.yy" },
            { "pt", "dd-MM-yyyy" },
            { "pt_BR", "dd/MM/yy" },
            { "ro", "dd.MM.yyyy" },
            { "ru", "dd.MM.yy" },
            { "sk", "d.M.yyyy" },
            { "sl", "d.M.y" },
            { "sq", "yy-MM-dd" },
            { "sr", "d.M.yy." },
            { "sr_BA", "yy-MM-dd" },
            { "sv", "yyyy-MM-dd" },
            { "th", "d/M/yyyy" },
            { "tr", "dd.MM.yyyy" },
            { "uk", "dd.MM.yy" },
            { "vi", "dd/MM/yyyy" },
            { "zh", "yy-M-d" },
            { "zh_HK", "yy'\u5e74'M'\u6708'd'\u65e5'" },
            { "zh_SG", "dd/MM/yy" },
            { "zh_TW", "yyyy/M/d" },
        };
        // clang-format on
        QHash<QString, QString> byLocale;
        // Patterns are read as UTF-8 because that of zh_HK holds Chinese characters; the locale
        // names are plain ASCII.
        for (const Entry &e : entries)
            byLocale.insert(QString::fromLatin1(e.locale), QString::fromUtf8(e.pattern));
        return byLocale;
    }();
    return patterns;
}

const QString RootPattern = QStringLiteral("M/d/yy");

// One piece of a pattern: a run of one pattern letter, or literal text.
struct Piece
{
    QChar letter;
    // 0 marks literal text, which is how piecesOf() and parseShortDate() tell the two kinds apart.
    int count = 0;
    QString literal;
};

// Splits a pattern in its own order, neighbouring literal characters joined: "dd.MM.yy." gives two
// d's, ".", two M's, ".", two y's and a last ".".
std::vector<Piece> piecesOf(const QString &pattern)
{
    std::vector<Piece> pieces;
    const auto addLiteral = [&](QChar c) {
        // A letter run has a count above 0, so text after one starts a new piece; other text
        // extends the last.
        if (pieces.empty() || pieces.back().count != 0)
            pieces.push_back({});
        pieces.back().literal += c;
    };
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'\'') {
            // Quoted text; two quotes stand for one.
            if (i + 1 < pattern.size() && pattern[i + 1] == u'\'') {
                addLiteral(c);
                i += 2;
                continue;
            }
            qsizetype j = i + 1;
            for (; j < pattern.size(); ++j) {
                if (pattern[j] != u'\'') {
                    addLiteral(pattern[j]);
                } else if (j + 1 < pattern.size() && pattern[j + 1] == u'\'') {
                    addLiteral(pattern[j]);
                    ++j;
                } else {
                    break;
                }
            }
            // Goes past the closing quote; with none, j is the pattern's length, i lands beyond it
            // and the loop ends, the rest having been taken as text.
            i = j + 1;
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) {
            qsizetype j = i;
            while (j < pattern.size() && pattern[j] == c)
                ++j;
            pieces.push_back({ c, int(j - i), QString() });
            i = j;
        } else {
            addLiteral(c);
            ++i;
        }
    }
    return pieces;
}

// A day of the platform's lenient calendar: months and days beyond their
// range roll into the next ones, 0 into the previous ones.
QDate lenientDate(qint64 year, qint64 month, qint64 day)
{
    if (year < 1 || year > 99999)
        return QDate();
    // Counting from the first of the month avoids a day that the month lacks: 31/02/2005 goes to 1
    // February, then 30 days on to 3 March. Month 0 is December of the year before, day 0 the last
    // day of the month before.
    return QDate(int(year), 1, 1).addMonths(int(month - 1)).addDays(day - 1);
}

qint64 midnight(const QDate &date)
{
    return QDateTime(date, QTime(0, 0)).toMSecsSinceEpoch();
}

} // namespace

QString shortDatePattern(const QLocale &locale)
{
    const QString language = QLocale::languageToCode(locale.language());
    const QString country = QLocale::territoryToCode(locale.territory());
    const QHash<QString, QString> &patterns = shortPatterns();
    // de_AT has no entry of its own and so falls through to the "de" pattern; fr_CA is found here
    // as "yy-MM-dd".
    if (const auto found = patterns.constFind(language + u'_' + country); found != patterns.constEnd())
        return *found;
    if (const auto found = patterns.constFind(language); found != patterns.constEnd())
        return *found;
    return RootPattern;
}

std::optional<qint64> parseShortDate(const QString &text)
{
    return parseShortDate(text, QLocale(), platform::currentMSecsSinceEpoch());
}

std::optional<qint64> parseShortDate(const QString &text, const QLocale &locale, qint64 now)
{
    // Beyond this a field is no date of any calendar.
    constexpr int MaxDigits = 9;
    qint64 year = 1970;
    qint64 month = 1;
    qint64 day = 1;
    bool twoDigitYear = false;
    qsizetype pos = 0;
    for (const Piece &piece : piecesOf(shortDatePattern(locale))) {
        if (piece.count == 0) {
            // Literals must match to the character, spaces included: "yy. M. d" refuses "05.3.1".
            // Past the end mid() gives a shorter text, so a date that stops before a literal fails
            // too.
            if (text.mid(pos, piece.literal.size()) != piece.literal)
                return std::nullopt;
            pos += piece.literal.size();
            continue;
        }
        while (pos < text.size() && (text[pos] == u' ' || text[pos] == u'\t'))
            ++pos;
        const qsizetype start = pos;
        qint64 value = 0;
        while (pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9') {
            // A tenth digit refuses the text, which keeps the value below 10^9 and within the int
            // that lenientDate() casts the month to.
            if (pos - start == MaxDigits)
                return std::nullopt;
            value = value * 10 + (text[pos].unicode() - u'0');
            ++pos;
        }
        // Signs are not digits: "-5" ends up here with nothing read.
        if (pos == start)
            return std::nullopt;
        if (piece.letter == u'y') {
            year = value;
            // Depends on the digits typed as well as on the pattern: for "yy", "05" gets a
            // century, while "5" is year 5 and "2005" stays 2005. For "yyyy", "05" is year 5.
            twoDigitYear = piece.count <= 2 && pos - start == 2;
        } else if (piece.letter == u'M') {
            month = value;
        } else if (piece.letter == u'd') {
            day = value;
        } else {
            return std::nullopt;
        }
    }

    if (twoDigitYear) {
        // The hundred years from 80 years before now; a date in the first
        // year of them but before the start belongs to the end.
        const QDateTime centuryStart = QDateTime::fromMSecsSinceEpoch(now).addYears(-80);
        const int startYear = centuryStart.date().year();
        const int startTwoDigits = startYear % 100;
        const bool inStartYear = year == startTwoDigits;
        // With now on 15 June 2024 the span starts on 15 June 1944: "50" is not below 44 and gives
        // 1950, "30" is below it and gives 2030.
        year += qint64(startYear / 100) * 100 + (year < startTwoDigits ? 100 : 0);
        const QDate date = lenientDate(year, month, day);
        // In the same example, 1 March 44 first gives 1944, which is before 15 June 1944, so it
        // becomes 2044; 1 September 44 stays in 1944.
        if (inStartYear && date.isValid() && midnight(date) < centuryStart.toMSecsSinceEpoch())
            year += 100;
    }
    // Built anew, as the year may have moved by a century since.
    const QDate date = lenientDate(year, month, day);
    if (!date.isValid())
        return std::nullopt;
    return midnight(date);
}

} // namespace platform
