/*
 * Offers three fixed handicap fractions and a free value typed in a field that is enabled only
 * under "Other". The checked button decides where getMultiplier finds its answer: a constant for a
 * fixed fraction, or the field's text for "Other". HcapMultiplier backs up the second case with
 * the last value taken, for when the text cannot be parsed. Clicks and the field's slot update it,
 * while the rules for parsing, formatting and matching come from HcapMultSelectorRules.
 */
#include "golf/competitions/StandardHcapMultSelector.h"

#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/StandardRadioButton.h"
#include "golf/ui/widgets/StandardTextField.h"

#include <QButtonGroup>

namespace golf {

using Choice = HcapMultSelectorRules::Choice;

StandardHcapMultSelector::StandardHcapMultSelector(QWidget *parent)
    : StandardFramePanel(parent)
    , inner(new StandardPanel(this))
    , AllButtons(new QButtonGroup(this))
{
    inner->setBounds(5, 5, 130, 105);
    jRadioButton1 = new StandardRadioButton(QStringLiteral("Full"), inner);
    jRadioButton2 = new StandardRadioButton(QStringLiteral("7/8"), inner);
    jRadioButton3 = new StandardRadioButton(QStringLiteral("3/4"), inner);
    jRadioButton4 = new StandardRadioButton(QStringLiteral("Other"), inner);
    Multiplier = new StandardTextField(QStringLiteral("1"), inner);
    jRadioButton1->setBounds(5, 5, 70, StandardRadioButton::HEIGHT);
    jRadioButton2->setBounds(5, 30, 70, StandardRadioButton::HEIGHT);
    jRadioButton3->setBounds(5, 55, 70, StandardRadioButton::HEIGHT);
    jRadioButton4->setBounds(5, 80, 70, StandardRadioButton::HEIGHT);
    Multiplier->setBounds(80, 80, 40, StandardTextField::HEIGHT);
    for (StandardRadioButton *button : { jRadioButton1, jRadioButton2, jRadioButton3, jRadioButton4 })
        AllButtons->addButton(button);
    // Start state: "Full" is on, the field is disabled, and its text "1" agrees with the initial
    // HcapMultiplier of 1.0.
    jRadioButton1->setChecked(true);
    Multiplier->setEnabled(false);
    setSize(140, 115);
    addLabel(QStringLiteral("Handicap Recieved"));

    // setChecked emits no clicked signal, so these slots run for the user's clicks and not for
    // setMultiplier, which therefore sets the field's enabled state itself.
    connect(jRadioButton1, &QAbstractButton::clicked, this,
        &StandardHcapMultSelector::jRadioButton1_actionPerformed);
    connect(jRadioButton2, &QAbstractButton::clicked, this,
        &StandardHcapMultSelector::jRadioButton2_actionPerformed);
    connect(jRadioButton3, &QAbstractButton::clicked, this,
        &StandardHcapMultSelector::jRadioButton3_actionPerformed);
    connect(jRadioButton4, &QAbstractButton::clicked, this,
        &StandardHcapMultSelector::jRadioButton4_actionPerformed);
    connect(Multiplier, &StandardTextField::focusLost, this, &StandardHcapMultSelector::Multiplier_focusLost);
    connect(Multiplier, &QLineEdit::returnPressed, this, &StandardHcapMultSelector::Multiplier_focusLost);
}

void StandardHcapMultSelector::setMultiplier(float f)
{
    const Choice choice = HcapMultSelectorRules::choiceFor(f);
    switch (choice) {
    case Choice::Full:
        jRadioButton1->setChecked(true);
        break;
    case Choice::SevenEighths:
        jRadioButton2->setChecked(true);
        break;
    case Choice::ThreeQuarters:
        jRadioButton3->setChecked(true);
        break;
    case Choice::Other:
        jRadioButton4->setChecked(true);
        // Only "Other" needs the value held; for a fixed fraction getMultiplier answers from the
        // button and never reads HcapMultiplier.
        HcapMultiplier = f;
        Multiplier->setText(HcapMultSelectorRules::text(f));
        break;
    }
    Multiplier->setEnabled(choice == Choice::Other);
}

float StandardHcapMultSelector::getMultiplier() const
{
    if (jRadioButton1->isChecked())
        return 1.0f;
    if (jRadioButton2->isChecked())
        return 0.875f;
    if (jRadioButton3->isChecked())
        return 0.75f;
    // Reached with "Other" chosen. The text is parsed afresh on each call, and unusable text falls
    // back on the last value taken.
    return HcapMultSelectorRules::parse(Multiplier->text()).value_or(HcapMultiplier);
}

void StandardHcapMultSelector::setEditable(bool b)
{
    for (StandardRadioButton *button : { jRadioButton1, jRadioButton2, jRadioButton3, jRadioButton4 })
        button->setEnabled(b);
    // Editable is kept apart from enabled: the enabled state goes on depending on whether "Other"
    // is chosen, whatever is set here.
    Multiplier->setEditable(b);
}

void StandardHcapMultSelector::takeFixed(Choice choice)
{
    Multiplier->setEnabled(false);
    // The result is dereferenced unchecked, so choice must be one that has a fixed value; the
    // three callers pass Full, SevenEighths and ThreeQuarters, never Other.
    HcapMultiplier = *HcapMultSelectorRules::fixedValue(choice);
}

void StandardHcapMultSelector::jRadioButton1_actionPerformed()
{
    takeFixed(Choice::Full);
}

void StandardHcapMultSelector::jRadioButton2_actionPerformed()
{
    takeFixed(Choice::SevenEighths);
}

void StandardHcapMultSelector::jRadioButton3_actionPerformed()
{
    takeFixed(Choice::ThreeQuarters);
}

void StandardHcapMultSelector::jRadioButton4_actionPerformed()
{
    Multiplier->setEnabled(true);
    // Text already in the field counts at once. If it cannot be parsed, the former value stays:
    // after a click on "3/4" that is the value takeFixed stored for it.
    if (const std::optional<float> value = HcapMultSelectorRules::parse(Multiplier->text()))
        HcapMultiplier = *value;
}

void StandardHcapMultSelector::Multiplier_focusLost()
{
    const std::optional<float> value = HcapMultSelectorRules::parse(Multiplier->text());
    if (!value)
        return;
    // Stored before the text is rewritten, and from the parsed value, so the formatting of the
    // text cannot alter what is held.
    HcapMultiplier = *value;
    Multiplier->setText(HcapMultSelectorRules::text(*value));
}

} // namespace golf

#include "moc_StandardHcapMultSelector.cpp"
