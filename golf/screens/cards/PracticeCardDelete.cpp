#include "golf/screens/cards/PracticeCardDelete.h"

#include "golf/screens/cards/PracticeCardRules.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/screens/cards/StandardCardListBox.h"

namespace golf {

PracticeCardDelete::PracticeCardDelete(QWidget *owner, int x, int y, GolfFilePtr file)
    : PracticeCardSelection(owner, x, y, std::move(file), QStringLiteral("Delete Practice Card"),
        QStringLiteral("PracticeCardDelete"), DialogMode::Delete, QStringLiteral("Delete"))
{
}

void PracticeCardDelete::deleteButton_actionPerformed()
{
    PracticeCardRules::remove(*file, cardSelection->getSelectedCard());
    accept();
}

} // namespace golf
