/*
 * Turns the typed text of a course search into a LIKE condition and its values. The constructor
 * cuts the text into words; whereClause() gives one marker per word and a last one for the
 * country. boundValues() must keep that same order, since the markers are matched by position.
 */
#include "golf/shell/CourseSearchCondition.h"

namespace golf {

namespace {

bool isBlank(QChar c)
{
    return c.unicode() <= u' ';
}

QString trimmed(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text.at(start)))
        ++start;
    while (end > start && isBlank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

} // namespace

CourseSearchCondition::CourseSearchCondition(const QString &text, const QString &countryName)
    : country(countryName)
{
    QString rest = trimmed(text);
    while (!rest.isEmpty()) {
        // Only a space splits: a tab inside a word stays in it. The remainder starts with that
        // space, so trimming shortens it each round and a run of spaces gives no empty word.
        const qsizetype space = rest.indexOf(u' ');
        if (space < 0) {
            words.append(rest);
            break;
        }
        words.append(rest.left(space));
        rest = trimmed(rest.mid(space));
    }
}

bool CourseSearchCondition::startsSearch(const QString &text, const QString &hint)
{
    if (text.size() < 3 || text == hint)
        return false;
    return CourseSearchCondition(text, QString()).hasWords();
}

QString CourseSearchCondition::whereClause() const
{
    QStringList conditions;
    for (qsizetype i = 0; i < words.size(); ++i)
        conditions.append(QStringLiteral("NAME LIKE ? ESCAPE '!'"));
    conditions.append(QStringLiteral("COUNTRY = ?"));
    return conditions.join(QStringLiteral(" AND "));
}

QStringList CourseSearchCondition::boundValues() const
{
    QStringList values;
    for (const QString &word : words)
        values.append(likePattern(word));
    values.append(country);
    return values;
}

QString CourseSearchCondition::likePattern(const QString &word)
{
    QString pattern = QStringLiteral("%");
    for (const QChar c : word) {
        // For example, the word "5%_a" becomes "%5!%!_a%".
        if (c == QChar(Escape) || c == u'%' || c == u'_')
            pattern.append(QChar(Escape));
        pattern.append(c);
    }
    pattern.append(u'%');
    return pattern;
}

} // namespace golf
