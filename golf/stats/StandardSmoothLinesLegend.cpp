/*
 * Shows a heading above one check box and passes the box's toggles on as smoothingToggled.
 */
#include "golf/stats/StandardSmoothLinesLegend.h"

#include "golf/ui/widgets/StandardCheckBox.h"
#include "golf/ui/widgets/StandardLabel.h"

namespace golf {

StandardSmoothLinesLegend::StandardSmoothLinesLegend(QWidget *parent)
    : StandardPanel(parent)
    , smooth(new StandardCheckBox(QStringLiteral("Smooth All Lines"), this))
{
    setBounds(0, 0, 200, 53);
    auto *heading = new StandardLabel(QStringLiteral("Smooth Lines"), this);
    heading->setBounds(5, 5, 190, 25);
    heading->setAlignment(Qt::AlignCenter);
    smooth->setBounds(5, 30, 190, 19);
    // Ticked before the connection is made, so the opening state sends no signal and listeners
    // must start out smoothed themselves.
    smooth->setChecked(true);

    connect(smooth, &QAbstractButton::toggled, this, &StandardSmoothLinesLegend::smoothingToggled);
}

} // namespace golf

#include "moc_StandardSmoothLinesLegend.cpp"
