/*
 * Offers the players of a list as combo box rows. Row i stands for item i of the kept list, and
 * both selecting a player and reading the selection rely on that match, so the list must not be
 * reordered without filling the box again.
 */
#include "golf/screens/players/StandardPlayerListBox.h"

#include <QPainter>
#include <QStringList>

namespace golf {

StandardPlayerListBox::StandardPlayerListBox(QWidget *parent)
    : StandardComboBox(parent)
{
    setEditable(false);
}

void StandardPlayerListBox::setSelectedPlayer(const GolfPlayer *player)
{
    if (!PlayerList)
        return;
    const auto &players = PlayerList->items();
    for (std::size_t i = 0; i < players.size(); ++i) {
        // Compares addresses, so a clone with the same name does not match.
        if (players[i].get() == player) {
            setCurrentIndex(int(i));
            return;
        }
    }
}

void StandardPlayerListBox::setListBoxEntries(GolfPlayerListPtr list)
{
    PlayerList = std::move(list);
    // Clearing comes before the null check, so a null list leaves an empty box.
    clear();
    if (!PlayerList)
        return;
    // One insertion for the whole list, not one a player.
    QStringList names;
    names.reserve(qsizetype(PlayerList->items().size()));
    for (const GolfPlayerPtr &player : PlayerList->items())
        names << player->getSurname() + QStringLiteral(", ") + player->getFirstName();
    addItems(names);
}

GolfPlayerPtr StandardPlayerListBox::getSelectedPlayer() const
{
    const int index = currentIndex();
    // An empty box has index -1, which gives null here.
    if (!PlayerList || index < 0 || index >= PlayerList->size())
        return nullptr;
    return PlayerList->get(index);
}

void StandardPlayerListBox::paintEvent(QPaintEvent *event)
{
    StandardComboBox::paintEvent(event);
    // Two pixels of red 150, green 150, blue 255 around the box.
    QPainter painter(this);
    painter.setPen(QPen(BORDER, 2));
    // The two-pixel pen is centred on the line, so moving the rectangle in by one pixel keeps the
    // whole border inside the widget.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

} // namespace golf

#include "moc_StandardPlayerListBox.cpp"
