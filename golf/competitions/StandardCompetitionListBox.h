#pragma once

#include "golf/model/GolfCompetitionList.h"
#include "golf/ui/widgets/StandardComboBox.h"

namespace golf {

// The competition choice: one entry a competition of a list (its name), in
// list order.
class StandardCompetitionListBox : public StandardComboBox
{
    Q_OBJECT

public:
    explicit StandardCompetitionListBox(QWidget *parent = nullptr);

    // Keeps the list and fills the box from it; filling an empty box selects
    // the first entry and signals it.
    void setListBoxEntries(GolfCompetitionListPtr list);
    // None when the box is empty, nothing is selected or the list changed
    // under the box.
    GolfCompetitionPtr getSelectedCompetition() const;

    const GolfCompetitionListPtr &getCompetitionList() const { return CompetitionList; }

private:
    GolfCompetitionListPtr CompetitionList;
};

} // namespace golf
