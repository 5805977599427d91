/*
 * Shows one calendar entry as an icon with two lines of text and reports a click on it. setEntry
 * keeps the full texts, and showTexts cuts them to the labels' current width, again after each
 * resize. Hover only changes the painting.
 */
#include "golf/window/StandardDiaryMainEntry.h"

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/CutTextTip.h"
#include "golf/window/DiaryRules.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace golf {

using Skin = StandardApplicationSkin;

StandardDiaryMainEntry::StandardDiaryMainEntry(QWidget *parent)
    : QWidget(parent)
    , icon(new QLabel(this))
    , time(new QLabel(this))
    , event(new QLabel(this))
{
    // The list narrows its rows to make room for its scroll bar.
    setFixedHeight(HEIGHT);
    resize(WIDTH, HEIGHT);
    icon->setGeometry(2, 2, 26, 26);
    time->setGeometry(32, 0, 175, 14);
    time->setFont(Skin::LABELFONT());
    event->setGeometry(32, 15, 175, 14);
    // Texts from the file are shown as typed, never read as markup.
    time->setTextFormat(Qt::PlainText);
    event->setTextFormat(Qt::PlainText);
}

void StandardDiaryMainEntry::setEntry(const GolfCalendar::Entry &value)
{
    entry = value;
    timeText = value.getTimeString();
    name = value.getName();
    setToolTip(CutTextTip::plain(timeText + QLatin1Char(' ') + name));
    showTexts();
    icon->setPixmap(DiaryRules::isCard(value) ? Skin::DIARYCARD() : Skin::DIARYCOMPETITION());
}

// Cuts from the stored full texts, not from what the labels show, so a row that grows wider gets
// its letters back.
void StandardDiaryMainEntry::showTexts()
{
    time->setText(time->fontMetrics().elidedText(timeText, Qt::ElideRight, time->width()));
    event->setText(event->fontMetrics().elidedText(name, Qt::ElideRight, event->width()));
}

void StandardDiaryMainEntry::resizeEvent(QResizeEvent *)
{
    // 34 is the labels' left edge at 32 plus 2 pixels free on the right: a width of 209 gives 175.
    // A row narrower than that gets 0, not a negative width.
    const int textWidth = std::max(0, width() - 34);
    time->resize(textWidth, time->height());
    event->resize(textWidth, event->height());
    showTexts();
}

void StandardDiaryMainEntry::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(
        rect(), hover ? Skin::TEXTFIELDNOTEDITABLECOLOR.darker(110) : Skin::TEXTFIELDNOTEDITABLECOLOR);
    painter.setPen(Qt::black);
    painter.drawLine(30, 14, width(), 14);
    painter.drawLine(0, 29, width(), 29);
    // drawRect's outline reaches one pixel beyond the rectangle's width and height, so it is
    // shrunk to keep the right and bottom edges visible.
    if (hover)
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void StandardDiaryMainEntry::enterEvent(QEnterEvent *)
{
    hover = true;
    update();
}

void StandardDiaryMainEntry::leaveEvent(QEvent *)
{
    hover = false;
    update();
}

// The release must fall inside the row, so dragging off it cancels the click. A row that was never
// given an entry emits nothing.
void StandardDiaryMainEntry::mouseReleaseEvent(QMouseEvent *mouse)
{
    if (mouse->button() == Qt::LeftButton && entry && rect().contains(mouse->position().toPoint()))
        emit opened(*entry);
}

} // namespace golf

#include "moc_StandardDiaryMainEntry.cpp"
