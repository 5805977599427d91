#pragma once

#include "golf/competitions/CompetitionBasicRules.h"
#include "golf/model/GolfCompetition.h"
#include "golf/ui/dialogs/DialogMode.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "platform/Children.h"

namespace golf {

class StandardLabel;
class StandardPanel;
class StandardTextField;

// "Competition Details": the read-only summary of a stroke-play or
// stableford competition, narrow in the editor (with the number of
// competitors) or wide over the standings and print-outs (with whether it
// is complete). Needs no owner, so a print page can build it.
class StandardCompetitionBasic : public StandardFramePanel
{
    Q_OBJECT
    friend struct platform::Children<StandardCompetitionBasic>;

public:
    static constexpr int NWIDTH = 295;
    static constexpr int NHEIGHT = 190;
    static constexpr int WWIDTH = 573;
    static constexpr int WHEIGHT = 80;

    enum class Layout { Narrow, Wide };

    StandardCompetitionBasic(Layout layout, DialogMode mode, QWidget *parent = nullptr);

    void setCompetition(GolfCompetitionPtr c);
    // Shows the competition's values again; nothing without a competition.
    void refresh();

    const GolfCompetitionPtr &getCompetition() const { return competition; }
    DialogMode getMode() const { return mode; }

    // The name as typed in the name field.
    QString typedName() const;
    void setNameEditable(bool editable);

signals:
    // The name field was left, or Return pressed in it.
    void nameCommitted();

private:
    // Puts a label and its field; the label 120 wide, right-aligned, 2 lower.
    void place(StandardLabel *label, StandardTextField *field, int labelX, int x, int y, int width);

    StandardTextField *compName;
    StandardTextField *startDate;
    StandardTextField *endDate;
    StandardTextField *holes;
    StandardTextField *rounds;
    StandardTextField *type;
    StandardTextField *complete;
    StandardTextField *players;
    GolfCompetitionPtr competition;
    DialogMode mode;
    bool wide;
    StandardPanel *inner = nullptr;
};

} // namespace golf
