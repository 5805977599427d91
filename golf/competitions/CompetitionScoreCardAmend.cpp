/*
 * Opens a stored competition card for editing and commits the edited copy through
 * CompetitionScoreCardRules. The shared base class builds the panel and buttons; this class adds
 * the player's handicap list and the commit.
 */
#include "golf/competitions/CompetitionScoreCardAmend.h"

#include "golf/competitions/CompetitionScoreCardRules.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/shell/GolfFile.h"

namespace golf {

CompetitionScoreCardAmend::CompetitionScoreCardAmend(
    QWidget *frame, int x, int y, GolfFilePtr file, GolfCompetitionPtr competition, GolfCardPtr card)
    : CompetitionScoreCardChange(frame, x, y, std::move(file), std::move(competition), std::move(card),
        QStringLiteral("Amend Competition Card"), QStringLiteral("StrokePlayCardAmend"), DialogMode::Amend,
        QStringLiteral("Amend"))
{
    start(*this, Layout::PlaceThenShow);
    if (const GolfPlayerPtr player = getCard()->getPlayer()) {
        // The handicap list has to be set before it is fetched and told which card is being
        // amended. A card without a player gets neither step.
        getCardPanel()->setHandicapList(
            player, *getFile()->getCardList(), *getFile()->getHandicapResetList());
        getCardPanel()->getHandicapList()->setCurrentlyAmending(getCard());
    }
}

std::optional<ErrorMessage> CompetitionScoreCardAmend::commit(GolfCard &copy, GolfFile &file)
{
    ErrorMessage error;
    // getCard() is the stored card to be changed, copy the one edited on the panel.
    if (!CompetitionScoreCardRules::amend(file, getCompetition(), getCard(), copy, error))
        return error;
    return std::nullopt;
}

} // namespace golf

#include "moc_CompetitionScoreCardAmend.cpp"
