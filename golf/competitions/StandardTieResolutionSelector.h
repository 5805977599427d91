#pragma once

#include "golf/model/GolfCompetition.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "platform/Children.h"

class QButtonGroup;

namespace golf {

class StandardRadioButton;

// "Tie Resolution": how ties for first, second and other places are
// resolved. Values are read only when asked.
class StandardTieResolutionSelector : public StandardFramePanel
{
    Q_OBJECT
    friend struct platform::Children<StandardTieResolutionSelector>;

public:
    explicit StandardTieResolutionSelector(QWidget *parent = nullptr);

    GolfCompetition::TieResolution getFirstPlace() const;
    GolfCompetition::TieResolution getSecondPlace() const;
    GolfCompetition::TieResolution getOtherPlace() const;
    void setFirstPlace(int v);
    void setSecondPlace(int v);
    // A stored play-off shows as "Allow Ties": the box has no play-off.
    void setOtherPlace(int v);
    void setEditable(bool b);

private:
    StandardRadioButton *jRadioButton1;
    StandardRadioButton *jRadioButton2;
    StandardRadioButton *jRadioButton3;
    StandardRadioButton *jRadioButton4;
    StandardRadioButton *jRadioButton5;
    StandardRadioButton *jRadioButton6;
    StandardRadioButton *jRadioButton7;
    StandardRadioButton *jRadioButton8;
    QButtonGroup *FirstPlaceButtons;
    QButtonGroup *SecondPlaceButtons;
    QButtonGroup *OtherPlaceButtons;
};

} // namespace golf
