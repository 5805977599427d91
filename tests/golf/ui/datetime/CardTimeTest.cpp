/*
 * Drives the CardTime dialog through its widgets and checks both what it shows and the caller's
 * date. The dialog works on a reference to that qint64, so a click or a committed field shows in
 * the variable at once, with no need for OK. Hour and minute fields commit on their focusLost
 * signal, which the tests emit themselves. The last test looks at a single day cell,
 * StandardDateNo, on its own.
 */
#include "golf/ui/datetime/CardTime.h"
#include "golf/ui/datetime/StandardDateNo.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardPrintSubTitlePanel.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "tests/golf/ui/datetime/CardTimeChildren.h"

#include <QLabel>
#include <QTest>
#include <QTime>

#include <gtest/gtest.h>

using namespace golf;

namespace {

// Tests run with TZ=UTC: local time is UTC.
qint64 at(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute)).toMSecsSinceEpoch();
}

// Makes the caller's milliseconds comparable with a local date and time.
QDateTime moment(qint64 msecs)
{
    return QDateTime::fromMSecsSinceEpoch(msecs);
}

// Replaces the whole text and then commits it. setText() presses no key, so the signal has to be
// emitted by hand for the dialog to read the field. Filtering of single keys is tested separately,
// with keyClicks().
void type(StandardTextField &field, const QString &text)
{
    field.setText(text);
    emit field.focusLost();
}

} // namespace

// One dialog goes through the steps in turn, so each expected moment builds on the one before it.
TEST(CardTime, ShowsTheCallersDateAndWritesEveryChangeIntoIt)
{
    qint64 date = at(2025, 3, 14, 23, 0);
    CardTime dialog(nullptr, QStringLiteral("Date"), StandardDialog::Modality::Modal, 100, 100, date);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select Date & Time"));
    // The dialog opens 40 pixels right of and below the position it is given.
    EXPECT_EQ(dialog.pos(), QPoint(140, 140));
    EXPECT_EQ(
        platform::Children<CardTime>::getDatesOuterPanel(dialog)->titleText(), QStringLiteral("Mar 2025"));
    EXPECT_EQ(platform::Children<CardTime>::getHours(dialog)->text(), QStringLiteral("23"));
    EXPECT_EQ(platform::Children<CardTime>::getMinutes(dialog)->text(), QStringLiteral("00"));
    // 1 March 2025 is a Saturday: day 14 is in cell 6 + 13.
    EXPECT_TRUE(platform::Children<CardTime>::getDate(dialog, 19)->isSelected());
    EXPECT_EQ(platform::Children<CardTime>::getDate(dialog, 19)->getNumberText(), QStringLiteral("14"));
    EXPECT_EQ(platform::Children<CardTime>::getDate(dialog, 19)->getText(), QString());
    // March starts in cell 6, so cell 5 belongs to no day. isHidden() asks about the cell itself
    // and does not depend on the window being on screen.
    EXPECT_TRUE(platform::Children<CardTime>::getDate(dialog, 5)->isHidden());

    // 23:00 plus an hour is midnight of the 15th, so the selection must move on to cell 6 + 14 =
    // 20 and leave cell 19.
    QTest::mouseClick(platform::Children<CardTime>::getHourUp(dialog), Qt::LeftButton);
    EXPECT_EQ(moment(date), QDateTime(QDate(2025, 3, 15), QTime(0, 0)));
    EXPECT_EQ(platform::Children<CardTime>::getHours(dialog)->text(), QStringLiteral("00"));
    EXPECT_TRUE(platform::Children<CardTime>::getDate(dialog, 20)->isSelected());
    EXPECT_FALSE(platform::Children<CardTime>::getDate(dialog, 19)->isSelected());

    // One minute back from midnight returns to the 14th.
    QTest::mouseClick(platform::Children<CardTime>::getMinuteDown(dialog), Qt::LeftButton);
    EXPECT_EQ(moment(date), QDateTime(QDate(2025, 3, 14), QTime(23, 59)));

    // Cell 8 is day 8 - 6 + 1 = 3. Choosing a day keeps the time, 23:59.
    QTest::mouseClick(platform::Children<CardTime>::getDate(dialog, 8), Qt::LeftButton);
    EXPECT_EQ(moment(date), QDateTime(QDate(2025, 3, 3), QTime(23, 59)));

    // Closing without OK undoes nothing: the changes are already in the caller's variable.
    dialog.close();
    EXPECT_EQ(moment(date), QDateTime(QDate(2025, 3, 3), QTime(23, 59)));
}

// A refused entry must not stay visible, or the field would disagree with the date. An accepted
// one is rewritten too: "7" becomes "07".
TEST(CardTime, TypedTimesOutsideTheirRangeShowTheOldValueAgain)
{
    qint64 date = at(2025, 6, 1, 14, 45);
    CardTime dialog(nullptr, QString(), StandardDialog::Modality::Modal, 0, 0, date);
    // 24 is a number but one past the last hour; "ab" below is no number at all. Both bring back
    // 14.
    type(*platform::Children<CardTime>::getHours(dialog), QStringLiteral("24"));
    EXPECT_EQ(platform::Children<CardTime>::getHours(dialog)->text(), QStringLiteral("14"));
    type(*platform::Children<CardTime>::getHours(dialog), QStringLiteral("ab"));
    EXPECT_EQ(platform::Children<CardTime>::getHours(dialog)->text(), QStringLiteral("14"));
    type(*platform::Children<CardTime>::getMinutes(dialog), QStringLiteral("7"));
    EXPECT_EQ(platform::Children<CardTime>::getMinutes(dialog)->text(), QStringLiteral("07"));
    EXPECT_EQ(moment(date), QDateTime(QDate(2025, 6, 1), QTime(14, 7)));
}

// Sends single key presses, so a refused key is dropped while the rest of the text goes on: "1x9"
// leaves "19". With "ab" nothing is left, and the commit brings back the old hour.
TEST(CardTime, KeysThatAreNoDigitsAreRefusedInTheHourAndMinuteFields)
{
    struct Case
    {
        QString typed;
        QString shown;
        QTime time;
    };
    const Case cases[] = {
        { QStringLiteral("ab"), QStringLiteral("14"), QTime(14, 45) },
        { QStringLiteral("1x9"), QStringLiteral("19"), QTime(19, 45) },
        { QStringLiteral("-3"), QStringLiteral("03"), QTime(3, 45) },
        // A third digit is refused too, so "123" is read as 12.
        { QStringLiteral("123"), QStringLiteral("12"), QTime(12, 45) },
    };
    for (const Case &c : cases) {
        qint64 date = at(2025, 6, 1, 14, 45);
        CardTime dialog(nullptr, QString(), StandardDialog::Modality::Modal, 0, 0, date);
        StandardTextField *hours = platform::Children<CardTime>::getHours(dialog);
        // The field opens with "14", which already has the two digits it can take, so it is
        // emptied before typing.
        hours->clear();
        QTest::keyClicks(hours, c.typed);
        emit hours->focusLost();
        EXPECT_EQ(hours->text(), c.shown) << c.typed.toStdString();
        EXPECT_EQ(moment(date).time(), c.time) << c.typed.toStdString();
    }
    // The minute field is read without a commit, which is why "5" is not padded to "05". Both the
    // space and the letter were refused.
    qint64 date = at(2025, 6, 1, 14, 45);
    CardTime dialog(nullptr, QString(), StandardDialog::Modality::Modal, 0, 0, date);
    platform::Children<CardTime>::getMinutes(dialog)->clear();
    QTest::keyClicks(platform::Children<CardTime>::getMinutes(dialog), QStringLiteral("5 m"));
    EXPECT_EQ(platform::Children<CardTime>::getMinutes(dialog)->text(), QStringLiteral("5"));
}

// Paging changes only the month on show. From January one step back and two forward end in
// February, and OK must still leave 10 January in the caller's variable.
TEST(CardTime, ChangingTheMonthAloneKeepsTheDate)
{
    const qint64 opened = at(2025, 1, 10, 9, 5);
    qint64 date = opened;
    CardTime dialog(nullptr, QString(), StandardDialog::Modality::Modal, 0, 0, date);
    QTest::mouseClick(platform::Children<CardTime>::getPrevMonth(dialog), Qt::LeftButton);
    EXPECT_EQ(
        platform::Children<CardTime>::getDatesOuterPanel(dialog)->titleText(), QStringLiteral("Dec 2024"));
    // 1 December 2024 is a Sunday.
    EXPECT_EQ(platform::Children<CardTime>::getDate(dialog, 0)->getNumberText(), QStringLiteral("1"));
    // The chosen day is in January, so December may mark none of its cells, not even the one for
    // the 10th.
    for (int i = 0; i < CardTimeRules::CellCount; ++i)
        EXPECT_FALSE(platform::Children<CardTime>::getDate(dialog, i)->isSelected()) << i;
    QTest::mouseClick(platform::Children<CardTime>::getNextMonth(dialog), Qt::LeftButton);
    QTest::mouseClick(platform::Children<CardTime>::getNextMonth(dialog), Qt::LeftButton);
    QTest::mouseClick(platform::Children<CardTime>::getOK(dialog), Qt::LeftButton);
    EXPECT_EQ(date, opened);
    EXPECT_FALSE(dialog.isVisible());
}

// One cell takes on the looks one after another, so each look has to set border, weight and colour
// in full. "Not selected", for instance, comes after two bold looks with a border and must clear
// both.
TEST(StandardDateNo, LooksFollowSelectionHoverAndDiaryDays)
{
    StandardDateNo cell;
    EXPECT_EQ(cell.getNumberText(), QStringLiteral("00"));
    EXPECT_FALSE(cell.isSelected());
    EXPECT_FALSE(cell.getHasEntries());

    struct Case
    {
        const char *what;
        // The member function that gives the cell its look, called on the shared cell in the loop.
        void (StandardDateNo::*look)();
        QColor background;
        bool border;
        bool bold;
    };
    const Case cases[] = {
        { "selected", &StandardDateNo::setSelected, StandardApplicationSkin::DATESELECTED, true, true },
        { "selected, hovered", &StandardDateNo::setSelectedHover, StandardApplicationSkin::DATESELECTED, true,
            true },
        { "not selected", &StandardDateNo::setNotSelected, StandardApplicationSkin::DATENOTSELECTED, false,
            false },
        { "not selected, hovered", &StandardDateNo::setNotSelectedHover,
            StandardApplicationSkin::DATENOTSELECTED, true, true },
        { "diary day", &StandardDateNo::setNotSelectedDiaryItems, StandardApplicationSkin::DBOGEY, false,
            false },
    };
    // The size puts the pixel (0, 10), read below, halfway down the left edge, where a border
    // would be drawn.
    cell.resize(30, 20);
    for (const Case &c : cases) {
        (cell.*c.look)();
        EXPECT_EQ(cell.palette().color(QPalette::Window), c.background) << c.what;
        EXPECT_EQ(cell.hasBorder(), c.border) << c.what;
        EXPECT_EQ(cell.font().bold(), c.bold) << c.what;
        const QImage shot = cell.grab().toImage();
        // Checks the painted result as well as hasBorder(): the edge pixel is black exactly when a
        // border is expected.
        EXPECT_EQ(shot.pixelColor(0, 10) == QColor(Qt::black), c.border) << c.what;
    }
}
