/*
 * Confirms and performs the removal of one stored card: the constructor only sets up the inherited
 * dialog, and commit passes the stored card to the shared rules and turns their false result into
 * the message it returns.
 */
#include "golf/competitions/CompetitionScoreCardDelete.h"

#include "golf/competitions/CompetitionScoreCardRules.h"

namespace golf {

CompetitionScoreCardDelete::CompetitionScoreCardDelete(
    QWidget *frame, int x, int y, GolfFilePtr file, GolfCompetitionPtr competition, GolfCardPtr card)
    : CompetitionScoreCardChange(frame, x, y, std::move(file), std::move(competition), std::move(card),
        QStringLiteral("Delete Competition Card"), QStringLiteral("StrokePlayCardDelete"), DialogMode::Delete,
        QStringLiteral("Delete"))
{
    start(*this, Layout::PlaceThenShow);
}

std::optional<ErrorMessage> CompetitionScoreCardDelete::commit(GolfCard &, GolfFile &file)
{
    // The stored card itself goes; the panel's copy is only shown.
    ErrorMessage error;
    // Removal matches by object identity, so getCard() is passed; the panel's copy would match no
    // entry.
    if (!CompetitionScoreCardRules::remove(file, getCompetition(), getCard(), error))
        return error;
    return std::nullopt;
}

} // namespace golf

#include "moc_CompetitionScoreCardDelete.cpp"
