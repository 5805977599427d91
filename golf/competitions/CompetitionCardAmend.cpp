/*
 * Edits one round card of a competition through a copy held by the score-card panel. roundAt picks
 * the card by its row and the base class keeps it as the record; display loads it into the panel,
 * and commit writes the copy's values back to it.
 */
#include "golf/competitions/CompetitionCardAmend.h"

#include "golf/competitions/CompetitionCommitRules.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/HelpKey.h"
#include "golf/ui/widgets/StandardButton.h"

namespace golf {

namespace {

// A row outside the list gives null instead of an exception from at(): with 3 rounds, rows 0 to 2
// give a card.
GolfCardPtr roundAt(const GolfCompetition &competition, int row)
{
    const GolfCardList &rounds = *competition.getCompRoundList();
    if (row < 0 || row >= rounds.size())
        return nullptr;
    return rounds.items().at(std::size_t(row));
}

} // namespace

// The base is initialised before the members, so roundAt reads `c` before it is moved into
// `competition`. `file` is not moved, because the panel's initialiser still needs it.
CompetitionCardAmend::CompetitionCardAmend(QWidget *frame, const QString &title, Modality modal, int x, int y,
    GolfFilePtr file, GolfCompetitionPtr c, int cardNo)
    : RecordDialog(
        frame, title, modal, QPoint(x + 40, y + 40), file, roundAt(*c, cardNo), { QString(), QPoint() })
    , competition(std::move(c))
    , cardDisp(new StandardCard(
          frame, DialogMode::Amend, file->getCompetitionList(), StandardCard::CardType::Template, this))
{
    cardDisp->setBounds(QRect(0, 0, StandardCard::WIDTH, StandardCard::HEIGHT));
    addButtons({ QStringLiteral("Amend"), QRect(205, 475, 60, StandardButton::HEIGHT),
        QRect(275, 475, 60, StandardButton::HEIGHT) });
    // No Help button on this screen: F1 alone opens its page.
    new HelpKey(*this, QStringLiteral("CompetitionRoundNew"));
    start(*this, Layout::PlaceThenShow);
}

GolfCard *CompetitionCardAmend::display(const GolfCardPtr &round)
{
    cardDisp->setCard(
        *round, CompetitionCommitRules::find(*getFile()->getCompetitionList(), round->getCompetitionRef()));
    cardDisp->setCompetition(competition);
    cardDisp->CopyCard();
    return cardDisp->getCard().get();
}

std::optional<ErrorMessage> CompetitionCardAmend::commit(GolfCard &copy, GolfFile &)
{
    getRecord()->amend(copy, *competition->getCompRoundList());
    return std::nullopt;
}

} // namespace golf

#include "moc_CompetitionCardAmend.cpp"
