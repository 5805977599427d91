/*
 * Declares the read-only form of the bracket dialog, whose title and modality the caller picks;
 * display() is inherited unchanged.
 */
#pragma once

#include "golf/competitions/matchplay/MatchPlayCompetitionShow.h"

namespace golf {

// "View Match Play Competition": read-only.
class MatchPlayCompetitionView final : public MatchPlayCompetitionShow
{
    Q_OBJECT

public:
    MatchPlayCompetitionView(QWidget *frame, const QString &title, Modality modal, int x, int y,
        GolfFilePtr file, GolfMatchPlayCompetitionPtr competition);
};

} // namespace golf
