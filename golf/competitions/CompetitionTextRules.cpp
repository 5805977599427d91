/*
 * Parses in two steps: the pattern settles the form, then toInt the range, so "+5" fails the first
 * and "2147483648" the second.
 */
#include "golf/competitions/CompetitionTextRules.h"

#include <QRegularExpression>

namespace golf {

std::optional<int> CompetitionTextRules::wholeNumber(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^-?[0-9]+$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

} // namespace golf
