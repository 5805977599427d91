#pragma once

#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/ui/dialogs/DialogMode.h"
#include "golf/ui/dialogs/StandardFramePanel.h"

namespace golf {

class StandardLabel;
class StandardPanel;
class StandardSmallButton;
class StandardTextField;

// "Competition Details" of a knock-out: its name, dates (each with
// "Change"), rounds, type, whether it is complete and its number of
// competitors; narrow in the editor, wide over the bracket.
class StandardMatchPlayCompetitionBasic : public StandardFramePanel
{
    Q_OBJECT

public:
    static constexpr int NWIDTH = 295;
    static constexpr int NHEIGHT = 165;
    static constexpr int WWIDTH = 573;
    static constexpr int WHEIGHT = 90;

    enum class Layout { Narrow, Wide };

    StandardMatchPlayCompetitionBasic(
        QWidget *frame, Layout layout, DialogMode mode, QWidget *parent = nullptr);

    void setCompetition(GolfMatchPlayCompetitionPtr competition);
    void refresh();
    const GolfMatchPlayCompetitionPtr &getCompetition() const { return competition; }

    StandardTextField *getCompName() const { return compName; }
    StandardTextField *getStartDate() const { return startDate; }
    StandardTextField *getEndDate() const { return endDate; }
    StandardTextField *getRounds() const { return rounds; }
    StandardTextField *getType() const { return type; }
    StandardTextField *getComplete() const { return complete; }
    StandardTextField *getPlayers() const { return players; }
    StandardSmallButton *getChangeStartDate() const { return changeStartDate; }
    StandardSmallButton *getChangeEndDate() const { return changeEndDate; }

public slots:
    void change_StartDate_actionPerformed();
    void change_EndDate_actionPerformed();

private:
    void place(const QString &text, StandardTextField *field, int labelX, int y, int width);
    enum class Date { Start, End };
    void pickDate(Date which);

    StandardTextField *compName;
    StandardTextField *startDate;
    StandardTextField *endDate;
    StandardTextField *rounds;
    StandardTextField *type;
    StandardTextField *complete;
    StandardTextField *players;
    StandardSmallButton *changeStartDate;
    StandardSmallButton *changeEndDate;
    DialogMode mode;
    Layout layout;
    QWidget *frame;
    StandardPanel *inner;
    GolfMatchPlayCompetitionPtr competition;
};

} // namespace golf
