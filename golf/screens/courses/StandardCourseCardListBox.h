#pragma once

#include "golf/model/GolfCourseCardList.h"
#include "golf/ui/widgets/StandardComboBox.h"

namespace golf {

// The "Course Card Name" choice box: the card names of the list it holds.
class StandardCourseCardListBox : public StandardComboBox
{
    Q_OBJECT
public:
    explicit StandardCourseCardListBox(QWidget *parent = nullptr);

    // Keeps the list and shows its card names in list order; the first is
    // selected (and reported like a choice).
    void setListBoxEntries(GolfCourseCardListPtr list);
    // The card at the selected position; none when nothing is selected.
    GolfCourseCardPtr getSelectedCourseCard() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    GolfCourseCardListPtr CourseCardList;
};

} // namespace golf
