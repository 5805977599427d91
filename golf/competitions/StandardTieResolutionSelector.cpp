/*
 * Builds three boxes of radio buttons side by side and turns what is checked into tie rules and
 * back. Each box has its own button group, so a choice in one leaves the others alone. The setters
 * go from a stored number through TieResolutionRules to a button, and the getters go the other
 * way. The checked buttons are the only record of the choice.
 */
#include "golf/competitions/StandardTieResolutionSelector.h"

#include "golf/competitions/TieResolutionRules.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/StandardRadioButton.h"

#include <QButtonGroup>

namespace golf {

namespace {

using Button = TieResolutionRules::Button;

// A box of 150 x 80 with a small title over its buttons, which stand on a
// panel's light ground.
struct Box
{
    StandardFramePanel *frame;
    StandardPanel *ground;
};

// The ground starts at 0, 0 inside the frame and has the same size, so it fills it. Only x differs
// between the boxes: 5, 160 and 315 leave 5 between boxes 150 wide, and 315 + 150 + 5 gives the
// selector's width of 470.
Box box(QWidget *parent, int x)
{
    auto *frame = new StandardFramePanel(parent);
    frame->setGeometry(x, 5, 150, 80 - StandardFramePanel::SMALLTITLEHEIGHT);
    auto *ground = new StandardPanel(frame);
    ground->setBounds(0, 0, 150, 80 - StandardFramePanel::SMALLTITLEHEIGHT);
    return { frame, ground };
}

// Rows are 20 apart from y 2, so rows 0, 1 and 2 stand at 2, 22 and 42. The group, exclusive by
// Qt's default, unchecks the previous button when another is checked.
StandardRadioButton *button(const Box &box, const char *text, int row, QButtonGroup *group)
{
    auto *b = new StandardRadioButton(QString::fromLatin1(text), box.ground);
    b->setBounds(5, 2 + row * 20, 140, StandardRadioButton::HEIGHT);
    group->addButton(b);
    return b;
}

// Ties is the fallback, so a box with nothing checked, as the second-place box is after
// construction, also counts as ties.
Button placeSelected(const StandardRadioButton *playOff, const StandardRadioButton *countBack)
{
    if (playOff->isChecked())
        return Button::PlayOff;
    if (countBack->isChecked())
        return Button::CountBack;
    return Button::AllowTies;
}

// Checking one button is enough, because its group clears the other.
void select(
    Button which, StandardRadioButton *playOff, StandardRadioButton *countBack, StandardRadioButton *ties)
{
    switch (which) {
    case Button::PlayOff:
        playOff->setChecked(true);
        break;
    case Button::CountBack:
        countBack->setChecked(true);
        break;
    case Button::AllowTies:
        ties->setChecked(true);
        break;
    }
}

} // namespace

StandardTieResolutionSelector::StandardTieResolutionSelector(QWidget *parent)
    : StandardFramePanel(parent)
    , FirstPlaceButtons(new QButtonGroup(this))
    , SecondPlaceButtons(new QButtonGroup(this))
    , OtherPlaceButtons(new QButtonGroup(this))
{
    const Box first = box(this, 5);
    const Box second = box(this, 160);
    const Box other = box(this, 315);
    jRadioButton1 = button(first, "By Play Off", 0, FirstPlaceButtons);
    jRadioButton2 = button(first, "By Count Back", 1, FirstPlaceButtons);
    jRadioButton3 = button(first, "Allow Ties", 2, FirstPlaceButtons);
    jRadioButton4 = button(second, "By Play Off", 0, SecondPlaceButtons);
    jRadioButton5 = button(second, "By Count Back", 1, SecondPlaceButtons);
    jRadioButton6 = button(second, "Allow Ties", 2, SecondPlaceButtons);
    jRadioButton7 = button(other, "By CountBack", 0, OtherPlaceButtons);
    jRadioButton8 = button(other, "Allow Ties", 1, OtherPlaceButtons);
    first.frame->addSmallLabel(QStringLiteral("First Place"));
    second.frame->addSmallLabel(QStringLiteral("Second Place"));
    other.frame->addSmallLabel(QStringLiteral("Other Places"));
    jRadioButton1->setChecked(true);
    setSize(470, 90);
    addLabel(QStringLiteral("Tie Resolution"));
}

GolfCompetition::TieResolution StandardTieResolutionSelector::getFirstPlace() const
{
    return TieResolutionRules::placeRule(placeSelected(jRadioButton1, jRadioButton2));
}

GolfCompetition::TieResolution StandardTieResolutionSelector::getSecondPlace() const
{
    return TieResolutionRules::placeRule(placeSelected(jRadioButton4, jRadioButton5));
}

GolfCompetition::TieResolution StandardTieResolutionSelector::getOtherPlace() const
{
    return TieResolutionRules::otherRule(jRadioButton7->isChecked() ? Button::CountBack : Button::AllowTies);
}

void StandardTieResolutionSelector::setFirstPlace(int v)
{
    select(TieResolutionRules::placeButton(v), jRadioButton1, jRadioButton2, jRadioButton3);
}

void StandardTieResolutionSelector::setSecondPlace(int v)
{
    select(TieResolutionRules::placeButton(v), jRadioButton4, jRadioButton5, jRadioButton6);
}

void StandardTieResolutionSelector::setOtherPlace(int v)
{
    // The ties button also fills the play-off parameter, as this box has no such button. After a
    // stored play-off getOtherPlace gives TIE_ALLOW_TIES, not the stored rule.
    select(TieResolutionRules::otherButton(v), jRadioButton8, jRadioButton7, jRadioButton8);
}

// The setters still work while the buttons are disabled, since setChecked does not depend on the
// enabled state.
void StandardTieResolutionSelector::setEditable(bool b)
{
    for (StandardRadioButton *r : { jRadioButton1, jRadioButton2, jRadioButton3, jRadioButton4, jRadioButton5,
             jRadioButton6, jRadioButton7, jRadioButton8 })
        r->setEnabled(b);
}

} // namespace golf

#include "moc_StandardTieResolutionSelector.cpp"
