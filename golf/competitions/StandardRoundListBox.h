#pragma once

#include "golf/model/GolfCardList.h"
#include "golf/ui/widgets/StandardComboBox.h"

namespace golf {

// The "Round" choice of a competition card: one entry a round card of the
// list it holds ("<date> - Round <n> - <course> (<holes> Holes)"), in list
// order.
class StandardRoundListBox : public StandardComboBox
{
    Q_OBJECT
public:
    explicit StandardRoundListBox(QWidget *parent = nullptr);

    // Keeps the list and fills the box from it; filling an empty box selects
    // the first entry and signals it.
    void setListBoxEntries(GolfCardListPtr list);
    // None when nothing is selected.
    GolfCardPtr getSelectedCard() const;
    const GolfCardListPtr &getCardList() const { return CardList; }

private:
    GolfCardListPtr CardList;
};

} // namespace golf
