#pragma once

#include "platform/TrimField.h"

#include <QString>

#include <optional>

namespace golf {

// Text rules shared by the competition blocks.
class CompetitionTextRules
{
public:
    CompetitionTextRules() = delete;

    // The text without leading and trailing blanks and control characters
    // (every character up to U+0020): the program's one field rule.
    static QString trimField(const QString &text) { return platform::trimField(text); }
    // A whole decimal number: an optional minus sign and digits, nothing
    // else; none for any other text or a value beyond 32 bits.
    static std::optional<int> wholeNumber(const QString &text);
};

} // namespace golf
