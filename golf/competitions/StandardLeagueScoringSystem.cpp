/*
 * Edits a league scoring system in place: its type by radio button, its scores for "Other" and "No
 * Card" in two fields, and its points table through the "Add" row and "Clear All". Changes go into
 * the system first, and copyLeagueSystem then shows it again. As that overwrites the two score
 * fields, the slots for type, clear and add call commitFields beforehand to save what was typed.
 * The texts of the "Add" row are only held on screen until "Add" is clicked. With a null system
 * the slots change nothing but the texts on screen.
 */
#include "golf/competitions/StandardLeagueScoringSystem.h"

#include "golf/competitions/LeagueScoringRules.h"
#include "golf/competitions/StandardLeagueScoringSystemTable.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardRadioButton.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTextField.h"

#include <QButtonGroup>

namespace golf {

namespace {

// The across argument gives the horizontal alignment only; vertical centring is added here for
// every label.
StandardLabel *label(const char *text, QWidget *parent, int x, int y, int width, Qt::Alignment across)
{
    auto *l = new StandardLabel(QString::fromLatin1(text), parent);
    l->setBounds(x, y, width, StandardLabel::HEIGHT);
    l->setAlignment(across | Qt::AlignVCenter);
    return l;
}

StandardTextField *field(const char *text, QWidget *parent, int x, int y, int width)
{
    auto *f = new StandardTextField(QString::fromLatin1(text), parent);
    f->setBounds(x, y, width, StandardTextField::HEIGHT);
    return f;
}

} // namespace

StandardLeagueScoringSystem::StandardLeagueScoringSystem(GolfLeagueScoringSystemPtr system, QWidget *parent)
    : StandardFramePanel(parent)
    , leagueScoringSystem(std::move(system))
    , systemTypeOuter(new StandardFramePanel(this))
    , typeButtons(new QButtonGroup(this))
{
    systemTypeOuter->setGeometry(5, 5, 200, 100 - SMALLTITLEHEIGHT);
    auto *typeGround = new StandardPanel(systemTypeOuter);
    typeGround->setBounds(0, 0, 200, 100 - SMALLTITLEHEIGHT);
    StandardRadio = new StandardRadioButton(QStringLiteral("Standard"), typeGround);
    IncRadio = new StandardRadioButton(QStringLiteral("Incremental"), typeGround);
    UserRadio = new StandardRadioButton(QStringLiteral("User Defined"), typeGround);
    // The three rows fall at y 5, 31 and 57.
    int y = 5;
    for (StandardRadioButton *radio : { StandardRadio, IncRadio, UserRadio }) {
        radio->setBounds(10, y, 180, StandardRadioButton::HEIGHT);
        typeButtons->addButton(radio);
        y += 26;
    }
    systemTypeOuter->addSmallLabel(QStringLiteral("System Type"));

    pointsOuter = new StandardFramePanel(this);
    pointsOuter->setGeometry(210, 5, 295, 220 - SMALLTITLEHEIGHT);
    pointsInner = new StandardPanel(pointsOuter);
    // Leaves a margin of 5 on each side of the outer panel: the width is 295 - 10 = 285, and the
    // height is cut by the same 10.
    pointsInner->setBounds(5, 5, 285, 220 - SMALLTITLEHEIGHT - 10);
    jTable1 = new StandardLeagueScoringSystemTable(leagueScoringSystem, pointsInner);
    jTable1->setGeometry(5, 5, 200, 150);
    OtherLab = label("Other", pointsInner, 210, 7, 70, Qt::AlignHCenter);
    Other = field("0", pointsInner, 228, 25, 35);
    jLabel7 = label("No Card", pointsInner, 210, 57, 70, Qt::AlignHCenter);
    NoCard = field("0", pointsInner, 228, 75, 35);
    Clear_All = new StandardButton(QStringLiteral("Clear All"), pointsInner);
    Clear_All->setBounds(5, 160, 200, StandardButton::HEIGHT);
    pointsOuter->addSmallLabel(QStringLiteral("Points System"));

    addPanel = new StandardPanel(this);
    // A child of this panel and not of pointsOuter, so hiding pointsOuter does not hide it;
    // copyLeagueSystem switches both.
    addPanel->setBounds(210, 245, 295, 50);
    fromPosLab = label("Pos", addPanel, 45, 6, 40, Qt::AlignHCenter);
    toPosLab = label("Pos", addPanel, 115, 6, 40, Qt::AlignHCenter);
    pointsLab = label("Points", addPanel, 165, 6, 50, Qt::AlignHCenter);
    ruleLab = label("Rule", addPanel, 5, 25, 35, Qt::AlignRight);
    fromPos = field("1", addPanel, 45, 23, 40);
    toLab = label("to", addPanel, 90, 25, 20, Qt::AlignHCenter);
    toPos = field("1", addPanel, 115, 23, 40);
    points = field("0", addPanel, 165, 23, 50);
    add = new StandardSmallButton(QStringLiteral("Add"), addPanel);
    add->setBounds(225, 23, 60, StandardSmallButton::HEIGHT);

    setSize(WIDTH, HEIGHT);
    addLabel(QStringLiteral("League Scoring System Settings"));

    // The system's own type chosen once, as a click on its button would.
    if (leagueScoringSystem)
        chooseType(leagueScoringSystem->getScoringType());

    // Connected only after the initial type is chosen. Were these slots live earlier, checking a
    // button would run commitFields while the fields still read "0", and for an amendable type
    // that would be stored over the system's own scores.
    connect(StandardRadio, &QAbstractButton::toggled, this,
        &StandardLeagueScoringSystem::StandardRadio_itemStateChanged);
    connect(
        IncRadio, &QAbstractButton::toggled, this, &StandardLeagueScoringSystem::IncRadio_itemStateChanged);
    connect(
        UserRadio, &QAbstractButton::toggled, this, &StandardLeagueScoringSystem::UserRadio_itemStateChanged);
    connect(fromPos, &StandardTextField::focusLost, this, &StandardLeagueScoringSystem::FromPos_focusLost);
    connect(toPos, &StandardTextField::focusLost, this, &StandardLeagueScoringSystem::ToPos_focusLost);
    connect(points, &StandardTextField::focusLost, this, &StandardLeagueScoringSystem::Points_focusLost);
    connect(Other, &StandardTextField::focusLost, this, &StandardLeagueScoringSystem::Other_focusLost);
    connect(NoCard, &StandardTextField::focusLost, this, &StandardLeagueScoringSystem::NoCard_focusLost);
    // Return runs the same slots as leaving the field, so one text can be handled twice, once on
    // Return and again when the focus goes. The slots only normalise and store the current text,
    // so they add nothing on a second run.
    connect(fromPos, &QLineEdit::returnPressed, this, &StandardLeagueScoringSystem::FromPos_focusLost);
    connect(toPos, &QLineEdit::returnPressed, this, &StandardLeagueScoringSystem::ToPos_focusLost);
    connect(points, &QLineEdit::returnPressed, this, &StandardLeagueScoringSystem::Points_focusLost);
    connect(Other, &QLineEdit::returnPressed, this, &StandardLeagueScoringSystem::Other_focusLost);
    connect(NoCard, &QLineEdit::returnPressed, this, &StandardLeagueScoringSystem::NoCard_focusLost);
    connect(
        Clear_All, &QAbstractButton::clicked, this, &StandardLeagueScoringSystem::Clear_All_actionPerformed);
    connect(add, &QAbstractButton::clicked, this, &StandardLeagueScoringSystem::Add_actionPerformed);
}

void StandardLeagueScoringSystem::chooseType(int scoringType)
{
    // A type that is neither POINT_PER_PLACE nor NON_STANDARD falls to the "Standard" button.
    StandardRadioButton *radio = scoringType == GolfLeagueScoringSystem::POINT_PER_PLACE ? IncRadio
        : scoringType == GolfLeagueScoringSystem::NON_STANDARD                           ? UserRadio
                                                                                         : StandardRadio;
    radio->setChecked(true);
    // The same fallback for the value: an unknown type is written to the system as STANDARD, so
    // the button and the system agree.
    applyType(scoringType == GolfLeagueScoringSystem::POINT_PER_PLACE
                || scoringType == GolfLeagueScoringSystem::NON_STANDARD
            ? scoringType
            : GolfLeagueScoringSystem::STANDARD);
}

void StandardLeagueScoringSystem::applyType(int scoringType)
{
    // Needs a system, which the callers check. The type is set first because copyLeagueSystem
    // reads it back to decide whether the points panels are shown.
    leagueScoringSystem->setScoringType(scoringType);
    setLeagueAmend(LeagueScoringRules::amendable(scoringType));
    copyLeagueSystem();
}

void StandardLeagueScoringSystem::copyLeagueSystem()
{
    if (!leagueScoringSystem)
        return;
    // Replaces whatever the two fields hold, including text not yet stored.
    Other->setText(QString::number(leagueScoringSystem->getOtherScore()));
    NoCard->setText(QString::number(leagueScoringSystem->getNoCardScore()));
    jTable1->setLeagueSystem(leagueScoringSystem);
    // Shown and amendable are separate rules: this one hides the points panels, while
    // setLeagueAmend only greys their contents.
    const bool shown = LeagueScoringRules::pointsShown(leagueScoringSystem->getScoringType());
    pointsOuter->setVisible(shown);
    addPanel->setVisible(shown);
}

void StandardLeagueScoringSystem::setLeagueAmend(bool b)
{
    // The type buttons are left out, so the user can still switch to another type when the points
    // are locked. The list's element type is spelled out because the pointers are of different
    // classes and no common type would be deduced.
    for (QWidget *w : std::initializer_list<QWidget *> { jTable1, OtherLab, Other, jLabel7, NoCard, Clear_All,
             fromPosLab, toPosLab, pointsLab, ruleLab, fromPos, toLab, toPos, points, add })
        w->setEnabled(b);
}

void StandardLeagueScoringSystem::commitFields()
{
    // The fields count only while the system's current type can be amended; for any other type
    // they are disabled, and the system's scores are left alone.
    if (!leagueScoringSystem || !LeagueScoringRules::amendable(leagueScoringSystem->getScoringType()))
        return;
    Other_focusLost();
    NoCard_focusLost();
}

void StandardLeagueScoringSystem::StandardRadio_itemStateChanged(bool checked)
{
    // A change of type toggles two buttons, the one going off and the one coming on; only the
    // latter may act.
    if (!checked || !leagueScoringSystem)
        return;
    // Must come before applyType: commitFields tests the type being left, and applyType then
    // rewrites both fields from the system. The other way round, a score typed under "User
    // Defined" would be lost.
    commitFields();
    applyType(GolfLeagueScoringSystem::STANDARD);
}

void StandardLeagueScoringSystem::IncRadio_itemStateChanged(bool checked)
{
    if (!checked || !leagueScoringSystem)
        return;
    commitFields();
    applyType(GolfLeagueScoringSystem::POINT_PER_PLACE);
}

void StandardLeagueScoringSystem::UserRadio_itemStateChanged(bool checked)
{
    if (!checked || !leagueScoringSystem)
        return;
    commitFields();
    applyType(GolfLeagueScoringSystem::NON_STANDARD);
}

void StandardLeagueScoringSystem::normalise(StandardTextField *field)
{
    // Text with no normalised form stays as typed, so the user can correct it.
    if (const std::optional<QString> plain = LeagueScoringRules::normalised(field->text()))
        field->setText(*plain);
}

void StandardLeagueScoringSystem::checkRange()
{
    // Only the upper end is ever adjusted; without a value from checkedTo it stays as it reads.
    if (const std::optional<int> to = LeagueScoringRules::checkedTo(fromPos->text(), toPos->text()))
        toPos->setText(QString::number(*to));
}

void StandardLeagueScoringSystem::FromPos_focusLost()
{
    // Normalised first, since checkRange reads the texts of both ends.
    normalise(fromPos);
    checkRange();
}

void StandardLeagueScoringSystem::ToPos_focusLost()
{
    normalise(toPos);
    checkRange();
}

void StandardLeagueScoringSystem::Points_focusLost()
{
    normalise(points);
}

void StandardLeagueScoringSystem::Other_focusLost()
{
    // The rewritten text is what gets stored. Text that could not be normalised is passed on too,
    // and storeOtherScore deals with it.
    normalise(Other);
    if (leagueScoringSystem)
        LeagueScoringRules::storeOtherScore(*leagueScoringSystem, Other->text());
}

void StandardLeagueScoringSystem::NoCard_focusLost()
{
    normalise(NoCard);
    if (leagueScoringSystem)
        LeagueScoringRules::storeNoCardScore(*leagueScoringSystem, NoCard->text());
}

void StandardLeagueScoringSystem::Clear_All_actionPerformed()
{
    if (!leagueScoringSystem)
        return;
    // Clearing is meant for the table, yet the refresh below rewrites the score fields too, so
    // their typed texts are stored first.
    commitFields();
    leagueScoringSystem->clearTable();
    copyLeagueSystem();
}

void StandardLeagueScoringSystem::Add_actionPerformed()
{
    if (!leagueScoringSystem)
        return;
    // Every field as it reads now, checked as leaving it would.
    commitFields();
    normalise(fromPos);
    normalise(toPos);
    normalise(points);
    // Comes after both ends are normalised and before addLine, which reads the upper end from the
    // field and so gets the adjusted one.
    checkRange();
    // If the line is refused, the display is not refreshed and the three texts stay for the user
    // to change.
    if (!LeagueScoringRules::addLine(*leagueScoringSystem, fromPos->text(), toPos->text(), points->text()))
        return;
    // Brings the new line into the table. The "Add" row is not reset, so its texts can serve as
    // the start of the next line.
    copyLeagueSystem();
}

} // namespace golf

#include "moc_StandardLeagueScoringSystem.cpp"
