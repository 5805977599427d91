/*
 * Builds players and complete scorecards from a few figures, so that handicap tests can state a
 * gross score without listing eighteen holes.
 */
#include "HandicapTestSupport.h"

#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfCourseCard.h"

#include <cstdlib>

namespace handicaptest {

golf::GolfPlayerPtr makePlayer(
    const QString &first, const QString &surname, int sex, float initialHandicap, bool threeCardRule)
{
    auto player = std::make_shared<golf::GolfPlayer>();
    player->setFirstName(first);
    player->setSurname(surname);
    player->setSex(sex);
    player->setHandicap(initialHandicap);
    player->set3CardRule(threeCardRule);
    return player;
}

golf::GolfCardPtr makeCard(const golf::GolfPlayerPtr &player, qint64 date, int gross, int sss)
{
    golf::GolfCourseCard courseCard;
    courseCard.setName(QStringLiteral("White"));
    courseCard.setSSS(sss);
    const auto &holes = courseCard.getHoles();
    const int over = gross - 4 * golf::GolfCardHoles::HoleCount;
    const int rest = over % 18;
    for (int hole = 1; hole <= golf::GolfCardHoles::HoleCount; ++hole) {
        holes->setHolePar(hole, 4);
        holes->setHoleSI(hole, hole);
        // Division truncates towards zero and the remainder keeps the sign, so this works under
        // par too. A gross of 93 is 21 over: one extra on each hole and another on the first
        // three. A gross of 67 is 5 under: one off each of the first five.
        const int extra = over / 18 + ((hole - 1) < std::abs(rest) ? (rest > 0 ? 1 : -1) : 0);
        holes->setHoleScore(hole, 4 + extra);
    }
    auto card = std::make_shared<golf::GolfCard>();
    card->setPlayer(player);
    card->setCard(courseCard);
    card->setDateTime(date);
    card->setApplyHandicapDate(date);
    card->setHandicapFrom(true);
    return card;
}

} // namespace handicaptest
