/*
 * Lets the user edit a stored practice card: the base dialog picks it, the panel edits a copy, and
 * commit writes that copy back to the record.
 */
#include "golf/screens/cards/PracticeCardAmend.h"

#include "golf/screens/cards/PracticeCardRules.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/shell/GolfFile.h"

namespace golf {

PracticeCardAmend::PracticeCardAmend(QWidget *owner, int x, int y, GolfFilePtr file)
    : PracticeCardSelection(owner, x, y, std::move(file), QStringLiteral("Amend Practice Card"),
        QStringLiteral("PracticeCardAmend"), DialogMode::Amend, QStringLiteral("Amend"))
{
    // Called here and not in the base constructor, where this class's overrides could not yet be
    // reached.
    start(*this, Layout::PlaceThenShow);
}

void PracticeCardAmend::cardChosen(const GolfCardPtr &chosen)
{
    cardDetails->setHandicapList(
        chosen->getPlayer(), *getFile()->getCardList(), *getFile()->getHandicapResetList());
    cardDetails->getHandicapList()->setCurrentlyAmending(chosen);
}

std::optional<ErrorMessage> PracticeCardAmend::commit(GolfCard &copy, GolfFile &file)
{
    ErrorMessage error;
    // The record changes through the rules; a refusal returns their message.
    if (!PracticeCardRules::amend(file, getRecord(), copy, error))
        return error;
    return std::nullopt;
}

} // namespace golf

#include "moc_PracticeCardAmend.cpp"
