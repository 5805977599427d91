#pragma once

#include "golf/ui/dialogs/StandardPanel.h"
#include "platform/Children.h"

namespace golf {

class StandardCheckBox;

// The switch between smoothed and raw lines of a graph, ticked at start.
class StandardSmoothLinesLegend : public StandardPanel
{
    Q_OBJECT
public:
    explicit StandardSmoothLinesLegend(QWidget *parent = nullptr);

signals:
    // The switch was ticked (smoothed lines) or unticked (raw lines).
    void smoothingToggled(bool smoothed);

private:
    friend struct platform::Children<StandardSmoothLinesLegend>;

    StandardCheckBox *smooth;
};

} // namespace golf
