#include "golf/screens/courses/StandardCourseCardListBox.h"

#include <QPainter>

namespace golf {

StandardCourseCardListBox::StandardCourseCardListBox(QWidget *parent)
    : StandardComboBox(parent)
    , CourseCardList(std::make_shared<GolfCourseCardList>())
{
}

void StandardCourseCardListBox::setListBoxEntries(GolfCourseCardListPtr list)
{
    CourseCardList = list ? std::move(list) : std::make_shared<GolfCourseCardList>();
    clear();
    for (const GolfCourseCardPtr &card : CourseCardList->items())
        addItem(card->getName());
}

GolfCourseCardPtr StandardCourseCardListBox::getSelectedCourseCard() const
{
    const int selected = currentIndex();
    if (selected < 0 || selected >= CourseCardList->size())
        return nullptr;
    return CourseCardList->get(selected);
}

void StandardCourseCardListBox::paintEvent(QPaintEvent *event)
{
    StandardComboBox::paintEvent(event);
    // Two pixels of red 150, green 150, blue 255 around the box.
    QPainter painter(this);
    painter.setPen(QPen(QColor(150, 150, 255), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(1, 1, -1, -1));
}

} // namespace golf
