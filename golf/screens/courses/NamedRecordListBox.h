#pragma once

#include "golf/ui/widgets/StandardComboBox.h"

#include <QColor>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>

#include <memory>
#include <utility>

namespace golf {

// A choice box of the records of one list, shown by their names in list
// order and framed in the course screens' blue.
template <class List> class NamedRecordListBox : public StandardComboBox
{
public:
    using RecordPtr = typename List::RecordPtr;

    explicit NamedRecordListBox(QWidget *parent)
        : StandardComboBox(parent)
        , records(std::make_shared<List>())
    {
    }

    // Keeps the list and shows its names; the first is selected (and
    // reported like a choice).
    void setListBoxEntries(std::shared_ptr<List> list)
    {
        records = list ? std::move(list) : std::make_shared<List>();
        clear();
        for (const RecordPtr &record : records->items())
            addItem(record->getName());
    }

protected:
    // The record at the selected position; none when nothing is selected.
    RecordPtr selectedRecord() const
    {
        const int selected = currentIndex();
        if (selected < 0 || selected >= records->size())
            return nullptr;
        return records->get(selected);
    }

    void paintEvent(QPaintEvent *event) override
    {
        StandardComboBox::paintEvent(event);
        // Two pixels of red 150, green 150, blue 255 around the box.
        QPainter painter(this);
        painter.setPen(QPen(QColor(150, 150, 255), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }

private:
    std::shared_ptr<List> records;
};

} // namespace golf
