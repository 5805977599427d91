#pragma once

#include "golf/competitions/StandardCompetitionListBox.h"

namespace golf {

// The framed "Competition Name" choice of the file's stroke-play and
// stableford competitions.
class StandardCompetitionListBoxPanel : public CompetitionChooser<StandardCompetitionListBox>
{
    Q_OBJECT

public:
    using CompetitionChooser::CompetitionChooser;
};

} // namespace golf
