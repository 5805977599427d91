#pragma once

#include "golf/competitions/matchplay/StandardMatchPlayCompetitionListBox.h"

namespace golf {

// The framed "Competition Name" choice of the file's knock-outs.
class StandardMatchPlayCompetitionListBoxPanel
    : public CompetitionChooser<StandardMatchPlayCompetitionListBox>
{
    Q_OBJECT

public:
    using CompetitionChooser::CompetitionChooser;
};

} // namespace golf
