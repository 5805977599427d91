#pragma once

#include "golf/model/GolfCompetition.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "platform/Children.h"

class QButtonGroup;

namespace golf {

class StandardPanel;
class StandardRadioButton;

// "New Handicap Applied": when the competition's cards start to count for
// handicaps. Its value is read only when asked.
class StandardHcapAppSelector : public StandardFramePanel
{
    Q_OBJECT
    friend struct platform::Children<StandardHcapAppSelector>;

public:
    explicit StandardHcapAppSelector(QWidget *parent = nullptr);

    // 0 "Never", 1 "After Each Round", else 2 "After Competition".
    GolfCompetition::HandicapApplied getApp() const;
    void setApp(int v);
    void setEditable(bool b);

private:
    StandardRadioButton *jRadioButton1;
    StandardRadioButton *jRadioButton2;
    StandardRadioButton *jRadioButton3;
    StandardPanel *inner;
    QButtonGroup *AllButtons;
};

} // namespace golf
