#pragma once

#include "golf/competitions/matchplay/MatchPlayCompetitionShow.h"

namespace golf {

// "Administer Competition": the bracket with its draws and results.
class MatchPlayCompetitionEnter final : public MatchPlayCompetitionShow
{
    Q_OBJECT

public:
    MatchPlayCompetitionEnter(
        QWidget *frame, int x, int y, GolfFilePtr file, GolfMatchPlayCompetitionPtr competition);
};

} // namespace golf
