/*
 * Lays out the fixed-size frame of the competition chooser. The template subclass creates its box
 * inside boxParent, then hands it to placeBox.
 */
#include "golf/competitions/CompetitionChooser.h"

#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/StandardLabel.h"

namespace golf {

CompetitionChooserFrame::CompetitionChooserFrame(QWidget *parent)
    : StandardFramePanel(parent)
    , innerPanel(new StandardPanel(this))
    , nameLab(new StandardLabel(QStringLiteral("Competition Name"), innerPanel))
{
    innerPanel->setBounds(5, 5, WIDTH - 10, HEIGHT - 10);
    nameLab->setBounds(5, 7, 120, StandardLabel::HEIGHT);
    nameLab->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

QWidget *CompetitionChooserFrame::boxParent() const
{
    return innerPanel;
}

void CompetitionChooserFrame::placeBox(StandardComboBox &box)
{
    // The label ends at 5 + 120 = 125, which leaves a gap of 5; the box ends at 310, inside the
    // inner panel's width of 315.
    box.setBounds(130, 5, 180, 20);
    setSize(WIDTH, HEIGHT);
}

void CompetitionChooserFrame::setBounds(int x, int y)
{
    setGeometry(x, y, WIDTH, HEIGHT);
}

} // namespace golf

#include "moc_CompetitionChooser.cpp"
