/*
 * Shows a month grid with hour and minute fields and lets the user pick a date and time. The
 * widgets hold no date logic: a click, a step button or a field losing focus passes its input to
 * the rules object, and setDates then copies the resulting state back into the widgets and into
 * TheDate. Hovering is the exception, as it changes only the look of a day cell. The widgets must
 * be built by jbInit before setDates first runs.
 */
#include "golf/ui/datetime/CardTime.h"

#include "golf/ui/datetime/StandardDateNo.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardPrintSubTitlePanel.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTextField.h"

#include <QEvent>
#include <QLabel>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace golf {

CardTime::CardTime(QWidget *frame, const QString &title, Modality modal, int x, int y, qint64 &date)
    : StandardDialog(frame, title, modal, QString())
    , TheDate(date)
    , rules(date)
{
    setWindowTitle(QStringLiteral("Select Date & Time"));
    // Creates the cells and fields that setDates writes to without checking them, so the two calls
    // cannot be swapped.
    jbInit();
    setBounds(x + 40, y + 40, 0, 0);
    setDates();
}

void CardTime::jbInit()
{
    PrevMonth = new StandardButton(QStringLiteral("Prev Month"), this);
    PrevMonth->setBounds(0, 0, 90, 25);
    NextMonth = new StandardButton(QStringLiteral("Next Month"), this);
    NextMonth->setBounds(139, 0, 90, 25);

    datesOuterPanel = new StandardFramePanel(this);
    datesOuterPanel->setGeometry(0, 35, 229, 169);
    DatesPanel = new StandardPanel(datesOuterPanel);
    DatesPanel->setBounds(5, 5, 219, 159);
    const QString heads[] = { QStringLiteral("Sun"), QStringLiteral("Mon"), QStringLiteral("Tue"),
        QStringLiteral("Wed"), QStringLiteral("Thur"), QStringLiteral("Fri"), QStringLiteral("Sat") };
    const int headX[] = { 3, 35, 65, 95, 125, 155, 185 };
    // Both arrays above have seven entries, so Columns must not exceed seven.
    for (int column = 0; column < CardTimeRules::Columns; ++column) {
        auto *head = new StandardLabel(heads[column]);
        head->setBounds(headX[column], 10, 30, StandardLabel::HEIGHT);
        DatesPanel->add(head);
    }
    for (int i = 0; i < CardTimeRules::CellCount; ++i) {
        auto *cell = new StandardDateNo;
        // Cells run left to right, then down. With seven columns, cell 9 is in column 2 of row 1
        // and lands at x 65, y 50.
        cell->setGeometry(
            5 + 30 * (i % CardTimeRules::Columns), 30 + 20 * (i / CardTimeRules::Columns), 30, 20);
        DatesPanel->add(cell);
        // The index here must match the order of rules.cells(), because setDates and the day
        // handlers pair the two by position.
        Dates[std::size_t(i)] = cell;
    }
    datesOuterPanel->addLabel(getMonth(rules.getCurrMonthDate()));

    timeOuterPanel = new StandardFramePanel(this);
    timeOuterPanel->setGeometry(0, 224, 229, 80);
    timePanel = new StandardPanel(timeOuterPanel);
    timePanel->setBounds(5, 5, 219, 70);
    TimeLab = new StandardLabel(QStringLiteral("Time"));
    TimeLab->setBounds(15, 25, 60, StandardLabel::HEIGHT);
    TimeLab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    HourUp = new StandardSmallButton(QStringLiteral("+"));
    HourUp->setBounds(80, 5, 30, StandardSmallButton::HEIGHT);
    Hours = new StandardTextField;
    Hours->setBounds(80, 25, 30, StandardTextField::HEIGHT);
    Hours->setAlignment(Qt::AlignCenter);
    HourDown = new StandardSmallButton(QStringLiteral("-"));
    HourDown->setBounds(80, 45, 30, StandardSmallButton::HEIGHT);
    MinuteUp = new StandardSmallButton(QStringLiteral("+"));
    MinuteUp->setBounds(115, 5, 30, StandardSmallButton::HEIGHT);
    Minutes = new StandardTextField;
    Minutes->setBounds(115, 25, 30, StandardTextField::HEIGHT);
    Minutes->setAlignment(Qt::AlignCenter);
    MinuteDown = new StandardSmallButton(QStringLiteral("-"));
    MinuteDown->setBounds(115, 45, 30, StandardSmallButton::HEIGHT);
    // Only digits are taken: a letter typed into the time is refused at the
    // key, not dropped silently when the field is left.
    for (StandardTextField *field : { Hours, Minutes }) {
        // The pattern limits only the characters and the length: an empty field and 99 both pass,
        // so the range is left to the rules when focus leaves. The field owns its validator.
        field->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), field));
    }
    // The list type is spelled out because pointers to different widget classes give a braced list
    // no common type to deduce.
    for (QWidget *widget :
        std::initializer_list<QWidget *> { TimeLab, HourUp, Hours, HourDown, MinuteUp, Minutes, MinuteDown })
        timePanel->add(widget);

    OK = new StandardButton(QStringLiteral("OK"), this);
    OK->setBounds(87, 314, 54, 25);

    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());

    connect(PrevMonth, &QAbstractButton::clicked, this, &CardTime::PrevMonth_actionPerformed);
    connect(NextMonth, &QAbstractButton::clicked, this, &CardTime::NextMonth_actionPerformed);
    connect(OK, &QAbstractButton::clicked, this, &CardTime::OK_actionPerformed);
    connect(HourUp, &QAbstractButton::clicked, this, &CardTime::HourUp_actionPerformed);
    connect(HourDown, &QAbstractButton::clicked, this, &CardTime::HourDown_actionPerformed);
    connect(MinuteUp, &QAbstractButton::clicked, this, &CardTime::MinuteUp_actionPerformed);
    connect(MinuteDown, &QAbstractButton::clicked, this, &CardTime::MinuteDown_actionPerformed);
    connect(Hours, &StandardTextField::focusLost, this, &CardTime::Hours_focusLost);
    connect(Minutes, &StandardTextField::focusLost, this, &CardTime::Minutes_focusLost);
    // Gaining focus is picked up in eventFilter, while losing it arrives through the focusLost
    // signals connected above.
    Hours->installEventFilter(this);
    Minutes->installEventFilter(this);
    for (int i = 0; i < CardTimeRules::CellCount; ++i) {
        StandardDateNo *cell = Dates[std::size_t(i)];
        // The index is captured by value, so each connection keeps its own cell number after the
        // loop has ended.
        connect(cell, &StandardDateNo::clicked, this, [this, i] { DaySelector_mouseClicked(i); });
        connect(cell, &StandardDateNo::mouseEntered, this, [this, i] { DaySelector_mouseEntered(i); });
        connect(cell, &StandardDateNo::mouseExited, this, [this, i] { DaySelector_mouseExited(i); });
    }
}

// Refreshes everything at once, so a handler need not know which parts its change affected. Text
// typed into the time fields is replaced by what the rules return.
void CardTime::setDates()
{
    const CardTimeRules::Grid cells = rules.cells();
    for (int i = 0; i < CardTimeRules::CellCount; ++i) {
        const CardTimeRules::Cell &cell = cells[std::size_t(i)];
        StandardDateNo *shown = Dates[std::size_t(i)];
        shown->setVisible(cell.shown);
        // A hidden cell keeps its old number and look, which are set again once the cell is shown.
        if (!cell.shown)
            continue;
        shown->setText(QString::number(cell.day));
        if (cell.selected)
            shown->setSelected();
        else
            shown->setNotSelected();
    }
    datesOuterPanel->setTitleText(rules.monthTitle());
    Hours->setText(rules.hourText());
    Minutes->setText(rules.minuteText());
    // Runs on each refresh, the constructor's included, so TheDate follows every change and does
    // not wait for OK.
    TheDate = rules.getDateTime();
}

void CardTime::PrevMonth_actionPerformed()
{
    rules.showPrevMonth();
    setDates();
    update();
}

void CardTime::OK_actionPerformed()
{
    // Nothing is left to store here, since setDates has already written TheDate; this only closes
    // the dialog with the accepted result.
    accept();
}

void CardTime::NextMonth_actionPerformed()
{
    rules.showNextMonth();
    setDates();
    update();
}

void CardTime::Minutes_focusLost()
{
    // The text goes to the rules first, because setDates overwrites the field.
    rules.typeMinutes(Minutes->text());
    setDates();
}

void CardTime::Minutes_focusGained()
{
    // The selection waits for the event loop: when a mouse press gives the focus, the line edit
    // handles that press after the focus event and would clear a selection made now. With Minutes
    // as the context object, the call is dropped if the field is destroyed first.
    QTimer::singleShot(0, Minutes, &QLineEdit::selectAll);
}

void CardTime::MinuteUp_actionPerformed()
{
    // The full refresh that follows also shows any change the step makes to the hour or the day.
    rules.stepMinutes(1);
    setDates();
}

void CardTime::MinuteDown_actionPerformed()
{
    rules.stepMinutes(-1);
    setDates();
}

void CardTime::Hours_focusLost()
{
    rules.typeHours(Hours->text());
    setDates();
}

void CardTime::Hours_focusGained()
{
    // Deferred for the same reason as in Minutes_focusGained.
    QTimer::singleShot(0, Hours, &QLineEdit::selectAll);
}

void CardTime::HourUp_actionPerformed()
{
    rules.stepHours(1);
    setDates();
}

void CardTime::HourDown_actionPerformed()
{
    rules.stepHours(-1);
    setDates();
}

// Takes the hover look off again by reapplying the plain look for the cell's current state. This
// relies on isSelected still reporting the selection while the cell is in its hover look.
void CardTime::DaySelector_mouseExited(int cell)
{
    StandardDateNo *day = Dates[std::size_t(cell)];
    if (day->isSelected())
        day->setSelected();
    else
        day->setNotSelected();
}

void CardTime::DaySelector_mouseEntered(int cell)
{
    StandardDateNo *day = Dates[std::size_t(cell)];
    if (day->isSelected())
        day->setSelectedHover();
    else
        day->setNotSelectedHover();
}

void CardTime::DaySelector_mouseClicked(int cell)
{
    // The day number comes from the rules and not from the cell's text or position: if the 1st is
    // in cell 2, a click on cell 9 chooses day 8.
    const CardTimeRules::Cell day = rules.cells()[std::size_t(cell)];
    if (!day.shown)
        return;
    rules.chooseDay(day.day);
    setDates();
}

// Only watches the two time fields. Every event goes on to the base class, so the fields still do
// their own focus handling; returning true for FocusIn would withhold it from them.
bool CardTime::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == Hours)
            Hours_focusGained();
        else if (watched == Minutes)
            Minutes_focusGained();
    }
    return StandardDialog::eventFilter(watched, event);
}

} // namespace golf

#include "moc_CardTime.cpp"
