/*
 * Fills a combo box from a list of round cards and turns the chosen entry back into its card.
 * Entry and card share one index, so the box must keep the order in which it was filled.
 */
#include "golf/competitions/StandardRoundListBox.h"

#include "golf/competitions/CompetitionScoreCardRules.h"

namespace golf {

StandardRoundListBox::StandardRoundListBox(QWidget *parent)
    : StandardComboBox(parent)
{
    setEditable(false);
}

void StandardRoundListBox::setListBoxEntries(GolfCardListPtr list)
{
    clear();
    CardList = std::move(list);
    if (!CardList)
        return;
    for (const GolfCardPtr &round : CardList->items())
        addItem(CompetitionScoreCardRules::roundEntry(*round));
}

GolfCardPtr StandardRoundListBox::getSelectedCard() const
{
    const int index = currentIndex();
    // An empty box has index -1.
    if (!CardList || index < 0 || index >= CardList->size())
        return nullptr;
    return CardList->items().at(std::size_t(index));
}

} // namespace golf

#include "moc_StandardRoundListBox.cpp"
