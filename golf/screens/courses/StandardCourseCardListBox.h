#pragma once

#include "golf/model/GolfCourseCardList.h"
#include "golf/screens/courses/NamedRecordListBox.h"

namespace golf {

// The "Course Card Name" choice box: the card names of the list it holds.
class StandardCourseCardListBox : public NamedRecordListBox<GolfCourseCardList>
{
    Q_OBJECT
public:
    explicit StandardCourseCardListBox(QWidget *parent = nullptr);

    // The card at the selected position; none when nothing is selected.
    GolfCourseCardPtr getSelectedCourseCard() const { return selectedRecord(); }
};

} // namespace golf
