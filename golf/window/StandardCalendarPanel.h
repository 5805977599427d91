#pragma once

#include "golf/shell/GolfCalendar.h"
#include "golf/ui/dialogs/StandardFramePanel.h"

#include <QDate>

#include <array>
#include <vector>

class QScrollArea;

namespace golf {

class GolfFile;
class StandardDateNo;
class StandardDiaryButton;
class StandardDiaryMainEntry;

// The "Diary" panel: a month grid marking the days that hold events and the
// list of the selected day's events; a click on a row asks for its record
// to be opened.
class StandardCalendarPanel : public StandardFramePanel
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 239;
    static constexpr int HEIGHT = 530;

    explicit StandardCalendarPanel(QWidget *parent = nullptr);

    enum class Diary { Rebuild, AsLoaded };

    // Shows the file's diary for the same month and day, rebuilt first
    // unless it is the one its load built and nothing changed since.
    void setFile(GolfFile &file, Diary diary = Diary::Rebuild);
    // No file: the panel lets go of the closed file's diary and its rows'
    // records (one record kept pins the whole of its load's memory).
    void clearFile();
    void setDates();
    void setDiary();

    // The shown month and the selected day; selecting a day shows its month.
    QDate getCurrMonthDate() const { return CurrMonthDate; }
    QDate getCurrDate() const { return CurrDate; }
    void selectDay(QDate day);

    const std::array<StandardDateNo *, 42> &getDates() const { return Dates; }
    const std::vector<StandardDiaryMainEntry *> &getRows() const { return rows; }
    QString getMonthTitle() const;
    QString getDayTitle() const;

    void PrevMonth_actionPerformed();
    void NextMonth_actionPerformed();
    void DaySelector_mouseClicked(int cell);
    // The pointer on a day cell shows its hover look; leaving it, its look
    // of selected, diary day or plain day again.
    void DaySelector_mouseEntered(int cell);
    void DaySelector_mouseExited(int cell);

signals:
    // A row was clicked: its record is to be opened at the row's position
    // within the day list.
    void entryOpened(const GolfCalendar::Entry &entry, const QPoint &at);

private:
    void jbInit();

    const GolfCalendar *calendar = nullptr;
    std::array<StandardDateNo *, 42> Dates {};
    QDate CurrMonthDate;
    QDate CurrDate;
    StandardDiaryButton *PrevMonth;
    StandardDiaryButton *NextMonth;
    StandardFramePanel *datesOuterPanel;
    StandardFramePanel *dayOuterPanel;
    QWidget *datesPanel;
    QWidget *dayPanel;
    // The day's rows, in a list that scrolls.
    QScrollArea *dayList;
    QWidget *dayRows;
    std::vector<StandardDiaryMainEntry *> rows;
};

} // namespace golf
