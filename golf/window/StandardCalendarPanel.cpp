/*
 * Shows a month grid and, below it, the entries of one selected day, both read from the open
 * file's calendar. The shown month and the selected day are separate state: setDates redraws the
 * grid from both, setDiary rebuilds the day list from the selected day alone. Handlers change the
 * state first and then call whichever of the two is affected. The calendar is held as a plain
 * pointer, so clearFile must run before the file goes away.
 */
#include "golf/window/StandardCalendarPanel.h"

#include "golf/shell/GolfFile.h"
#include "golf/ui/datetime/StandardDateNo.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardPrintSubTitlePanel.h"
#include "golf/window/DiaryRules.h"
#include "golf/window/StandardDiaryButton.h"
#include "golf/window/StandardDiaryMainEntry.h"
#include "platform/Clock.h"

#include <QDateTime>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace golf {

// The initialisers lean on the order of the members in the class: CurrDate copies CurrMonthDate,
// and the inner panels need their outer ones as parents. No calendar is set yet, so the first
// setDates and setDiary show today without marks or rows.
StandardCalendarPanel::StandardCalendarPanel(QWidget *parent)
    : StandardFramePanel(parent)
    , CurrMonthDate(QDateTime::fromMSecsSinceEpoch(platform::currentMSecsSinceEpoch()).date())
    , CurrDate(CurrMonthDate)
    , datesOuterPanel(new StandardFramePanel(this))
    , dayOuterPanel(new StandardFramePanel(this))
    , datesPanel(new QWidget(datesOuterPanel))
    , dayPanel(new QWidget(dayOuterPanel))
    , dayList(new QScrollArea(dayPanel))
    , dayRows(new QWidget)
{
    jbInit();
    setDates();
    setDiary();
}

void StandardCalendarPanel::jbInit()
{
    const int small = SMALLTITLEHEIGHT;
    // The grid area holds all six week rows (cells down to y 147); the
    // group's title strip is added on top of it below.
    datesOuterPanel->setGeometry(5, 5, 229, 160);
    datesPanel->setGeometry(8, 5, 214, 150);
    const QStringList days { QStringLiteral("Sun"), QStringLiteral("Mon"), QStringLiteral("Tue"),
        QStringLiteral("Wed"), QStringLiteral("Thur"), QStringLiteral("Fri"), QStringLiteral("Sat") };
    // Seven columns of 30 starting at x 1: the last begins at 181 and ends at 211, inside the
    // panel's width of 214.
    for (int column = 0; column < 7; ++column) {
        auto *label = new StandardLabel(days[column], datesPanel);
        label->setAlignment(Qt::AlignCenter);
        label->setBounds(1 + 30 * column, 7, 30, 13);
    }
    // Each handler captures its cell's index, not a date, because the same 42 widgets serve every
    // month.
    for (int cell = 0; cell < DiaryRules::Cells; ++cell) {
        auto *day = new StandardDateNo(datesPanel);
        day->setGeometry(DiaryRules::cellBounds(cell));
        Dates[std::size_t(cell)] = day;
        connect(day, &StandardDateNo::clicked, this, [this, cell] { DaySelector_mouseClicked(cell); });
        connect(day, &StandardDateNo::mouseEntered, this, [this, cell] { DaySelector_mouseEntered(cell); });
        connect(day, &StandardDateNo::mouseExited, this, [this, cell] { DaySelector_mouseExited(cell); });
    }
    // The empty title creates the strip that the month buttons take as their parent, so it must
    // come before them; setDates fills in the text.
    datesOuterPanel->addSmallLabel(QString());
    PrevMonth = new StandardDiaryButton(true, datesOuterPanel->getTitle());
    PrevMonth->move(5, 4);
    NextMonth = new StandardDiaryButton(false, datesOuterPanel->getTitle());
    NextMonth->move(189, 4);
    PrevMonth->raise();
    NextMonth->raise();

    dayOuterPanel->setGeometry(5, 204, 229, 301 - small);
    dayPanel->setGeometry(5, 5, 219, 291 - small);
    dayOuterPanel->addSmallLabel(QString());
    // The day's rows scroll when there are more than fit.
    dayList->setGeometry(0, 0, dayPanel->width(), dayPanel->height());
    dayList->setFrameShape(QFrame::NoFrame);
    dayList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dayList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // setDiary sizes dayRows itself, since the rows are placed by hand and no layout could tell
    // the scroll area their height.
    dayList->setWidgetResizable(false);
    dayList->viewport()->setAutoFillBackground(false);
    dayRows->setAutoFillBackground(false);
    // The scroll area takes ownership of dayRows, which was created without a parent.
    dayList->setWidget(dayRows);
    // The list shows the panel behind it, as the rows did before they
    // scrolled: neither the scroll area nor its viewport paints the skin's
    // colours over it.
    dayList->setObjectName(QStringLiteral("diaryDayList"));
    dayRows->setObjectName(QStringLiteral("diaryDayRows"));
    dayList->setStyleSheet(
        QStringLiteral("QScrollArea#diaryDayList, QScrollArea#diaryDayList > QWidget#qt_scrollarea_viewport,"
                       " QWidget#diaryDayRows { background: transparent; }"));

    addLabel(QStringLiteral("Diary"));
    setFixedSize(WIDTH, HEIGHT);
    connect(PrevMonth, &QPushButton::clicked, this, &StandardCalendarPanel::PrevMonth_actionPerformed);
    connect(NextMonth, &QPushButton::clicked, this, &StandardCalendarPanel::NextMonth_actionPerformed);
}

// A rebuild has to come before the redraw, which would otherwise read the old entries. The panel
// keeps a pointer into the file, not a copy.
void StandardCalendarPanel::setFile(GolfFile &file, Diary diary)
{
    if (diary == Diary::Rebuild)
        file.getCalendar().refreshEntries();
    calendar = &file.getCalendar();
    setDates();
    setDiary();
}

void StandardCalendarPanel::clearFile()
{
    // With the pointer cleared first, setDates drops the marks and setDiary deletes the rows
    // without making new ones.
    calendar = nullptr;
    setDates();
    setDiary();
}

void StandardCalendarPanel::setDates()
{
    // Moving to the first of the month keeps later month steps exact: from 31 March, addMonths(1)
    // would be cut to 30 April.
    CurrMonthDate = QDate(CurrMonthDate.year(), CurrMonthDate.month(), 1);
    const std::array<int, DiaryRules::Cells> cells = DiaryRules::monthCells(CurrMonthDate);
    for (int cell = 0; cell < DiaryRules::Cells; ++cell) {
        StandardDateNo *day = Dates[std::size_t(cell)];
        const int number = cells[std::size_t(cell)];
        day->setText(QString::number(number));
        day->setVisible(number != 0);
        // A cell with number 0 lies outside the month; it stays hidden and must not reach QDate,
        // where day 0 is invalid.
        if (number == 0)
            continue;
        const QDate date(CurrMonthDate.year(), CurrMonthDate.month(), number);
        // Being selected wins over having entries. The entries flag is not refreshed for this day,
        // but it is only read for unselected days, and the pass that selects another day sets it
        // again.
        if (date == CurrDate) {
            day->setSelected();
            continue;
        }
        const bool entries = calendar && !calendar->getDateEntires(DiaryRules::midnight(date)).empty();
        // The flag is stored in the cell so that DaySelector_mouseExited can restore the look
        // without asking the calendar.
        day->setHasEntries(entries);
        if (entries)
            day->setNotSelectedDiaryItems();
        else
            day->setNotSelected();
    }
    datesOuterPanel->setTitleText(getMonthTitle());
}

// Rebuilds the list from nothing: the old rows are deleted and the vector cleared before the
// calendar is tested, so no row outlives a closed file. The day's title is set even without a
// file.
void StandardCalendarPanel::setDiary()
{
    dayOuterPanel->setTitleText(getDayTitle());
    for (StandardDiaryMainEntry *row : rows)
        delete row;
    rows.clear();
    if (!calendar)
        return;
    const std::vector<GolfCalendar::Entry> entries = calendar->getDateEntires(DiaryRules::midnight(CurrDate));
    const int count = int(entries.size());
    const bool scrolls = count > DiaryRules::RowsShown;
    // The bar's width is taken from its size hint because the bar may not be showing yet when the
    // rows are laid out.
    const int listWidth = dayList->width() - (scrolls ? dayList->verticalScrollBar()->sizeHint().width() : 0);
    // QRect::bottom() is the last pixel inside, hence the + 1: a last row at y 60 that is 30 high
    // has its bottom at 89 and needs a height of 90.
    const int listHeight = count == 0 ? 0 : DiaryRules::rowBounds(count - 1).bottom() + 1;
    dayRows->resize(listWidth, std::max(listHeight, dayList->height()));
    for (const GolfCalendar::Entry &entry : entries) {
        auto *row = new StandardDiaryMainEntry(dayRows);
        // rows.size() is this row's index, as the row is only added at the end of the loop body.
        QRect bounds = DiaryRules::rowBounds(int(rows.size()));
        // The right edge is inclusive, so one pixel column stays free: with a width of 219 the row
        // ends at 217 at the latest.
        bounds.setRight(std::min(bounds.right(), listWidth - 2));
        row->setGeometry(bounds);
        row->setEntry(entry);
        // A child added to a parent that is already visible stays hidden until it is shown.
        row->show();
        connect(row, &StandardDiaryMainEntry::opened, this,
            [this, row](const GolfCalendar::Entry &opened) { emit entryOpened(opened, row->pos()); });
        rows.push_back(row);
    }
    // A new day starts at its first entry, not where the previous day was scrolled to.
    dayList->verticalScrollBar()->setValue(0);
}

QString StandardCalendarPanel::getMonthTitle() const
{
    return DiaryRules::monthTitle(CurrMonthDate);
}

QString StandardCalendarPanel::getDayTitle() const
{
    return DiaryRules::dayTitle(CurrDate);
}

void StandardCalendarPanel::selectDay(QDate day)
{
    CurrDate = day;
    CurrMonthDate = day;
    setDates();
    setDiary();
}

// Only the grid moves; the selected day and its list stay, and the day is marked again once its
// month is back in view.
void StandardCalendarPanel::PrevMonth_actionPerformed()
{
    CurrMonthDate = CurrMonthDate.addMonths(-1);
    setDates();
}

void StandardCalendarPanel::NextMonth_actionPerformed()
{
    CurrMonthDate = CurrMonthDate.addMonths(1);
    setDates();
}

// Maps the cell back to a day through the same monthCells call that setDates drew from, so the two
// agree as long as CurrMonthDate has not changed in between. Empty cells are ignored.
void StandardCalendarPanel::DaySelector_mouseClicked(int cell)
{
    const int number = DiaryRules::monthCells(CurrMonthDate)[std::size_t(cell)];
    if (number == 0)
        return;
    CurrDate = QDate(CurrMonthDate.year(), CurrMonthDate.month(), number);
    setDates();
    setDiary();
}

void StandardCalendarPanel::DaySelector_mouseEntered(int cell)
{
    StandardDateNo *day = Dates[std::size_t(cell)];
    if (day->isSelected())
        day->setSelectedHover();
    else
        day->setNotSelectedHover();
}

// Restores one of the three looks that setDates gives, in the same order of precedence: selected,
// with entries, plain.
void StandardCalendarPanel::DaySelector_mouseExited(int cell)
{
    StandardDateNo *day = Dates[std::size_t(cell)];
    if (day->isSelected())
        day->setSelected();
    else if (day->getHasEntries())
        day->setNotSelectedDiaryItems();
    else
        day->setNotSelected();
}

} // namespace golf

#include "moc_StandardCalendarPanel.cpp"
