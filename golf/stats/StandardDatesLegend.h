#pragma once

#include "golf/ui/dialogs/StandardPanel.h"
#include "platform/Children.h"

namespace golf {

class StandardComboBox;

// The chooser of a graph's date window: "All", "Last Year", "Last Quarter"
// or "Last Month", in the order of the graph's views.
class StandardDatesLegend : public StandardPanel
{
    Q_OBJECT
public:
    explicit StandardDatesLegend(QWidget *parent = nullptr);

    // The chosen date window, as viewChosen gives it.
    int chosenView() const;

signals:
    // Another date window was chosen: its index in the order of the graph's views.
    void viewChosen(int view);

private:
    friend struct platform::Children<StandardDatesLegend>;

    StandardComboBox *datesShow;
};

} // namespace golf
