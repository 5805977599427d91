/*
 * Edits one handicap reset through a date, a read-only old handicap and a new handicap field. The
 * date goes into the reset as soon as the picker closes, and the old handicap is then worked out
 * again from the engine. The new figure stays text in its field: the owner calls
 * isNewHandicapValid, reads getErrorMsg if that fails, and otherwise takes the number from
 * getNewHandicap. Parsing, checking and formatting are left to HandicapAmendmentRules.
 */
#include "golf/screens/players/StandardHandicapAmendment.h"

#include "golf/screens/players/HandicapAmendmentRules.h"
#include "golf/ui/datetime/CardTime.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTextField.h"

#include <QEvent>

namespace golf {

// The reset must not be null, since the constructor already reads it to fill the fields. The
// members x and y hide QWidget's x() and y() in this class: here they are the position for the
// date picker.
StandardHandicapAmendment::StandardHandicapAmendment(DialogMode mode, QWidget *frame, int x, int y,
    GolfHandicapResetPtr reset, const GolfHandicapList &engine, QWidget *parent)
    : StandardFramePanel(parent)
    , dateOuter(new StandardPanel(this))
    , dateLab(new StandardLabel(QStringLiteral("Date & Time To Apply New Handicap"), dateOuter))
    , date(new StandardTextField(dateOuter))
    , dateChange(new StandardSmallButton(QStringLiteral("Change Date"), dateOuter))
    , oldHandicapOuter(new StandardPanel(this))
    , oldHandicapLab(new StandardLabel(QStringLiteral("Old Handicap"), oldHandicapOuter))
    , oldHandicap(new StandardTextField(oldHandicapOuter))
    , newHandicapOuter(new StandardPanel(this))
    , newHandicapLab(new StandardLabel(QStringLiteral("New Handicap"), newHandicapOuter))
    , newHandicap(new StandardTextField(newHandicapOuter))
    , handicapReset(std::move(reset))
    , mode(mode)
    , frame(frame)
    , handicapList(engine)
    , x(x)
    , y(y)
{
    dateOuter->setBounds(5, 5, 254, 55);
    dateLab->setBounds(0, 5, 254, 23);
    dateLab->setAlignment(Qt::AlignCenter);
    date->setBounds(5, 27, 120, 23);
    date->setEditable(false);
    dateChange->setBounds(130, 27, 119, 27);
    oldHandicapOuter->setBounds(5, 63, 124, 30);
    oldHandicapLab->setBounds(5, 6, 77, 19);
    oldHandicap->setBounds(89, 5, 30, 19);
    oldHandicap->setEditable(false);
    newHandicapOuter->setBounds(135, 63, 124, 30);
    newHandicapLab->setBounds(5, 6, 77, 19);
    newHandicap->setBounds(89, 5, 30, 19);
    // Fits the panels with a margin of 5: 5 + 254 + 5 = 264 across, 63 + 30 + 5 = 98 down.
    setSize(264, 98);
    resetDate();
    resetNewHandicap();
    // When deleting, the amendment is only shown, so both ways of changing it are shut.
    if (mode == DialogMode::Delete) {
        dateChange->setEnabled(false);
        newHandicap->setEditable(false);
    }
    addLabel(QStringLiteral("Amendment Details"));

    // Focus gained arrives through eventFilter, focus lost through the field's own signal.
    newHandicap->installEventFilter(this);
    connect(
        newHandicap, &StandardTextField::focusLost, this, &StandardHandicapAmendment::newHandicap_focusLost);
    connect(
        dateChange, &QAbstractButton::clicked, this, &StandardHandicapAmendment::dateChange_actionPerformed);
}

bool StandardHandicapAmendment::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == newHandicap && event->type() == QEvent::FocusIn)
        newHandicap_focusGained();
    // The event is passed on, so the field still does its normal focus handling.
    return StandardFramePanel::eventFilter(watched, event);
}

bool StandardHandicapAmendment::trimHandicapValue(const QString &text)
{
    // A result here is the reason for refusal; an empty one means the text is accepted. The
    // message is not cleared on success, so it is meaningful only straight after a false return.
    const auto refused = HandicapAmendmentRules::trimHandicapValue(text);
    if (refused)
        errorMsg = *refused;
    return !refused;
}

void StandardHandicapAmendment::resetNewHandicap()
{
    newHandicap->setText(HandicapAmendmentRules::newHandicapText(*handicapReset));
}

void StandardHandicapAmendment::resetDate()
{
    date->setText(HandicapAmendmentRules::dateText(*handicapReset));
    // The old handicap depends on the date, so the two fields are refreshed together.
    oldHandicap->setText(HandicapAmendmentRules::oldHandicapText(handicapList, *handicapReset));
}

bool StandardHandicapAmendment::isNewHandicapValid()
{
    return trimHandicapValue(newHandicap->text());
}

float StandardHandicapAmendment::getNewHandicap() const
{
    return HandicapAmendmentRules::getNewHandicap(newHandicap->text());
}

void StandardHandicapAmendment::newHandicap_focusLost()
{
    // In delete mode the field is read-only and its text must stay as it was shown.
    if (!newHandicap->isEditable())
        return;
    newHandicap->setText(HandicapAmendmentRules::newHandicapFocusLost(newHandicap->text(), *handicapReset));
}

void StandardHandicapAmendment::newHandicap_focusGained()
{
    newHandicap->selectAll();
}

void StandardHandicapAmendment::dateChange_actionPerformed()
{
    // The picker starts from the present date. Whatever the variable holds once exec returns is
    // stored, so an unchanged value just sets the same date again.
    qint64 chosen = handicapReset->getHandicapApplyDate();
    CardTime picker(
        frame, QStringLiteral("Select Date & Time"), StandardDialog::Modality::Modal, x, y, chosen);
    picker.exec();
    handicapReset->setDate(chosen);
    resetDate();
}

} // namespace golf

#include "moc_StandardHandicapAmendment.cpp"
