#pragma once

#include "golf/competitions/CompetitionChooser.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"

namespace golf {

// The knock-out choice.
class StandardMatchPlayCompetitionListBox : public CompetitionListBox<GolfMatchPlayCompetitionList>
{
    Q_OBJECT

public:
    using CompetitionListBox::CompetitionListBox;
};

} // namespace golf
