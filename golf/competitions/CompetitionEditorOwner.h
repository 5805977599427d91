#pragma once

#include <QPoint>

namespace golf {

class GolfCompetition;

// What the competition blocks need of the editor that holds them: the
// competition it edits (none for a match-play editor), a refresh of its
// details after a block changed that competition, and where its dialog
// stands, for the dialogs the blocks open.
class CompetitionEditorOwner
{
public:
    virtual ~CompetitionEditorOwner() = default;

    virtual GolfCompetition *getEditedCompetition() = 0;
    virtual void CopyCompetition() = 0;
    virtual QPoint getDialogPosition() const = 0;
};

} // namespace golf
