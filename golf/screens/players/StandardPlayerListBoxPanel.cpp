/*
 * Frames a captioned player combo box at a fixed size; filling it and reading the choice are done
 * through the box that getNameBox returns.
 */
#include "golf/screens/players/StandardPlayerListBoxPanel.h"

#include "golf/screens/players/StandardPlayerListBox.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/StandardLabel.h"

namespace golf {

StandardPlayerListBoxPanel::StandardPlayerListBoxPanel(QWidget *parent)
    : StandardFramePanel(parent)
    , innerPanel(new StandardPanel(this))
    , nameLabel(new StandardLabel(QStringLiteral("Player Name"), innerPanel))
    , NameBox(new StandardPlayerListBox(innerPanel))
{
    // The inner panel leaves a margin of five pixels on each side: 5 + 243 + 5 = 253 and 5 + 30 +
    // 5 = 40.
    innerPanel->setBounds(5, 5, 243, 30);
    nameLabel->setBounds(5, 7, 80, 20);
    nameLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NameBox->setBounds(90, 5, 148, 20);
    setSize(WIDTH, HEIGHT);
}

void StandardPlayerListBoxPanel::setBounds(int x, int y)
{
    setGeometry(x, y, WIDTH, HEIGHT);
}

} // namespace golf

#include "moc_StandardPlayerListBoxPanel.cpp"
