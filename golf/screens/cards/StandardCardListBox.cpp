#include "golf/screens/cards/StandardCardListBox.h"

namespace golf {

StandardCardListBox::StandardCardListBox(QWidget *parent)
    : StandardComboBox(parent)
{
}

void StandardCardListBox::setListBoxEntries(GolfCardListPtr list)
{
    CardList = std::move(list);
    clear();
    if (!CardList)
        return;
    for (const GolfCardPtr &card : CardList->items())
        addItem(card->getFullName());
}

GolfCardPtr StandardCardListBox::getSelectedCard() const
{
    const int index = currentIndex();
    if (!CardList || index < 0 || index >= int(CardList->items().size()))
        return nullptr;
    return CardList->items()[std::size_t(index)];
}

} // namespace golf
