/*
 * Offers three exclusive radio buttons whose checked state is the only record of the choice;
 * setApp and getApp translate between that state and the competition's constants.
 */
#include "golf/competitions/StandardHcapAppSelector.h"

#include "golf/model/GolfCompetition.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/StandardRadioButton.h"

#include <QButtonGroup>

namespace golf {

StandardHcapAppSelector::StandardHcapAppSelector(QWidget *parent)
    : StandardFramePanel(parent)
    , inner(new StandardPanel(this))
    , AllButtons(new QButtonGroup(this))
{
    inner->setBounds(5, 5, 150, 80);
    jRadioButton1 = new StandardRadioButton(QStringLiteral("Never"), inner);
    jRadioButton2 = new StandardRadioButton(QStringLiteral("After Each Round"), inner);
    jRadioButton3 = new StandardRadioButton(QStringLiteral("After Competition"), inner);
    int y = 5;
    for (StandardRadioButton *button : { jRadioButton1, jRadioButton2, jRadioButton3 }) {
        button->setBounds(5, y, 140, StandardRadioButton::HEIGHT);
        // A button group is exclusive by default, so checking one button clears the others. The
        // rows fall at y 5, 30 and 55.
        AllButtons->addButton(button);
        y += 25;
    }
    jRadioButton1->setChecked(true);
    setSize(160, 90);
    addLabel(QStringLiteral("New Handicap Applied"));
}

GolfCompetition::HandicapApplied StandardHcapAppSelector::getApp() const
{
    if (jRadioButton1->isChecked())
        return GolfCompetition::HCAP_APP_NEVER;
    if (jRadioButton2->isChecked())
        return GolfCompetition::HCAP_APP_AFTER_ROUND;
    // "Never" is checked at construction and the exclusive group keeps one button on, so only
    // "After Competition" is left here.
    return GolfCompetition::HCAP_APP_AFTER_COMP;
}

void StandardHcapAppSelector::setApp(int v)
{
    // Any value other than the two tested selects "After Competition", so setApp(7) makes getApp
    // return HCAP_APP_AFTER_COMP.
    if (v == GolfCompetition::HCAP_APP_NEVER)
        jRadioButton1->setChecked(true);
    else if (v == GolfCompetition::HCAP_APP_AFTER_ROUND)
        jRadioButton2->setChecked(true);
    else
        jRadioButton3->setChecked(true);
}

void StandardHcapAppSelector::setEditable(bool b)
{
    for (StandardRadioButton *button : { jRadioButton1, jRadioButton2, jRadioButton3 })
        button->setEnabled(b);
}

} // namespace golf

#include "moc_StandardHcapAppSelector.cpp"
