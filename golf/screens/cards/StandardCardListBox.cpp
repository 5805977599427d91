/*
 * Fills a choice box from a card list and turns the selected position back into a card. The two
 * are tied by position alone: entry i of the box is item i of the held list, so the list must keep
 * its order while the box shows it.
 */
#include "golf/screens/cards/StandardCardListBox.h"

#include <QPainter>

namespace golf {

StandardCardListBox::StandardCardListBox(QWidget *parent)
    : StandardComboBox(parent)
{
}

void StandardCardListBox::setListBoxEntries(GolfCardListPtr list)
{
    // The new list is stored before the box is refilled, so a selection lookup during the refill
    // already reads it. A null list leaves the box empty.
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

void StandardCardListBox::paintEvent(QPaintEvent *event)
{
    StandardComboBox::paintEvent(event);
    // Two pixels of red 150, green 150, blue 255 around the box.
    QPainter painter(this);
    painter.setPen(QPen(BORDER, 2));
    painter.setBrush(Qt::NoBrush);
    // A pen 2 wide straddles its line, so the inset of 1 keeps the whole frame inside the widget.
    // It is drawn after the base class so that it stays on top.
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

} // namespace golf

#include "moc_StandardCardListBox.cpp"
