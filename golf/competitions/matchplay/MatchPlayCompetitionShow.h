#pragma once

#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

class StandardMatchPlayCompetitionBasic;
class StandardMatchPlayCompetitionListBoxPanel;
class StandardMatchPlayResults;

// The details and the bracket of the given or chosen knock-out, read-only
// ("View Match Play Competition") or with its draws and results
// ("Administer Competition"); the Print button prints its draw.
class MatchPlayCompetitionShow : public StandardDialog
{
    Q_OBJECT

public:
    StandardMatchPlayCompetitionBasic *getDetails() const { return basic; }
    StandardMatchPlayResults *getResults() const { return results; }
    StandardMatchPlayCompetitionListBoxPanel *getChooser() const { return competitionList; }
    const GolfMatchPlayCompetitionPtr &getCompetition() const { return competition; }

public slots:
    void competitionList_actionPerformed(const QString &command);

protected:
    // `resultsMode` is the results panel's; `resultsY` where it stands.
    MatchPlayCompetitionShow(QWidget *frame, const QString &title, Modality modal, int x, int y,
        GolfFilePtr file, GolfMatchPlayCompetitionPtr competition, const QString &helpID, int resultsMode,
        int resultsY, bool detailsLeftWhenGiven);

private:
    void bind();

    GolfFilePtr currentFile;
    GolfMatchPlayCompetitionPtr competition;
    StandardMatchPlayCompetitionListBoxPanel *competitionList = nullptr;
    StandardMatchPlayCompetitionBasic *basic;
    StandardMatchPlayResults *results;
};

} // namespace golf
