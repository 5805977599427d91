/*
 * Lays out one legend row per graph line, 25 pixels apart, and can later be compacted into a key
 * without check boxes. The widget lists and the line list share one index, which is also the row
 * that lineToggled reports.
 */
#include "golf/stats/StandardLineLegend.h"

#include "golf/stats/StandardGraphLineExample.h"
#include "golf/ui/widgets/StandardCheckBox.h"
#include "golf/ui/widgets/StandardLabel.h"

namespace golf {

StandardLineLegend::StandardLineLegend(
    const QString &title, const StatsGraphRules::Lines &lines, QWidget *parent)
    : StandardPanel(parent)
    , graphLines(lines)
    , title(title)
{
    for (int i = 0; i < graphLines.size(); ++i) {
        const auto &line = graphLines[i];
        auto *box = new StandardCheckBox(this);
        box->setBounds(5, 7 + increment * i, 20, 19);
        box->setChecked(true);
        // Connected after setChecked, so building the legend reports no toggle.
        connect(box, &QAbstractButton::toggled, this, [this, i](bool on) { emit lineToggled(i, on); });
        show.append(box);
        auto *sample = new StandardGraphLineExample(line, this);
        sample->setGeometry(30, topSpace + increment * i, 50, 20);
        linePanel.append(sample);
        auto *name = new StandardLabel(line ? line->getName() : QString(), this);
        name->setBounds(85, 7 + increment * i, 110, 25);
        name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label.append(name);
    }
    // Three lines give 5 + 25 * 3 = 80 pixels of height.
    setBounds(0, 0, 200, topSpace + increment * int(graphLines.size()));
}

// The boxes are hidden, not deleted, so the lists stay aligned; samples and names move 25 pixels
// left into the gap.
void StandardLineLegend::removeCheckBoxs()
{
    for (int i = 0; i < show.size(); ++i) {
        show[i]->hide();
        linePanel[i]->setGeometry(5, topSpace + increment * i, 50, 20);
        label[i]->setBounds(60, 7 + increment * i, 110, 25);
    }
    setBounds(x(), y(), 175, topSpace + increment * int(show.size()));
}

} // namespace golf

#include "moc_StandardLineLegend.cpp"
