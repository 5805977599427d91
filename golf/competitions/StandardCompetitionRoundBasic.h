#pragma once

#include "golf/model/GolfCompetition.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "platform/Children.h"

namespace golf {

class StandardLabel;
class StandardPanel;
class StandardTextField;

// "Round Details": the read-only summary of one round of a competition,
// over a round's standings and its printed result.
class StandardCompetitionRoundBasic : public StandardFramePanel
{
    Q_OBJECT
    friend struct platform::Children<StandardCompetitionRoundBasic>;

public:
    static constexpr int WIDTH = 573;
    static constexpr int HEIGHT = 80;

    explicit StandardCompetitionRoundBasic(QWidget *parent = nullptr);

    // Stores the competition only.
    void setCompetition(GolfCompetitionPtr c) { competition = std::move(c); }
    // Shows round n (from 1); refused (false, the fields unchanged) outside
    // 1 to the number of rounds.
    bool setRound(int n);
    const GolfCompetitionPtr &getCompetition() const { return competition; }

private:
    StandardTextField *place(const char *label, int labelX, int labelWidth, int x, int y, int width);

    StandardTextField *compName;
    StandardTextField *venue;
    StandardTextField *type;
    StandardTextField *round;
    StandardTextField *date;
    StandardTextField *holes;
    StandardTextField *complete;
    StandardPanel *inner;
    GolfCompetitionPtr competition;
};

} // namespace golf
