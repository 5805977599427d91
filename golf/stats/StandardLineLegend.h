#pragma once

#include "golf/stats/StatsGraphRules.h"
#include "golf/ui/dialogs/StandardPanel.h"

#include <QList>

namespace golf {

class StandardCheckBox;
class StandardGraphLineExample;
class StandardLabel;

// One row per line of a graph: a check box that shows or hides it, its
// sample and its name. Without the check boxes it is the key of a print-out.
class StandardLineLegend : public StandardPanel
{
    Q_OBJECT
public:
    static constexpr int topSpace = 5;
    static constexpr int increment = 25;

    StandardLineLegend(const QString &title, const StatsGraphRules::Lines &lines, QWidget *parent = nullptr);

    void removeCheckBoxs();

    const QList<StandardCheckBox *> &getShow() const { return show; }
    const QList<StandardGraphLineExample *> &getLinePanel() const { return linePanel; }
    const QList<StandardLabel *> &getLabel() const { return label; }
    const StatsGraphRules::Lines &getGraphLines() const { return graphLines; }

signals:
    // A row's box was ticked or unticked.
    void lineToggled(int row, bool shown);

private:
    StatsGraphRules::Lines graphLines;
    QString title;
    QList<StandardCheckBox *> show;
    QList<StandardGraphLineExample *> linePanel;
    QList<StandardLabel *> label;
};

} // namespace golf
