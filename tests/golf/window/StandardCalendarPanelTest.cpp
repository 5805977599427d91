// The "Diary" panel: the month grid, the selected day's rows and texts from
// the file shown as typed.

#include "WindowTestSupport.h"

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/datetime/StandardDateNo.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/window/DiaryRules.h"
#include "golf/window/StandardCalendarPanel.h"
#include "golf/window/StandardDiaryMainEntry.h"
#include "tests/golf/window/StandardDiaryMainEntryChildren.h"

#include <QApplication>
#include <QEnterEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace golf;
using Skin = StandardApplicationSkin;

// Two of the dates fall mid-month, so monthCells must answer for the whole month whichever of its
// days it is given.
TEST(DiaryRules, TheMonthGridStartsOnSundayAndUsesSixRows)
{
    struct Month
    {
        QDate month;
        int firstCell;
        int lastCell;
    };
    // March 2021 starts on a Monday, August 2021 on a Sunday, July 2023 (31
    // days) on a Saturday, February 2015 (28 days) on a Sunday.
    for (const Month &test : { Month { QDate(2021, 3, 17), 1, 31 }, Month { QDate(2021, 8, 1), 0, 30 },
             Month { QDate(2023, 7, 9), 6, 36 }, Month { QDate(2015, 2, 1), 0, 27 } }) {
        SCOPED_TRACE(test.month.toString(Qt::ISODate).toStdString());
        const auto cells = DiaryRules::monthCells(test.month);
        for (int cell = 0; cell < DiaryRules::Cells; ++cell) {
            // Cells before the 1st and after the last day hold 0, the rest the day number. For
            // July 2023 cell 6 gives 6 - 6 + 1 = 1 and cell 36 gives 36 - 6 + 1 = 31.
            const int expected
                = cell < test.firstCell || cell > test.lastCell ? 0 : cell - test.firstCell + 1;
            EXPECT_EQ(cells[std::size_t(cell)], expected) << cell;
        }
    }
    // Cells are 30 wide and 20 high, seven to a row, below 27 pixels of headroom. Cell 36 is row
    // 5, column 1, so x = 1 * 30 and y = 27 + 5 * 20 = 127.
    EXPECT_EQ(DiaryRules::cellBounds(0), QRect(0, 27, 30, 20));
    EXPECT_EQ(DiaryRules::cellBounds(36), QRect(30, 127, 30, 20));
    // Rows are 30 high and neighbours start 30 apart, so they touch without overlapping.
    EXPECT_EQ(DiaryRules::rowBounds(8), QRect(5, 242, 209, 30));
    EXPECT_EQ(DiaryRules::rowBounds(9), QRect(5, 272, 209, 30));
}

namespace {

// Whether the whole of `widget` shows inside every ancestor up to `top`.
bool wholeInside(const QWidget &widget, const QWidget &top)
{
    // Every rectangle is brought into the coordinates of `top`, so that widgets at different
    // depths can be compared.
    QRect shown(widget.mapTo(&top, QPoint(0, 0)), widget.size());
    // Checking `top` alone would not do: a row scrolled out of a list can lie within the panel's
    // rectangle and still be clipped by the list's viewport. Each ancestor on the way up therefore
    // has to contain it.
    for (const QWidget *up = widget.parentWidget(); up; up = up->parentWidget()) {
        const QRect room(up->mapTo(&top, QPoint(0, 0)), up->size());
        if (!room.contains(shown))
            return false;
        // The walk ends here because mapTo cannot map a widget above `top` into it.
        if (up == &top)
            break;
    }
    return true;
}

} // namespace

// No file is set: the grid has to show and select days without one. The run covers 31 years of 12
// months, so every starting weekday and month length comes up, leap years included.
TEST(DiaryMonths, EveryDayOfEveryMonthFrom2000To2030ShowsAndSelectsByAClick)
{
    const shelltest::LocaleGuard locale { QLocale(QLocale::English, QLocale::UnitedKingdom) };
    StandardCalendarPanel panel;
    // The panel must be shown, since isVisible is false and childAt finds nothing useful for
    // children of a hidden window.
    panel.show();
    for (QDate month(2000, 1, 1); month.year() <= 2030; month = month.addMonths(1)) {
        // Selecting the 1st also turns the grid to that month, which puts the cells in place for
        // the clicks below.
        panel.selectDay(month);
        const auto cells = DiaryRules::monthCells(month);
        // dayOfWeek runs from 1 for Monday to 7 for Sunday, and the remainder turns Sunday into
        // column 0. January 2000 starts on a Saturday, so its offset is 6 and its 31st falls in
        // cell 6 + 31 - 1 = 36.
        const int offset = month.dayOfWeek() % 7;
        for (int number = 1; number <= month.daysInMonth(); ++number) {
            const int cell = offset + number - 1;
            ASSERT_EQ(cells[std::size_t(cell)], number);
            StandardDateNo *day = panel.getDates()[std::size_t(cell)];
            const QDate date(month.year(), month.month(), number);
            ASSERT_TRUE(day->isVisible()) << date.toString(Qt::ISODate).toStdString();
            ASSERT_TRUE(wholeInside(*day, panel)) << date.toString(Qt::ISODate).toStdString();
            // What the pointer finds at the cell's centre is the cell.
            const QPoint centre = day->mapTo(&panel, day->rect().center());
            // mouseClick below delivers straight to the widget it is given, so it would not notice
            // something lying over the cell. This check does, and it also fails if a child of the
            // cell would catch the pointer.
            ASSERT_EQ(panel.childAt(centre), day) << date.toString(Qt::ISODate).toStdString();
            QTest::mouseClick(day, Qt::LeftButton, {}, day->rect().center());
            ASSERT_EQ(panel.getCurrDate(), date);
        }
    }
}

// Loads the reference society afresh for each test, so a test may rename competitions or add cards
// without touching the others.
class DiaryPanel : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so the tests can take the file as
    // loaded.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(file.load(windowtest::jdkSociety(folder.path())));
    }

    // The expected titles and day names are English text, so the guard is a member and lasts
    // through the whole test body.
    const shelltest::LocaleGuard locale { QLocale(QLocale::English, QLocale::UnitedKingdom) };
    // Members are destroyed in reverse order, so the file object goes before the folder is
    // deleted.
    QTemporaryDir folder;
    GolfFile file;
};

// The expected marks and rows are taken from the file's own calendar, then pinned with a few
// literal names and counts so that an empty calendar could not pass.
TEST_F(DiaryPanel, AMonthWithEventsMarksTheirDaysAndTheDayListsItsRowsInDiaryOrder)
{
    StandardCalendarPanel panel;
    EXPECT_EQ(panel.size(), QSize(StandardCalendarPanel::WIDTH, StandardCalendarPanel::HEIGHT));
    panel.setFile(file);
    // 2 March 2021: the first competition's round, the second knockout's
    // start and a practice card at noon, more practice cards later.
    const QDate day(2021, 3, 2);
    panel.selectDay(day);
    EXPECT_EQ(panel.getMonthTitle(), QStringLiteral("Mar 2021"));
    EXPECT_EQ(panel.getDayTitle(), QStringLiteral("Tuesday, 2 March 2021"));

    const auto cells = DiaryRules::monthCells(day);
    // Counts the marked days besides the selected one. Without it the comparison with the calendar
    // would also hold if neither side had any events.
    int marked = 0;
    for (int cell = 0; cell < DiaryRules::Cells; ++cell) {
        const StandardDateNo *dateNo = panel.getDates()[std::size_t(cell)];
        const int number = cells[std::size_t(cell)];
        // The panel is never shown here, so isVisible would be false for every cell. isVisibleTo
        // asks whether the cell would show once the panel does.
        EXPECT_EQ(dateNo->isVisibleTo(&panel), number != 0) << cell;
        if (number == 0)
            continue;
        EXPECT_EQ(dateNo->getNumberText(), QString::number(number));
        const QDate date(2021, 3, number);
        EXPECT_EQ(dateNo->isSelected(), date == day);
        // The selected day is left out of the mark check; its events are checked through the rows
        // instead.
        if (date != day) {
            // The calendar is asked by the midnight that starts the day, not by the time of an
            // event.
            const bool events = !file.getCalendar().getDateEntires(DiaryRules::midnight(date)).empty();
            EXPECT_EQ(dateNo->getHasEntries(), events) << number;
            marked += events ? 1 : 0;
        }
    }
    // Days 1, 3 to 5, 12, 13 and 22 to 24 hold events; the 30th none.
    EXPECT_GE(marked, 9);
    // The 1st is in cell 1, so the 30th is 29 cells further on.
    EXPECT_FALSE(panel.getDates()[std::size_t(1 + 29)]->getHasEntries());

    const std::vector<GolfCalendar::Entry> entries
        = file.getCalendar().getDateEntires(DiaryRules::midnight(day));
    // Fatal on a mismatch, because the loop below indexes both lists with the same number.
    ASSERT_EQ(panel.getRows().size(), entries.size());
    // Practice cards at midnight and 06:00, then at noon the round, the
    // knockout's start and a practice card, in that order.
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[2].getName(), QStringLiteral("Competition 0 - R1"));
    EXPECT_EQ(entries[3].getName(), QStringLiteral("Knockout 1 - Starts"));
    // The round and the practice card share the same time, so their order cannot come from the
    // time alone.
    EXPECT_EQ(entries[4].getDate(), entries[2].getDate());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const StandardDiaryMainEntry *row = panel.getRows()[i];
        EXPECT_EQ(row->getName(), entries[i].getName());
        EXPECT_EQ(children(*row).time->text(), entries[i].getTimeString());
        EXPECT_EQ(row->geometry(), DiaryRules::rowBounds(int(i)));
        // Entries 2 and 3 are the round and the knockout's start; 0, 1, 4 and 5 are practice
        // cards. The name, isCard and the icon must all agree on that split.
        const bool card = i != 2 && i != 3;
        EXPECT_EQ(entries[i].getName().startsWith(QStringLiteral("Practice Card - ")), card);
        EXPECT_EQ(DiaryRules::isCard(*row->getEntry()), card);
        const QPixmap &icon = card ? Skin::DIARYCARD() : Skin::DIARYCOMPETITION();
        // QPixmap has no equality operator, so the pixels are compared as images.
        EXPECT_EQ(children(*row).icon->pixmap().toImage(), icon.toImage());
    }
}

// The month on view and the selected day are separate state: the buttons change the first, a
// clicked day the second and with it the rows.
TEST_F(DiaryPanel, MonthButtonsKeepTheSelectedDayAndAClickedDaySelectsIt)
{
    StandardCalendarPanel panel;
    panel.setFile(file);
    panel.selectDay(QDate(2021, 3, 2));
    const std::size_t rows = panel.getRows().size();
    panel.NextMonth_actionPerformed();
    EXPECT_EQ(panel.getMonthTitle(), QStringLiteral("Apr 2021"));
    EXPECT_EQ(panel.getCurrDate(), QDate(2021, 3, 2));
    // The rows belong to the selected day, so they stay although that day is no longer in the
    // month on view.
    EXPECT_EQ(panel.getRows().size(), rows);
    panel.PrevMonth_actionPerformed();
    // The first press came back from April to March, this one goes on to February.
    panel.PrevMonth_actionPerformed();
    EXPECT_EQ(panel.getMonthTitle(), QStringLiteral("Feb 2021"));
    // Back to March, so that the cell index below means a day of that month.
    panel.NextMonth_actionPerformed();
    // 12 March 2021 is cell 12 (the month starts in cell 1).
    emit panel.getDates()[12]->clicked();
    EXPECT_EQ(panel.getCurrDate(), QDate(2021, 3, 12));
    // A fresh list of one row shows that the six rows of 2 March were replaced, not added to.
    ASSERT_EQ(panel.getRows().size(), 1u);
    EXPECT_EQ(children(*panel.getRows()[0]).event->text(), QStringLiteral("Competition 1 - R1"));
}

TEST_F(DiaryPanel, AClickOnARowAsksForItsRecord)
{
    StandardCalendarPanel panel;
    panel.setFile(file);
    panel.selectDay(QDate(2021, 3, 2));
    ASSERT_EQ(panel.getRows().size(), 6u);
    std::vector<GolfCalendar::Entry> opened;
    std::vector<QPoint> at;
    // The slot keeps what the signal carried, so both the number of signals and their contents can
    // be checked after the click.
    QObject::connect(&panel, &StandardCalendarPanel::entryOpened,
        [&](const GolfCalendar::Entry &entry, const QPoint &where) {
            opened.push_back(entry);
            at.push_back(where);
        });
    // The point is relative to the row, not to the panel. Row 2 is the round of the first
    // competition, after the two early practice cards.
    QTest::mouseClick(panel.getRows()[2], Qt::LeftButton, {}, QPoint(50, 10));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].getName(), QStringLiteral("Competition 0 - R1"));
    // The entry has to lead back to the competition in the file's list, not just carry its name.
    EXPECT_TRUE(opened[0].getObj() == file.getCompetitionList()->get(0));
    // The dialog opens at the row's position within the list.
    EXPECT_EQ(at[0], DiaryRules::rowBounds(2).topLeft());
}

// The pointer over a day cell gives it the hover look (a border); leaving,
// the cell takes its own look again.
TEST_F(DiaryPanel, DayCellsTakeTheirHoverLooksAndGiveThemBack)
{
    StandardCalendarPanel panel;
    panel.setFile(file);
    const QDate day(2021, 3, 2);
    panel.selectDay(day);
    const auto cells = DiaryRules::monthCells(day);
    // 2 March (selected), 3 March (events) and 30 March (no events).
    for (const int number : { 2, 3, 30 }) {
        SCOPED_TRACE(number);
        // The index found is the cell number. Empty cells hold 0 and so never match a day.
        const int cell = int(std::find(cells.begin(), cells.end(), number) - cells.begin());
        StandardDateNo *dateNo = panel.getDates()[std::size_t(cell)];
        const bool selected = dateNo->isSelected();
        const bool entries = dateNo->getHasEntries();
        // Taken before the pointer arrives, so the colour after leaving can be compared with it.
        const QColor before = dateNo->palette().color(QPalette::Window);
        // At rest only the selected day among the three has a border.
        EXPECT_EQ(dateNo->hasBorder(), selected);
        // The panel is not shown and no real pointer moves, so the events are built by hand and
        // sent directly to the cell.
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(dateNo, &enter);
        EXPECT_TRUE(dateNo->hasBorder());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(dateNo, &leave);
        // Leaving must not simply remove the border: the 2nd is selected and keeps its own, while
        // the 3rd and the 30th lose theirs.
        EXPECT_EQ(dateNo->hasBorder(), selected);
        EXPECT_EQ(dateNo->isSelected(), selected);
        EXPECT_EQ(dateNo->getHasEntries(), entries);
        EXPECT_EQ(dateNo->palette().color(QPalette::Window), before);
    }
}

// A label left to detect its format could take such a name for rich text, dropping the tags and
// showing a link.
TEST_F(DiaryPanel, NamesFromTheFileShowAsTyped)
{
    const QString name = QStringLiteral("<b>Cup</b> &amp; \"Plate\" <a href='x'>it</a>");
    // Renamed before the panel gets the file, so the rows are built with the new name.
    file.getCompetitionList()->get(0)->setName(name);
    StandardCalendarPanel panel;
    panel.setFile(file);
    panel.selectDay(QDate(2021, 3, 2));
    ASSERT_FALSE(panel.getRows().empty());
    bool found = false;
    for (const StandardDiaryMainEntry *row : panel.getRows()) {
        EXPECT_EQ(children(*row).event->textFormat(), Qt::PlainText);
        // Compares the row's own name rather than the label's text, which may be cut short to fit.
        found = found || row->getName() == name + QStringLiteral(" - R1");
    }
    EXPECT_TRUE(found);
}

// The counts lie on both sides of the limit: 9 rows fill the list and the 10th brings the scroll
// bar.
TEST_F(DiaryPanel, NineRowsShowWholeAndMoreScrollIntoView)
{
    const QDate day(2022, 6, 14);
    const GolfCardPtr model = file.getCardList()->items().front();
    // Cards already added stay in the file from pass to pass, so each pass adds only the
    // difference: 1, then 8, 1 and 4.
    int have = 0;
    for (const int count : { 1, 9, 10, 14 }) {
        SCOPED_TRACE(count);
        // `count` practice cards 20 minutes apart from 9 AM.
        for (int i = have; i < count; ++i, ++have) {
            const GolfCardPtr card = model->clone();
            // Minutes since midnight turned into milliseconds. The 14th card has i = 13, so 540 +
            // 260 = 800 minutes, which is 13:20 and still the same day.
            card->setDateTime(DiaryRules::midnight(day) + (9 * 60 + 20 * i) * 60000LL);
            file.getCardList()->add(card);
        }
        // A new panel for each count starts with its list unscrolled.
        StandardCalendarPanel panel;
        panel.setFile(file);
        panel.selectDay(day);
        panel.show();
        // Lets the pending layout work finish, so the scroll bar and the row positions are settled
        // before they are measured.
        QApplication::processEvents();
        ASSERT_EQ(int(panel.getRows().size()), count);
        auto *list = panel.findChild<QScrollArea *>();
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < std::min(count, DiaryRules::RowsShown); ++i)
            EXPECT_TRUE(wholeInside(*panel.getRows()[std::size_t(i)], panel)) << i;
        EXPECT_EQ(list->verticalScrollBar()->isVisible(), count > DiaryRules::RowsShown);
        if (count <= DiaryRules::RowsShown)
            continue;
        // This is the first row past the visible ones. It fails wholeInside through the list's
        // viewport, which cuts it off.
        EXPECT_FALSE(wholeInside(*panel.getRows()[std::size_t(DiaryRules::RowsShown)], panel));
        // Scrolled to the end, the last row shows whole, beside the bar.
        list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
        QApplication::processEvents();
        const StandardDiaryMainEntry &last = *panel.getRows().back();
        EXPECT_TRUE(wholeInside(last, panel));
        // The row's right edge, in the list's coordinates, may touch the bar's left edge but not
        // pass it.
        EXPECT_LE(last.mapTo(list, QPoint(last.width(), 0)).x(),
            list->verticalScrollBar()->mapTo(list, QPoint(0, 0)).x());
    }
}

// The label's text is shortened, while getName keeps the full name, which is how the row is found.
TEST_F(DiaryPanel, ANameTooLongForItsRowEndsInAnEllipsisAndShowsWholeAsTheTooltip)
{
    const QString name = QStringLiteral("Ladies' Matchplay Trophy 2006 and Plate");
    file.getCompetitionList()->get(0)->setName(name);
    StandardCalendarPanel panel;
    panel.setFile(file);
    panel.selectDay(QDate(2021, 3, 2));
    const StandardDiaryMainEntry *row = nullptr;
    for (const StandardDiaryMainEntry *shown : panel.getRows()) {
        if (shown->getName() == name + QStringLiteral(" - R1"))
            row = shown;
    }
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(children(*row).event->text().endsWith(QChar(0x2026)))
        << children(*row).event->text().toStdString();
    // The shortened text, ellipsis included, must itself fit, or the label would still clip it.
    EXPECT_LE(children(*row).event->fontMetrics().horizontalAdvance(children(*row).event->text()),
        children(*row).event->width());
    // Only asks that the tooltip contains the name, so other text may stand beside it.
    EXPECT_TRUE(row->toolTip().contains(name + QStringLiteral(" - R1"))) << row->toolTip().toStdString();
    // A name that fits is shown as it is.
    for (const StandardDiaryMainEntry *shown : panel.getRows()) {
        // Rows whose full name is too wide are passed over here; the others must not be shortened
        // needlessly.
        if (children(*shown).event->fontMetrics().horizontalAdvance(shown->getName())
            <= children(*shown).event->width())
            EXPECT_EQ(children(*shown).event->text(), shown->getName());
    }
}

// Uses its own file, which is given a name but never loaded, instead of the fixture's.
TEST_F(DiaryPanel, AFileWithoutRecordsMarksNothingAndListsNothing)
{
    GolfFile empty(QStringLiteral("Untitled1.glf"));
    StandardCalendarPanel panel;
    panel.setFile(empty);
    for (const StandardDateNo *cell : panel.getDates())
        EXPECT_FALSE(cell->getHasEntries());
    EXPECT_TRUE(panel.getRows().empty());
    // No day was selected by the test, so the panel has to start with a day of its own to title.
    EXPECT_FALSE(panel.getDayTitle().isEmpty());
}
