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
    std::optional<ErrorMessage> missing;
    if (roundCard.getPlayer()) {
        missing = PracticeCardRules::missingChoice(roundCard, true);
    } else {
        GolfCard withPlayer(roundCard);
        withPlayer.setPlayer(std::make_shared<GolfPlayer>());
        missing = PracticeCardRules::missingChoice(withPlayer, true);
    }
    if (missing)
        return missing;
    // Every competitor's card copies the round's tees: they must be its own
    // course's.
    const GolfCoursePtr &teesCourse = roundCard.getCourseCard()->getCourse();
    if (!teesCourse || teesCourse->getName() != roundCard.getCourse()->getName())
        return ErrorMessage(QStringLiteral("Course card is not valid"),
            QStringLiteral("Please choose the course card the card was played off"));
    return std::nullopt;
}

} // namespace golf
