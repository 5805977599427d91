/*
 * Shows two pairs of radio buttons that edit a match play competition's draw settings directly.
 * setCompetition loads the buttons from the bound competition, and a click on one of them writes
 * its setting straight back. There is no separate commit step, so the competition is up to date as
 * soon as a slot has run.
 */
#include "golf/competitions/matchplay/StandardDrawCompetition.h"

#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/StandardRadioButton.h"

#include <QButtonGroup>

namespace golf {

StandardDrawCompetition::StandardDrawCompetition(GolfMatchPlayCompetitionPtr c, QWidget *parent)
    : StandardFramePanel(parent)
    , whenButtons(new QButtonGroup(this))
    , tieButtons(new QButtonGroup(this))
{
    auto *whenPanel = new StandardPanel(this);
    whenPanel->setBounds(5, 5, WIDTH - 10, 45);
    roundByRound = new StandardRadioButton(QStringLiteral("Draw Ties Round By Round"), whenPanel);
    onceAtStart = new StandardRadioButton(QStringLiteral("Draw All Ties At Start"), whenPanel);
    roundByRound->setBounds(5, 3, WIDTH - 20, 20);
    onceAtStart->setBounds(5, 23, WIDTH - 20, 20);
    whenButtons->addButton(roundByRound);
    whenButtons->addButton(onceAtStart);

    auto *outerTiePanel = new StandardFramePanel(this);
    outerTiePanel->setSize(WIDTH - 10, 52);
    auto *tieVTiePanel = new StandardPanel(outerTiePanel);
    tieVTiePanel->setBounds(5, 5, WIDTH - 20, 42);
    allow = new StandardRadioButton(QStringLiteral("Allow Tie vs Tie"), tieVTiePanel);
    dis = new StandardRadioButton(QStringLiteral("Do Not Allow Tie vs Tie"), tieVTiePanel);
    allow->setBounds(5, 1, WIDTH - 30, 20);
    dis->setBounds(5, 21, WIDTH - 30, 20);
    tieButtons->addButton(allow);
    tieButtons->addButton(dis);
    outerTiePanel->addSmallLabel(QStringLiteral("Automatic Draw Setting"));
    outerTiePanel->move(5, 52);

    // The framed lower group needs a little more than the nominal height.
    setSize(WIDTH, 126);
    addLabel(QStringLiteral("Competition Draw"));

    // The slots hang on clicked, which Qt does not emit for setChecked, so loading a competition
    // into the buttons does not write to it.
    connect(roundByRound, &QAbstractButton::clicked, this,
        &StandardDrawCompetition::roundByRound_actionPerformed);
    connect(
        onceAtStart, &QAbstractButton::clicked, this, &StandardDrawCompetition::onceAtStart_actionPerformed);
    connect(allow, &QAbstractButton::clicked, this, &StandardDrawCompetition::allow_actionPerformed);
    connect(dis, &QAbstractButton::clicked, this, &StandardDrawCompetition::dis_actionPerformed);
    // Comes last because it checks buttons that must already have been created.
    setCompetition(std::move(c));
}

// Disabling the buttons blocks clicks but leaves the current choices checked, so the settings can
// still be read.
void StandardDrawCompetition::setEditable(bool editable)
{
    for (StandardRadioButton *button : { roundByRound, onceAtStart, allow, dis })
        button->setEnabled(editable);
}

void StandardDrawCompetition::setCompetition(GolfMatchPlayCompetitionPtr c)
{
    competition = std::move(c);
    // Without a competition the buttons keep their last state, and the slots below do nothing.
    // With one, any draw time other than ONCEATSTART is shown as round by round.
    if (!competition)
        return;
    (competition->getAllowByeVBye() ? allow : dis)->setChecked(true);
    (competition->getWhenDrawn() == GolfMatchPlayCompetition::ONCEATSTART ? onceAtStart : roundByRound)
        ->setChecked(true);
}

void StandardDrawCompetition::roundByRound_actionPerformed()
{
    if (competition)
        competition->setWhenDrawn(GolfMatchPlayCompetition::ROUNDBYROUND);
}

void StandardDrawCompetition::onceAtStart_actionPerformed()
{
    if (competition)
        competition->setWhenDrawn(GolfMatchPlayCompetition::ONCEATSTART);
}

// What the button calls "Tie vs Tie" is held in the competition as the flag that allows a bye to
// meet a bye; this slot and the next set it to true and false.
void StandardDrawCompetition::allow_actionPerformed()
{
    if (competition)
        competition->setAllowByeVBye(true);
}

void StandardDrawCompetition::dis_actionPerformed()
{
    if (competition)
        competition->setAllowByeVBye(false);
}

} // namespace golf

#include "moc_StandardDrawCompetition.cpp"
