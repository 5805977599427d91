/*
 * Shows a competition's details in text fields and lets the name and the two dates be changed. The
 * name is not stored here: nameCommitted tells the owner, who reads typedName, stores it and calls
 * refresh. Dates take the other route, going from the picker straight into the competition through
 * pickDate. In both cases refresh rereads the competition, so the fields follow the model.
 */
#include "golf/competitions/matchplay/StandardMatchPlayCompetitionBasic.h"

#include "golf/model/GolfPlayerList.h"
#include "golf/ui/datetime/CardTime.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTextField.h"

namespace golf {

namespace {

// Rows 21 apart so that seven fit the narrow frame and four the wide one.
constexpr int rowStep = 21;

} // namespace

// The layout is settled once, here: both layouts create the same fields and buttons and differ in
// where these are placed and in the panel size.
StandardMatchPlayCompetitionBasic::StandardMatchPlayCompetitionBasic(
    QWidget *f, Layout l, DialogMode m, QWidget *parent)
    : StandardFramePanel(parent)
    , mode(m)
    , layout(l)
    , frame(f)
    , inner(new StandardPanel(this))
{
    // The narrow layout leaves a margin of 5 on each side, giving an inner panel of 285 by 155.
    // Its seventh row starts at 3 + 6 * 21 = 129; the fourth row of the wide layout starts at 66
    // of 90.
    if (layout == Layout::Wide)
        inner->setBounds(0, 0, WWIDTH, WHEIGHT);
    else
        inner->setBounds(5, 5, NWIDTH - 10, NHEIGHT - 10);
    // Fields start read-only; the name is the one opened for typing further down, as the rest show
    // derived values or are changed through a button.
    const auto field = [this] {
        auto *f = new StandardTextField(inner);
        f->setEditable(false);
        return f;
    };
    compName = field();
    startDate = field();
    endDate = field();
    rounds = field();
    type = field();
    complete = field();
    players = field();
    changeStartDate = new StandardSmallButton(QStringLiteral("Change"), inner);
    changeEndDate = new StandardSmallButton(QStringLiteral("Change"), inner);

    const int top = 3;
    if (layout == Layout::Wide) {
        place(QStringLiteral("Competition Name"), compName, 5, top, 140);
        place(QStringLiteral("Type"), type, 5, top + rowStep, 90);
        place(QStringLiteral("Rounds"), rounds, 5, top + 2 * rowStep, 30);
        place(QStringLiteral("Competitors"), players, 5, top + 3 * rowStep, 30);
        place(QStringLiteral("Start Date"), startDate, 275, top, 80);
        place(QStringLiteral("End Date"), endDate, 275, top + rowStep, 80);
        place(QStringLiteral("Complete"), complete, 275, top + 2 * rowStep, 40);
        // A date field ends at 275 + 125 + 80 = 480, so the button at 485 leaves a gap of 5. In
        // the narrow layout the same sum gives 210 and a button at 215. Changing a label or field
        // width means moving these too.
        changeStartDate->setGeometry(485, top, 60, 20);
        changeEndDate->setGeometry(485, top + rowStep, 60, 20);
        setSize(WWIDTH, WHEIGHT);
    } else {
        place(QStringLiteral("Competition Name"), compName, 5, top, 150);
        place(QStringLiteral("Start Date"), startDate, 5, top + rowStep, 80);
        place(QStringLiteral("End Date"), endDate, 5, top + 2 * rowStep, 80);
        place(QStringLiteral("Rounds"), rounds, 5, top + 3 * rowStep, 30);
        place(QStringLiteral("Type"), type, 5, top + 4 * rowStep, 90);
        place(QStringLiteral("Complete"), complete, 5, top + 5 * rowStep, 40);
        place(QStringLiteral("Competitors"), players, 5, top + 6 * rowStep, 30);
        changeStartDate->setGeometry(215, top + rowStep, 60, 20);
        changeEndDate->setGeometry(215, top + 2 * rowStep, 60, 20);
        setSize(NWIDTH, NHEIGHT);
    }
    compName->setEditable(mode != DialogMode::View);
    changeStartDate->setVisible(mode != DialogMode::View);
    changeEndDate->setVisible(mode != DialogMode::View);
    addLabel(QStringLiteral("Competition Details"));

    // Return does not take the focus away, so one edit can send nameCommitted twice: on Return and
    // again on leaving the field. A receiver has to accept the same name repeatedly.
    connect(compName, &StandardTextField::focusLost, this, &StandardMatchPlayCompetitionBasic::nameCommitted);
    connect(compName, &QLineEdit::returnPressed, this, &StandardMatchPlayCompetitionBasic::nameCommitted);
    connect(changeStartDate, &QAbstractButton::clicked, this,
        &StandardMatchPlayCompetitionBasic::change_StartDate_actionPerformed);
    connect(changeEndDate, &QAbstractButton::clicked, this,
        &StandardMatchPlayCompetitionBasic::change_EndDate_actionPerformed);
}

// The label takes 120 from labelX and the field starts 5 after it, so rows with the same labelX
// line up. The label sits 2 lower than the field.
void StandardMatchPlayCompetitionBasic::place(
    const QString &text, StandardTextField *field, int labelX, int y, int width)
{
    auto *label = new StandardLabel(text, inner);
    label->setBounds(labelX, y + 2, 120, StandardLabel::HEIGHT);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    field->setBounds(labelX + 125, y, width, StandardTextField::HEIGHT);
}

// Returned untrimmed and possibly empty; the owner decides whether it is fit to store.
QString StandardMatchPlayCompetitionBasic::typedName() const
{
    return compName->text();
}

void StandardMatchPlayCompetitionBasic::setCompetition(GolfMatchPlayCompetitionPtr c)
{
    competition = std::move(c);
    refresh();
}

// Overwrites the name field with the stored name, so a typed name must be stored before this runs
// or it is lost. Without a competition the old texts stay.
void StandardMatchPlayCompetitionBasic::refresh()
{
    if (!competition)
        return;
    // setText leaves the cursor at the end, which would scroll a long name out of view; going back
    // to position 0 shows its beginning.
    const auto show = [](StandardTextField *f, const QString &text) {
        f->setText(text);
        f->setCursorPosition(0);
    };
    show(compName, competition->getName());
    show(startDate, competition->getStartDateString());
    show(endDate, competition->getEndDateString());
    show(rounds, QString::number(competition->getBracketRounds()));
    show(type, QStringLiteral("MatchPlay"));
    show(complete, competition->getCompetitionComplete() ? QStringLiteral("Yes") : QStringLiteral("No"));
    show(players, QString::number(competition->getCompetitors()->size()));
}

void StandardMatchPlayCompetitionBasic::pickDate(Date which)
{
    // The buttons are hidden in View mode, but the slots are public, so the mode is checked here
    // as well.
    if (!competition || mode == DialogMode::View)
        return;
    qint64 date = which == Date::Start ? competition->getStartDate() : competition->getEndDate();
    const QWidget *at = window();
    CardTime picker(frame ? frame : this, QStringLiteral("New Player"), StandardDialog::Modality::Modal,
        at->x(), at->y(), date);
    // The result of exec is not consulted: whatever date holds afterwards is stored, so an
    // unchanged value simply writes the old date back.
    picker.exec();
    if (which == Date::Start)
        competition->setStartDate(date);
    else
        competition->setEndDate(date);
    refresh();
}

void StandardMatchPlayCompetitionBasic::change_StartDate_actionPerformed()
{
    pickDate(Date::Start);
}

void StandardMatchPlayCompetitionBasic::change_EndDate_actionPerformed()
{
    pickDate(Date::End);
}

} // namespace golf

#include "moc_StandardMatchPlayCompetitionBasic.cpp"
