#pragma once

#include <QString>

#include <optional>

namespace golf {

// The handicap allowance choices: three fixed fractions and "Other", a
// value typed as a decimal number.
class HcapMultSelectorRules
{
public:
    enum class Choice { Full, SevenEighths, ThreeQuarters, Other };

    HcapMultSelectorRules() = delete;

    // The button that shows a stored value, compared exactly.
    static Choice choiceFor(float multiplier);
    // The value of a fixed choice; none for "Other".
    static std::optional<float> fixedValue(Choice choice);
    // The "Other" text read as a decimal number, blanks either side ignored.
    // Only finite values of 0 or more are allowances: anything else (a text
    // that is no number, "NaN", "Infinity", a negative value) gives none.
    static std::optional<float> parse(const QString &text);
    // The field's text for a value: the shortest decimal form.
    static QString text(float multiplier);
};

} // namespace golf
