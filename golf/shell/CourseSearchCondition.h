#pragma once

#include <QString>
#include <QStringList>

namespace golf {

// What a course search looks for: the words of the typed text, each to be
// found anywhere in the course name, and the country. The statement text
// holds only fixed words and markers; the words and the country are its
// bound values, with "%", "_" and the escape character itself escaped so
// that every typed character matches only itself.
class CourseSearchCondition
{
public:
    // The escape character of the LIKE clauses.
    static constexpr char16_t Escape = u'!';

    // Cuts the text into words: leading and trailing characters at or below
    // the space are dropped, then the text is split at each run of spaces.
    CourseSearchCondition(const QString &text, const QString &countryName);

    // Whether the course-name field's text starts a search: at least three
    // characters as typed, not the field's hint, and at least one word.
    static bool startsSearch(const QString &text, const QString &hint);

    const QStringList &getWords() const { return words; }
    const QString &getCountry() const { return country; }
    bool hasWords() const { return !words.isEmpty(); }

    // "NAME LIKE ? ESCAPE '!' AND ... AND COUNTRY = ?".
    QString whereClause() const;
    // The bound values in the clause's order: one pattern per word, then
    // the country.
    QStringList boundValues() const;

    // The word with "%" before and after it, its own "%", "_" and "!" escaped.
    static QString likePattern(const QString &word);

private:
    QStringList words;
    QString country;
};

} // namespace golf
