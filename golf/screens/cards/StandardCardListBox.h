#pragma once

#include "golf/model/GolfCardList.h"
#include "golf/ui/widgets/StandardComboBox.h"

namespace golf {

// The card choice box: the cards of the list it holds, each by its display
// name, in list order.
class StandardCardListBox : public StandardComboBox
{
    Q_OBJECT
public:
    explicit StandardCardListBox(QWidget *parent = nullptr);

    void setListBoxEntries(GolfCardListPtr list);
    // The card at the selected position; none when nothing is selected.
    GolfCardPtr getSelectedCard() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    GolfCardListPtr CardList;
};

} // namespace golf
