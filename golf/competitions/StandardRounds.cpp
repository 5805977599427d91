/*
 * Runs the list of a competition's rounds and the buttons that change it. Add and Amend work
 * through a modal card dialog, while Delete takes the round out itself; afterwards resetList()
 * renumbers the cards, fills the list again and has the editor refresh through dispComp. A row of
 * the list serves directly as the index into the competition's round list, so the two must match
 * whenever a button is pressed.
 */
#include "golf/competitions/StandardRounds.h"

#include "golf/competitions/CardLossRules.h"
#include "golf/competitions/CompetitionCardAmend.h"
#include "golf/competitions/CompetitionCardNew.h"
#include "golf/competitions/CompetitionEditorOwner.h"
#include "golf/competitions/StandardRoundsRules.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/dialogs/StandardDialog.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardList.h"

namespace golf {

StandardRounds::StandardRounds(QWidget *frame, GolfFilePtr file, GolfCompetitionPtr c, StandardDialog *dialog,
    CompetitionEditorOwner *editor, QWidget *parent)
    : StandardFramePanel(parent)
    , roundsListBox(new StandardList(this))
    , Add(new StandardButton(QStringLiteral("Add"), this))
    , Amend(new StandardButton(QStringLiteral("Amend"), this))
    , Delete(new StandardButton(QStringLiteral("Delete"), this))
    , frame(frame)
    , currentFile(std::move(file))
    , competition(std::move(c))
    , dialog(dialog)
    , dispComp(editor)
{
    roundsListBox->setGeometry(5, 5, 460, 252);
    roundsListBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    roundsListBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Add->setBounds(135, 267, 60, StandardButton::HEIGHT);
    Amend->setBounds(205, 267, 60, StandardButton::HEIGHT);
    Delete->setBounds(275, 267, 60, StandardButton::HEIGHT);
    Amend->setEnabled(false);
    Delete->setEnabled(false);
    setSize(WIDTH, HEIGHT);
    addLabel(QStringLiteral("Rounds"));
    // This already calls the editor's CopyCompetition() while the panel is still being built, so
    // the editor cannot yet hold a pointer to it then.
    resetList();

    connect(
        roundsListBox, &QListWidget::currentRowChanged, this, &StandardRounds::roundsListBox_valueChanged);
    // Both signals are needed because Ctrl+click can clear the selection and leave the current row
    // as it was. The handler only reads the selection, so running twice for one click does no
    // harm.
    connect(
        roundsListBox, &QListWidget::itemSelectionChanged, this, &StandardRounds::roundsListBox_valueChanged);
    connect(Add, &QAbstractButton::clicked, this, &StandardRounds::Add_actionPerformed);
    connect(Amend, &QAbstractButton::clicked, this, &StandardRounds::Amend_actionPerformed);
    connect(Delete, &QAbstractButton::clicked, this, &StandardRounds::Delete_actionPerformed);
}

void StandardRounds::setEditable(bool b)
{
    for (StandardButton *button : { Add, Amend, Delete })
        button->setVisible(b);
}

void StandardRounds::setCompetition(GolfCompetitionPtr c)
{
    competition = std::move(c);
    resetList();
}

void StandardRounds::resetList()
{
    roundsListBox->clear();
    // Listing also writes to the cards: renumber() sets each card's round from its place, so the
    // third card becomes round 3 whatever it was before.
    if (competition)
        roundsListBox->addItems(StandardRoundsRules::renumber(*competition->getCompRoundList()));
    // Called directly because in the constructor the list's signals are not connected yet.
    roundsListBox_valueChanged();
    if (dispComp)
        dispComp->CopyCompetition();
}

void StandardRounds::roundsListBox_valueChanged()
{
    const bool selected = !roundsListBox->selectedItems().isEmpty();
    Amend->setEnabled(selected);
    Delete->setEnabled(selected);
}

// The editor's position comes first, then the dialog's; with neither, the point is 0, 0.
QPoint StandardRounds::dialogPosition() const
{
    if (dispComp)
        return dispComp->getDialogPosition();
    return dialog ? dialog->pos() : QPoint();
}

void StandardRounds::Add_actionPerformed()
{
    if (!competition || !currentFile)
        return;
    const QPoint at = dialogPosition();
    CompetitionCardNew card(frame, QStringLiteral("New Competition Round"), StandardDialog::Modality::Modal,
        at.x(), at.y(), currentFile, competition);
    card.exec();
    resetList();
}

void StandardRounds::Amend_actionPerformed()
{
    const int row = roundsListBox->currentRow();
    // The current row is -1 when there is none. The dialog receives the row and not the card, so
    // the row must lie within the round list.
    if (!competition || !currentFile || row < 0 || row >= competition->getCompRoundList()->size())
        return;
    const QPoint at = dialogPosition();
    CompetitionCardAmend card(frame, QStringLiteral("Amend Competition Round"),
        StandardDialog::Modality::Modal, at.x(), at.y(), currentFile, competition, row);
    card.exec();
    resetList();
}

void StandardRounds::Delete_actionPerformed()
{
    const int row = roundsListBox->currentRow();
    if (!competition || row < 0)
        return;
    GolfCardList &rounds = *competition->getCompRoundList();
    if (row >= rounds.size())
        return;
    const GolfCardPtr round = rounds.items()[std::size_t(row)];
    // The question is asked only if the round has cards to lose; an empty round goes at once. The
    // message uses the number shown to the user, so row 2 asks about round 3.
    if (const int cards = competition->getCardCount(round); cards > 0) {
        const QPoint at = dialogPosition();
        // "Cancel", preselected, keeps the round.
        if (ErrorBox::selectedOption(frame, at.x(), at.y(), CardLossRules::deleteRound(row + 1, cards),
                ErrorBox::OK_CANCEL_BOX, ErrorBox::CANCEL)
            != ErrorBox::OK)
            return;
    }
    // deleteCurrent() takes no index: getItem() comes first to make this row the list's current
    // item, and without it another round could be deleted.
    if (!rounds.getItem(row))
        return;
    rounds.deleteCurrent();
    resetList();
}

} // namespace golf

#include "moc_StandardRounds.cpp"
