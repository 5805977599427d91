/*
 * Shows a heading over a drop-down of date windows and passes each change of choice on as the
 * index of the chosen item, which can also be asked for at any time.
 */
#include "golf/stats/StandardDatesLegend.h"

#include "golf/ui/widgets/StandardComboBox.h"
#include "golf/ui/widgets/StandardLabel.h"

namespace golf {

StandardDatesLegend::StandardDatesLegend(QWidget *parent)
    : StandardPanel(parent)
    , datesShow(new StandardComboBox(this))
{
    setBounds(0, 0, 200, 53);
    auto *heading = new StandardLabel(QStringLiteral("Display Graph For"), this);
    heading->setBounds(5, 5, 190, 25);
    heading->setAlignment(Qt::AlignCenter);
    datesShow->setBounds(40, 25, 120, 20);
    // The position of an item is the value sent out, so "Last Quarter" gives 2; reordering the
    // items would change which view the graph shows.
    datesShow->addItems({ QStringLiteral("All"), QStringLiteral("Last Year"), QStringLiteral("Last Quarter"),
        QStringLiteral("Last Month") });
    datesShow->setCurrentIndex(0);

    // Connected last, so that filling the box forwards no index.
    connect(datesShow, &QComboBox::currentIndexChanged, this, &StandardDatesLegend::viewChosen);
}

int StandardDatesLegend::chosenView() const
{
    return datesShow->currentIndex();
}

} // namespace golf

#include "moc_StandardDatesLegend.cpp"
