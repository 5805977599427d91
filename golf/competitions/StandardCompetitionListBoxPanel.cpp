/*
 * Lays out a fixed-size row, a label beside the competition box, and lets a caller choose its
 * position but not its size.
 */
#include "golf/competitions/StandardCompetitionListBoxPanel.h"

#include "golf/competitions/StandardCompetitionListBox.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/StandardLabel.h"

namespace golf {

StandardCompetitionListBoxPanel::StandardCompetitionListBoxPanel(QWidget *parent)
    : StandardFramePanel(parent)
    , innerPanel(new StandardPanel(this))
    , nameLabel(new StandardLabel(QStringLiteral("Competition Name"), innerPanel))
    , NameBox(new StandardCompetitionListBox(innerPanel))
{
    innerPanel->setBounds(5, 5, WIDTH - 10, HEIGHT - 10);
    // The label ends at x 125, 5 short of the box, and sits 2 lower than it.
    nameLabel->setBounds(5, 7, 120, StandardLabel::HEIGHT);
    nameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NameBox->setBounds(130, 5, 180, 20);
    setSize(WIDTH, HEIGHT);
}

void StandardCompetitionListBoxPanel::setBounds(int x, int y)
{
    setGeometry(x, y, WIDTH, HEIGHT);
}

} // namespace golf
