#pragma once

#include "golf/competitions/matchplay/MatchPlayRoundDraw.h"
#include "golf/ui/dialogs/StandardDialog.h"
#include "platform/Children.h"

#include <vector>

namespace golf {

class StandardButton;
class StandardComboBox;
class StandardFramePanel;
class StandardLabel;
class StandardPanel;

// "Tie N Details": the two sides of one tie of a manual draw, chosen from
// the entries still undrawn. Its only way out is "Add Tie".
class MatchPlayManualTie : public StandardDialog
{
    Q_OBJECT
    friend struct platform::Children<MatchPlayManualTie>;

public:
    // `remaining` are the undrawn entries; the two chosen are appended to
    // `selectedList`, and their places in `remaining` kept for the caller.
    MatchPlayManualTie(QWidget *frame, const QString &title, Modality modal, int x, int y,
        const MatchPlayRoundDraw::Slips &remaining, MatchPlayRoundDraw::Slips &selectedList, int tieNo);

    // Appends every offered entry to the list.
    void setFields(StandardComboBox *list);
    // The chosen entries' indexes in the caller's remaining entries.
    int getChosen1() const;
    int getChosen2() const;

public slots:
    void player1_actionPerformed();
    void player2_actionPerformed();
    void jButton1_actionPerformed();
    // The close box and Escape leave the dialog open.
    void reject() override { }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    StandardComboBox *player1;
    StandardComboBox *player2;
    StandardButton *addTie;
    StandardFramePanel *outerPanel;
    MatchPlayRoundDraw::Slips sortedTieDrawSlips;
    std::vector<int> places;
    MatchPlayRoundDraw::Slips &selectedList;
    StandardPanel *innerPanel;
    StandardLabel *vsLab;
    int tieNo;
    bool following = false;
    bool added = false;
};

} // namespace golf
