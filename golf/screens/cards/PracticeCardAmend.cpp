#include "golf/screens/cards/PracticeCardAmend.h"

#include "golf/screens/cards/PracticeCardRules.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/screens/cards/StandardCardListBox.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/ErrorBox.h"

namespace golf {

PracticeCardAmend::PracticeCardAmend(QWidget *owner, int x, int y, GolfFilePtr file)
    : PracticeCardSelection(owner, x, y, std::move(file), QStringLiteral("Amend Practice Card"),
        QStringLiteral("PracticeCardAmend"), DialogMode::Amend, QStringLiteral("Amend"))
{
    // The card the base chose while it was built went past this class.
    if (const GolfCardPtr chosen = cardSelection->getSelectedCard())
        cardChosen(chosen);
}

void PracticeCardAmend::cardChosen(const GolfCardPtr &chosen)
{
    cardDetails->setHandicapList(chosen->getPlayer(), *file->getCardList(), *file->getHandicapResetList());
    cardDetails->getHandicapList()->setCurrentlyAmending(chosen);
}

void PracticeCardAmend::amendButton_actionPerformed()
{
    ErrorMessage error;
    if (!PracticeCardRules::amend(*file, cardSelection->getSelectedCard(), *cardDetails->card, error)) {
        ErrorBox::selectedOption(this, x(), y(), error, ErrorBox::OK_BOX);
        return;
    }
    accept();
}

} // namespace golf
