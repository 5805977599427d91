#pragma once

#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "platform/Children.h"

class QButtonGroup;

namespace golf {

class StandardPanel;
class StandardRadioButton;

// "Competition Draw": when the rounds are drawn (round by round or all at
// the start) and whether the automatic draw may pair two byes. Each choice
// goes into the competition at once.
class StandardDrawCompetition : public StandardFramePanel
{
    Q_OBJECT
    friend struct platform::Children<StandardDrawCompetition>;

public:
    static constexpr int WIDTH = 195;
    static constexpr int HEIGHT = 140;

    explicit StandardDrawCompetition(GolfMatchPlayCompetitionPtr competition, QWidget *parent = nullptr);

    void setEditable(bool editable);
    void setCompetition(GolfMatchPlayCompetitionPtr competition);

public slots:
    void roundByRound_actionPerformed();
    void onceAtStart_actionPerformed();
    void allow_actionPerformed();
    void dis_actionPerformed();

private:
    StandardRadioButton *roundByRound;
    StandardRadioButton *onceAtStart;
    StandardRadioButton *allow;
    StandardRadioButton *dis;
    GolfMatchPlayCompetitionPtr competition;
    QButtonGroup *whenButtons;
    QButtonGroup *tieButtons;
};

} // namespace golf
