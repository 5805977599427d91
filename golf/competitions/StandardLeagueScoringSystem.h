#pragma once

#include "golf/model/GolfLeagueScoringSystem.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "platform/Children.h"

class QButtonGroup;

namespace golf {

class StandardLabel;
class StandardLeagueScoringSystemTable;
class StandardPanel;
class StandardRadioButton;
class StandardSmallButton;
class StandardButton;
class StandardTextField;

// "League Scoring System Settings": edits a league points system in place,
// every change reaching the system at once. "Standard" and "Incremental"
// are fixed; "User Defined" opens the rows, "Other" and "No Card".
class StandardLeagueScoringSystem : public StandardFramePanel
{
    Q_OBJECT
    friend struct platform::Children<StandardLeagueScoringSystem>;

public:
    static constexpr int WIDTH = 510;
    static constexpr int HEIGHT = 300;

    explicit StandardLeagueScoringSystem(GolfLeagueScoringSystemPtr system, QWidget *parent = nullptr);

    // Shows the system: "Other", "No Card", the rows, and the points box and
    // add row except for one point per place.
    void copyLeagueSystem();
    // Opens or closes the points box and the add row to change.
    void setLeagueAmend(bool b);
    // Keeps the "Other" and "No Card" texts typed but not yet confirmed, as
    // leaving the field would; for the dialog closing over a field.
    void commitFields();

    const GolfLeagueScoringSystemPtr &getLeagueScoringSystem() const { return leagueScoringSystem; }

public slots:
    void StandardRadio_itemStateChanged(bool checked);
    void IncRadio_itemStateChanged(bool checked);
    void UserRadio_itemStateChanged(bool checked);
    void FromPos_focusLost();
    void ToPos_focusLost();
    void Points_focusLost();
    void Other_focusLost();
    void NoCard_focusLost();
    void Clear_All_actionPerformed();
    void Add_actionPerformed();

private:
    // Selects the button of the system's type and applies that type.
    void chooseType(int scoringType);
    void applyType(int scoringType);
    // The to field is never before the from field once both are numbers.
    void checkRange();
    static void normalise(StandardTextField *field);

    StandardRadioButton *StandardRadio;
    StandardRadioButton *IncRadio;
    StandardRadioButton *UserRadio;
    StandardFramePanel *pointsOuter;
    StandardPanel *pointsInner;
    StandardLeagueScoringSystemTable *jTable1;
    StandardLabel *OtherLab;
    StandardTextField *Other;
    StandardLabel *jLabel7;
    StandardTextField *NoCard;
    StandardButton *Clear_All;
    StandardPanel *addPanel;
    StandardLabel *fromPosLab;
    StandardLabel *toPosLab;
    StandardLabel *pointsLab;
    StandardLabel *ruleLab;
    StandardTextField *fromPos;
    StandardLabel *toLab;
    StandardTextField *toPos;
    StandardTextField *points;
    StandardSmallButton *add;
    GolfLeagueScoringSystemPtr leagueScoringSystem;
    StandardFramePanel *systemTypeOuter;
    QButtonGroup *typeButtons;
};

} // namespace golf
