/*
 * Turns a course card into the numbers a panel shows, and typed text back into card values. Each
 * typed text goes through parseWhole first; one that gives no number ends the edit there and the
 * card keeps its value. A number that parses goes straight to the setters of the card or its
 * holes, with no range check on the way.
 */
#include "golf/screens/courses/CourseCardPanelRules.h"

#include "golf/model/GolfCourseCard.h"

namespace golf {

CourseCardPanelRules::Sums CourseCardPanelRules::sums(const GolfCourseCard &card)
{
    const GolfCardHoles &holes = *card.getHoles();
    return { holes.getOutPar(), holes.getInPar(), holes.getPar(), holes.getOutYards(), holes.getInYards(),
        holes.getYards() };
}

std::optional<int> CourseCardPanelRules::parseWhole(const QString &text)
{
    bool ok = false;
    // " 72 " gives 72; an empty text, "7.5", "4a" or a number too large for int clears ok. The
    // flag is needed because toInt also returns 0 on failure, which a typed "0" must not be
    // confused with.
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

void CourseCardPanelRules::setHoleValue(GolfCourseCard &card, Column column, int hole, const QString &text)
{
    const std::optional<int> value = parseWhole(text);
    if (!value)
        return;
    GolfCardHoles &holes = *card.getHoles();
    switch (column) {
    case PAR:
        holes.setHolePar(hole, *value);
        break;
    case YARDS:
        holes.setHoleYards(hole, *value);
        break;
    case SI:
        holes.setHoleSI(hole, *value);
        break;
    }
}

void CourseCardPanelRules::setSSS(GolfCourseCard &card, const QString &text)
{
    if (const std::optional<int> value = parseWhole(text))
        card.setSSS(*value);
}

int CourseCardPanelRules::teeColour(const GolfCourseCard &card, int colours)
{
    const int colour = card.getColor();
    // With 4 colours, 0 to 3 pass through, while both -1 and 4 give 0, the first colour, not the
    // nearest end.
    return colour >= 0 && colour < colours ? colour : 0;
}

} // namespace golf
