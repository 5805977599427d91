#pragma once

#include "golf/model/GolfPlayerList.h"
#include "golf/ui/widgets/StandardComboBox.h"

namespace golf {

// The player choice: one entry a player of a list ("Surname, First name"),
// in list order.
class StandardPlayerListBox : public StandardComboBox
{
    Q_OBJECT

public:
    explicit StandardPlayerListBox(QWidget *parent = nullptr);

    // Selects the entry of this very player object; no match leaves the
    // selection as it was.
    void setSelectedPlayer(const GolfPlayer *player);
    // Keeps the list and fills the box from it; the first entry is selected.
    void setListBoxEntries(GolfPlayerListPtr list);
    // None when nothing is selected.
    GolfPlayerPtr getSelectedPlayer() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    GolfPlayerListPtr PlayerList;
};

} // namespace golf
