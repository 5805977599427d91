#pragma once

#include "golf/ui/dialogs/DialogMode.h"

#include <QString>

#include <optional>

namespace golf {

class GolfCourseCard;

// What the course card panel shows and how its fields change the card,
// without widgets: the modes, the sums, and the commits of typed texts.
class CourseCardPanelRules
{
public:
    enum Column { PAR, YARDS, SI };

    struct Sums
    {
        int outPar;
        int inPar;
        int par;
        int outYards;
        int inYards;
        int yards;
        bool operator==(const Sums &) const = default;
    };

    // Add and Amend edit the card; Delete and View show it read-only.
    static bool isEditable(DialogMode mode) { return mode == DialogMode::Add || mode == DialogMode::Amend; }
    // The out, in and total sums, over the included holes only.
    static Sums sums(const GolfCourseCard &card);
    // A whole number in base 10 (the text trimmed), else none.
    static std::optional<int> parseWhole(const QString &text);
    // Stores the typed value into hole h; a text that is no whole number is
    // dropped and a value the hole refuses leaves it as it was.
    static void setHoleValue(GolfCourseCard &card, Column column, int hole, const QString &text);
    // The SSS from a typed text; no whole number leaves it.
    static void setSSS(GolfCourseCard &card, const QString &text);
    // The tee colour position clamped to the skin's tee colours.
    static int teeColour(const GolfCourseCard &card, int colours);
};

} // namespace golf
