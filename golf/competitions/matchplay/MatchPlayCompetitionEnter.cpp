/*
 * Sets up the bracket dialog for entering results: modal, in Amend mode, with the results panel
 * 125 down and the details right of the chooser's room.
 */
#include "golf/competitions/matchplay/MatchPlayCompetitionEnter.h"

namespace golf {

MatchPlayCompetitionEnter::MatchPlayCompetitionEnter(
    QWidget *frame, int x, int y, GolfFilePtr file, GolfMatchPlayCompetitionPtr competition)
    : MatchPlayCompetitionShow(frame, QStringLiteral("Administer Competition"), Modality::Modal, x, y,
        std::move(file), std::move(competition), QStringLiteral("MatchPlayAdministration"), DialogMode::Amend,
        125, DetailsAt::Right)
{
    start(*this);
}

} // namespace golf

#include "moc_MatchPlayCompetitionEnter.cpp"
