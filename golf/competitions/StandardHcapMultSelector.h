#pragma once

#include "golf/competitions/HcapMultSelectorRules.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "platform/Children.h"

class QButtonGroup;

namespace golf {

class StandardPanel;
class StandardRadioButton;
class StandardTextField;

// "Handicap Recieved": the fraction of the handicap a player receives,
// full, 7/8, 3/4 or another value typed under "Other". Holds its value
// until the editor asks for it.
class StandardHcapMultSelector : public StandardFramePanel
{
    Q_OBJECT
    friend struct platform::Children<StandardHcapMultSelector>;

public:
    explicit StandardHcapMultSelector(QWidget *parent = nullptr);

    // A fixed fraction selects its button and disables the field; any other
    // value selects "Other" and shows it in the field.
    void setMultiplier(float f);
    // The fixed fraction chosen, or the "Other" value: the field's text when
    // it is an allowance (so a value typed and not yet confirmed counts),
    // else the value last taken.
    float getMultiplier() const;
    void setEditable(bool b);

public slots:
    void jRadioButton1_actionPerformed();
    void jRadioButton2_actionPerformed();
    void jRadioButton3_actionPerformed();
    void jRadioButton4_actionPerformed();
    // Also on Return: takes the text when it is an allowance and shows it in
    // its plain form; any other text stays as typed and changes nothing.
    void Multiplier_focusLost();

private:
    void takeFixed(HcapMultSelectorRules::Choice choice);

    StandardRadioButton *jRadioButton1;
    StandardRadioButton *jRadioButton2;
    StandardRadioButton *jRadioButton3;
    StandardRadioButton *jRadioButton4;
    StandardTextField *Multiplier;
    StandardPanel *inner;
    QButtonGroup *AllButtons;
    float HcapMultiplier = 1.0f;
};

} // namespace golf
