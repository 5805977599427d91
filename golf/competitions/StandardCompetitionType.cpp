/*
 * Holds two independent radio pairs, one for the competition type and one for its format, and
 * mirrors them in CompType and leagueCum. A click stores its own value and then runs
 * setCompToType, which writes both values into the owner's competition and has the owner show it
 * again. Because both are written on each click, setCompetitionType and setLeague should have
 * loaded the competition's values before the user can click. Those two setters change only buttons
 * and held values, never the competition.
 */
#include "golf/competitions/StandardCompetitionType.h"

#include "golf/competitions/AmendLeagueScoringSystem.h"
#include "golf/competitions/CompetitionEditorOwner.h"
#include "golf/model/GolfCompetition.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardRadioButton.h"

#include <QButtonGroup>

namespace golf {

StandardCompetitionType::StandardCompetitionType(
    QWidget *frame, StandardDialog *dialog, CompetitionEditorOwner *editor, QWidget *parent)
    : StandardFramePanel(parent)
    , dispComp(editor)
    , frame(frame)
    , dialog(dialog)
    , topPanel(new StandardPanel(this))
    , bottomPanel(new StandardPanel(this))
    , TypeButtons(new QButtonGroup(this))
    , LeagueButtons(new QButtonGroup(this))
{
    topPanel->setBounds(5, 5, 250, 30);
    jRadioButton1 = new StandardRadioButton(QStringLiteral("Stroke Play"), topPanel);
    jRadioButton2 = new StandardRadioButton(QStringLiteral("Stableford"), topPanel);
    jRadioButton1->setBounds(10, 5, 110, StandardRadioButton::HEIGHT);
    jRadioButton2->setBounds(130, 5, 110, StandardRadioButton::HEIGHT);
    TypeButtons->addButton(jRadioButton1);
    TypeButtons->addButton(jRadioButton2);

    bottomPanel->setBounds(5, 40, 250, 60);
    jRadioButton3 = new StandardRadioButton(QStringLiteral("League"), bottomPanel);
    jRadioButton4 = new StandardRadioButton(QStringLiteral("Accumulative"), bottomPanel);
    amendScoring = new StandardButton(QStringLiteral("Amend League"), bottomPanel);
    jRadioButton3->setBounds(10, 5, 110, StandardRadioButton::HEIGHT);
    jRadioButton4->setBounds(130, 5, 110, StandardRadioButton::HEIGHT);
    amendScoring->setBounds(10, 30, 230, StandardButton::HEIGHT);
    // Neither format is chosen until a competition is shown.
    LeagueButtons->setExclusive(false);
    LeagueButtons->addButton(jRadioButton3);
    LeagueButtons->addButton(jRadioButton4);
    jRadioButton1->setChecked(true);
    amendScoring->setEnabled(false);
    setSize(260, 105);
    addLabel(QStringLiteral("Competition Type"));

    // The handlers hang on clicked, which setChecked does not emit, so loading a competition
    // through the setters cannot write back into it.
    connect(jRadioButton1, &QAbstractButton::clicked, this,
        &StandardCompetitionType::jRadioButton1_actionPerformed);
    connect(jRadioButton2, &QAbstractButton::clicked, this,
        &StandardCompetitionType::jRadioButton2_actionPerformed);
    connect(jRadioButton3, &QAbstractButton::clicked, this,
        &StandardCompetitionType::jRadioButton3_actionPerformed);
    connect(jRadioButton4, &QAbstractButton::clicked, this,
        &StandardCompetitionType::jRadioButton4_actionPerformed);
    // Unlike clicked, toggled also fires when code changes the button or when its group switches
    // it off, so "Amend League" follows League however it is left.
    connect(jRadioButton3, &QAbstractButton::toggled, this,
        &StandardCompetitionType::jRadioButton3_itemStateChanged);
    connect(
        amendScoring, &QAbstractButton::clicked, this, &StandardCompetitionType::jButton1_actionPerformed);
}

void StandardCompetitionType::setLeagueScoringSystem(GolfLeagueScoringSystemPtr system)
{
    scoreSys = std::move(system);
}

void StandardCompetitionType::setLeague(int v)
{
    const bool league = v == GolfCompetition::LEAGUE;
    // The group must be exclusive before a button is checked; otherwise a second call with the
    // other format would leave both buttons on.
    LeagueButtons->setExclusive(true);
    (league ? jRadioButton3 : jRadioButton4)->setChecked(true);
    // Set here as well as in the toggled slot, because toggled is not emitted when League already
    // has the state asked for.
    amendScoring->setEnabled(league && jRadioButton3->isEnabled());
    leagueCum = league ? GolfCompetition::LEAGUE : GolfCompetition::CUMULATIVE;
}

void StandardCompetitionType::setEditable(bool b)
{
    for (StandardRadioButton *radio : { jRadioButton1, jRadioButton2, jRadioButton3, jRadioButton4 })
        radio->setEnabled(b);
    // Enabling a radio button emits no toggled signal, so the state of "Amend League" is worked
    // out again here: it needs an editable panel and League chosen.
    amendScoring->setEnabled(b && jRadioButton3->isChecked());
}

void StandardCompetitionType::setCompetitionType(int t)
{
    // Every value but STABLEFORD lights "Stroke Play", while CompType holds t itself.
    CompType = t;
    (t == GolfCompetition::STABLEFORD ? jRadioButton2 : jRadioButton1)->setChecked(true);
}

void StandardCompetitionType::setCompToType(CompetitionEditorOwner *editor)
{
    if (!editor)
        return;
    // An owner may have no competition being edited; it is then only asked to refresh.
    if (GolfCompetition *competition = editor->getEditedCompetition()) {
        competition->setType(getCompetitionType());
        competition->setLeagueCumulative(getLeague());
    }
    editor->CopyCompetition();
}

void StandardCompetitionType::jRadioButton1_actionPerformed()
{
    CompType = GolfCompetition::STROKE_PLAY;
    setCompToType(dispComp);
}

void StandardCompetitionType::jRadioButton2_actionPerformed()
{
    CompType = GolfCompetition::STABLEFORD;
    setCompToType(dispComp);
}

void StandardCompetitionType::jRadioButton3_actionPerformed()
{
    // The first click ends the state in which neither format is chosen. From then on the two
    // buttons rule each other out, and setChecked makes sure the clicked one is on.
    LeagueButtons->setExclusive(true);
    jRadioButton3->setChecked(true);
    leagueCum = GolfCompetition::LEAGUE;
    setCompToType(dispComp);
}

void StandardCompetitionType::jRadioButton4_actionPerformed()
{
    LeagueButtons->setExclusive(true);
    jRadioButton4->setChecked(true);
    leagueCum = GolfCompetition::CUMULATIVE;
    setCompToType(dispComp);
}

void StandardCompetitionType::jRadioButton3_itemStateChanged()
{
    amendScoring->setEnabled(jRadioButton3->isChecked() && jRadioButton3->isEnabled());
}

void StandardCompetitionType::jButton1_actionPerformed()
{
    if (!scoreSys)
        return;
    // The editor opens at the owner's dialog position, else at the dialog's own, else at 0, 0.
    const QPoint at = dispComp ? dispComp->getDialogPosition() : (dialog ? dialog->pos() : QPoint());
    AmendLeagueScoringSystem editor(frame, QStringLiteral("Change League Scoring System"),
        StandardDialog::Modality::Modal, at.x(), at.y(), scoreSys);
    // The result of exec is not used and nothing is copied back here: the editor was handed the
    // held system itself.
    editor.exec();
}

} // namespace golf

#include "moc_StandardCompetitionType.cpp"
