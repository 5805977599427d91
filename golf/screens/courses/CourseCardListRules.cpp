/*
 * Picks the tooltip for a card's icon and decides which card shows as the default.
 */
#include "golf/screens/courses/CourseCardListRules.h"

namespace golf {

const QString CourseCardListRules::DATABASETIP
    = QStringLiteral("This card is kept up to date<br>via the Fairvale database");
const QString CourseCardListRules::LOCALTIP = QStringLiteral("This card is stored locally");
const QString CourseCardListRules::DEFAULTTIP = QStringLiteral(
    "<html><b>Default Card</b><br>This shows which card is used<br>for this course by default</html>");

const QString &CourseCardListRules::iconTip(const GolfCourseCard &card)
{
    return isDatabaseCard(card) ? DATABASETIP : LOCALTIP;
}

bool CourseCardListRules::isDefault(const GolfCourseCardPtr &card) const
{
    // Once a choice is made the cards' own flags no longer count, so at most one card object is
    // the default.
    if (chosen)
        return card == chosen;
    return card && card->isDefaultCard();
}

} // namespace golf
