#pragma once

#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/ui/widgets/StandardComboBox.h"

namespace golf {

// The knock-out choice: one entry a competition of the list (its name), in
// list order.
class StandardMatchPlayCompetitionListBox : public StandardComboBox
{
    Q_OBJECT

public:
    explicit StandardMatchPlayCompetitionListBox(QWidget *parent = nullptr);

    // Keeps the list and fills the box from it.
    void setListBoxEntries(GolfMatchPlayCompetitionListPtr list);
    // None when nothing is selected or the list changed under the box.
    GolfMatchPlayCompetitionPtr getSelectedCompetition() const;

private:
    GolfMatchPlayCompetitionListPtr MatchPlayCompetitionList;
};

} // namespace golf
