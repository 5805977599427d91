#pragma once

#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/ui/dialogs/DialogMode.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "platform/Children.h"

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
    friend struct platform::Children<StandardMatchPlayCompetitionBasic>;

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

    // The name as typed in the name field.
    QString typedName() const;

signals:
    // The name field was left, or Return pressed in it.
    void nameCommitted();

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
