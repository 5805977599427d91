/*
 * Lays out a framed panel of fixed size with a right-aligned caption beside the list of
 * competitions, both on an inner panel set in 5 pixels from each edge; callers choose only its
 * position.
 */
#include "golf/competitions/matchplay/StandardMatchPlayCompetitionListBoxPanel.h"

#include "golf/competitions/matchplay/StandardMatchPlayCompetitionListBox.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/StandardLabel.h"

namespace golf {

StandardMatchPlayCompetitionListBoxPanel::StandardMatchPlayCompetitionListBoxPanel(QWidget *parent)
    : StandardFramePanel(parent)
    , innerPanel(new StandardPanel(this))
    , nameLab(new StandardLabel(QStringLiteral("Competition Name"), innerPanel))
    , NameBox(new StandardMatchPlayCompetitionListBox(innerPanel))
{
    innerPanel->setBounds(5, 5, WIDTH - 10, HEIGHT - 10);
    nameLab->setBounds(5, 7, 120, StandardLabel::HEIGHT);
    nameLab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The caption ends at x 125, so the list at 130 leaves a gap of 5 pixels.
    NameBox->setBounds(130, 5, 180, 20);
    setSize(WIDTH, HEIGHT);
}

void StandardMatchPlayCompetitionListBoxPanel::setBounds(int x, int y)
{
    setGeometry(x, y, WIDTH, HEIGHT);
}

} // namespace golf
