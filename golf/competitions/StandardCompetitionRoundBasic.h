#pragma once

#include "golf/model/GolfCompetition.h"
#include "golf/ui/dialogs/StandardFramePanel.h"

namespace golf {

class StandardLabel;
class StandardPanel;
class StandardTextField;

// "Round Details": the read-only summary of one round of a competition,
// over a round's standings and its printed result.
class StandardCompetitionRoundBasic : public StandardFramePanel
{
    Q_OBJECT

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

    StandardTextField *getCompName() const { return compName; }
    StandardTextField *getVenue() const { return venue; }
    StandardTextField *getType() const { return type; }
    StandardTextField *getRound() const { return round; }
    StandardTextField *getDate() const { return date; }
    StandardTextField *getHoles() const { return holes; }
    StandardTextField *getComplete() const { return complete; }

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
