#pragma once

#include "golf/ui/datetime/CardTimeRules.h"
#include "golf/ui/dialogs/StandardDialog.h"
#include "platform/Children.h"

#include <array>

namespace golf {

class StandardButton;
class StandardDateNo;
class StandardFramePanel;
class StandardLabel;
class StandardPanel;
class StandardSmallButton;
class StandardTextField;

// The "Select Date & Time" dialog. It works on the caller's date itself:
// every change is written into it at once, so there is nothing to confirm
// and nothing to cancel; "OK" only closes.
class CardTime : public StandardDialog
{
    Q_OBJECT

public:
    // The caller's date must outlive the dialog; the dialog is placed at
    // (x + 40, y + 40) and not shown. The title is always "Select Date & Time".
    CardTime(QWidget *frame, const QString &title, Modality modal, int x, int y, qint64 &date);

    // Shows the rules' state and writes the chosen moment into the caller's date.
    void setDates();
    static QString getMonth(const QDate &date) { return CardTimeRules::getMonth(date); }

    const CardTimeRules &getRules() const { return rules; }

public slots:
    void PrevMonth_actionPerformed();
    void OK_actionPerformed();
    void NextMonth_actionPerformed();
    void Minutes_focusLost();
    void Minutes_focusGained();
    void MinuteUp_actionPerformed();
    void MinuteDown_actionPerformed();
    void Hours_focusLost();
    void Hours_focusGained();
    void HourUp_actionPerformed();
    void HourDown_actionPerformed();
    void DaySelector_mouseExited(int cell);
    void DaySelector_mouseEntered(int cell);
    void DaySelector_mouseClicked(int cell);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend struct platform::Children<CardTime>;

    void jbInit();

    qint64 &TheDate;
    CardTimeRules rules;
    std::array<StandardDateNo *, CardTimeRules::CellCount> Dates {};
    StandardTextField *Hours;
    StandardTextField *Minutes;
    StandardLabel *TimeLab;
    StandardButton *PrevMonth;
    StandardButton *NextMonth;
    StandardButton *OK;
    StandardSmallButton *HourUp;
    StandardSmallButton *HourDown;
    StandardSmallButton *MinuteUp;
    StandardSmallButton *MinuteDown;
    StandardFramePanel *datesOuterPanel;
    StandardFramePanel *timeOuterPanel;
    StandardPanel *DatesPanel;
    StandardPanel *timePanel;
};

} // namespace golf
