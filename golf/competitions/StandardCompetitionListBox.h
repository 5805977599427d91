#pragma once

#include "golf/competitions/CompetitionChooser.h"
#include "golf/model/GolfCompetitionList.h"

namespace golf {

// The stroke-play and stableford competition choice.
class StandardCompetitionListBox : public CompetitionListBox<GolfCompetitionList>
{
    Q_OBJECT

public:
    using CompetitionListBox::CompetitionListBox;
};

} // namespace golf
