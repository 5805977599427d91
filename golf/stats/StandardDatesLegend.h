#pragma once

#include "golf/ui/dialogs/StandardPanel.h"

namespace golf {

class StandardComboBox;

// The chooser of a graph's date window: "All", "Last Year", "Last Quarter"
// or "Last Month", in the order of the graph's views.
class StandardDatesLegend : public StandardPanel
{
    Q_OBJECT
public:
    explicit StandardDatesLegend(QWidget *parent = nullptr);

    StandardComboBox *getDatesShow() const { return datesShow; }

signals:
    // Another date window was chosen: its index in the order of the graph's views.
    void viewChosen(int view);

private:
    StandardComboBox *datesShow;
};

} // namespace golf
