/*
 * Fills the combo box with one row for each entry of a list and turns the chosen row back into its
 * competition. Row and list index must stay equal, so a null entry still gets a blank row.
 */
#include "golf/competitions/StandardCompetitionListBox.h"

namespace golf {

StandardCompetitionListBox::StandardCompetitionListBox(QWidget *parent)
    : StandardComboBox(parent)
{
    setEditable(false);
}

void StandardCompetitionListBox::setListBoxEntries(GolfCompetitionListPtr list)
{
    // Old rows go first, so a null list leaves the box empty.
    clear();
    CompetitionList = std::move(list);
    if (!CompetitionList)
        return;
    for (const GolfCompetitionPtr &competition : CompetitionList->items())
        addItem(competition ? competition->toString() : QString());
}

GolfCompetitionPtr StandardCompetitionListBox::getSelectedCompetition() const
{
    const int index = currentIndex();
    if (!CompetitionList || index < 0 || index >= CompetitionList->size())
        return nullptr;
    // Read without moving the list's cursor, which the data file keeps.
    return CompetitionList->items().at(std::size_t(index));
}

} // namespace golf
