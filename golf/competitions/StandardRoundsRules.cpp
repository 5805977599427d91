#include "golf/competitions/StandardRoundsRules.h"

#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/screens/cards/PracticeCardRules.h"

namespace golf {

QString StandardRoundsRules::caption(const GolfCard &roundCard)
{
    const int holes
        = roundCard.getCourseCard() && roundCard.getHoles() ? roundCard.getHoles()->getEnabledHoles() : 0;
    return roundCard.getFullName() + QStringLiteral(" (%1 Holes)").arg(holes);
}

QStringList StandardRoundsRules::renumber(const GolfCardList &rounds)
{
    QStringList captions;
    int round = 0;
    for (const GolfCardPtr &card : rounds.items()) {
        card->setRound(++round);
        captions << caption(*card);
    }
    return captions;
}

std::optional<ErrorMessage> StandardRoundsRules::missingChoice(const GolfCard &roundCard)
{
    // A round card stands for no player (older files' round cards have no
    // player object at all): only its course and course card count.
    if (roundCard.getPlayer())
        return PracticeCardRules::missingChoice(roundCard, true);
    GolfCard withPlayer(roundCard);
    withPlayer.setPlayer(std::make_shared<GolfPlayer>());
    return PracticeCardRules::missingChoice(withPlayer, true);
}

} // namespace golf
