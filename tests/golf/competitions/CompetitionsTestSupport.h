#pragma once

#include "golf/competitions/CompetitionEditorOwner.h"
#include "golf/model/GolfCompetition.h"

namespace competitionstest {

// An editor standing in for the competition editors: it holds the edited
// competition and counts the refreshes the blocks ask for.
class Editor : public golf::CompetitionEditorOwner
{
public:
    explicit Editor(golf::GolfCompetitionPtr edited)
        : competition(std::move(edited))
    {
    }

    golf::GolfCompetition *getEditedCompetition() override { return competition.get(); }
    void CopyCompetition() override { ++refreshes; }
    QPoint getDialogPosition() const override { return QPoint(100, 60); }

    golf::GolfCompetitionPtr competition;
    int refreshes = 0;
};

} // namespace competitionstest
