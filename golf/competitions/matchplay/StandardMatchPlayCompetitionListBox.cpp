/*
 * Offers the competitions of a list in a combo box and turns the selected row back into its
 * competition by position, so rows and list must keep the same order.
 */
#include "golf/competitions/matchplay/StandardMatchPlayCompetitionListBox.h"

namespace golf {

StandardMatchPlayCompetitionListBox::StandardMatchPlayCompetitionListBox(QWidget *parent)
    : StandardComboBox(parent)
{
    setEditable(false);
}

void StandardMatchPlayCompetitionListBox::setListBoxEntries(GolfMatchPlayCompetitionListPtr list)
{
    clear();
    MatchPlayCompetitionList = std::move(list);
    if (!MatchPlayCompetitionList)
        return;
    // A null entry still gets a row, an empty one, because skipping it would shift the later rows
    // against the list.
    for (const GolfMatchPlayCompetitionPtr &competition : MatchPlayCompetitionList->items())
        addItem(competition ? competition->toString() : QString());
}

GolfMatchPlayCompetitionPtr StandardMatchPlayCompetitionListBox::getSelectedCompetition() const
{
    const int index = currentIndex();
    // The index is -1 when nothing is selected, and can pass the end if the list shrank after
    // filling.
    if (!MatchPlayCompetitionList || index < 0 || index >= MatchPlayCompetitionList->size())
        return nullptr;
    return MatchPlayCompetitionList->items().at(std::size_t(index));
}

} // namespace golf
