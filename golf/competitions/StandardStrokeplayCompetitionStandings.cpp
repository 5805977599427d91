/*
 * Runs the administration of a strokeplay competition: a tree with seven buttons and a popup menu
 * on the left, the result table on the right. An action changes the competition directly or
 * through a modal dialog, then shows it again; reset() renews buttons, table and tree,
 * resetResults() the table alone. The amend and remove buttons are set twice, by setButtons() from
 * the competition's state and by tree_valueChanged() from the selected card as well, so the second
 * must run last.
 */
#include "golf/competitions/StandardStrokeplayCompetitionStandings.h"

#include "golf/competitions/AmendPlayoffResult.h"
#include "golf/competitions/CompetitionCompletion.h"
#include "golf/competitions/CompetitionScoreCardAmend.h"
#include "golf/competitions/CompetitionScoreCardDelete.h"
#include "golf/competitions/CompetitionScoreCardNew.h"
#include "golf/competitions/CompetitionScoreCardView.h"
#include "golf/competitions/StandardCompetitionResultTable.h"
#include "golf/competitions/StrokeplayStandingsRules.h"
#include "golf/competitions/StrokeplayStandingsTree.h"
#include "golf/ui/dialogs/DialogPlacement.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "golf/ui/tree/StandardTree.h"
#include "golf/ui/widgets/StandardSmallButton.h"

#include <QMenu>

namespace golf {

StandardStrokeplayCompetitionStandings::StandardStrokeplayCompetitionStandings(
    QWidget *owner, GolfFilePtr file, QWidget *parent)
    : QWidget(parent)
    , frame(owner)
    , currentFile(std::move(file))
    , Details(new StandardFramePanel(this))
    , tree(new StandardTree(Details))
{
    resize(WIDTH, HEIGHT);
    Details->setSize(300, 480);
    tree->setGeometry(5, 5, 290, 380);
    tree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A round's row (name, date and course) may be wider than the tree.
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Without this policy the tree would not send customContextMenuRequested, and the popup menu
    // would never open.
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    const auto button = [this](const QString &text, int x, int y, int width) {
        auto *b = new StandardSmallButton(text, Details);
        b->setGeometry(x, y, width, StandardSmallButton::HEIGHT);
        return b;
    };
    // Each row of buttons is as wide as the tree, 290: three of 94 with two gaps of 4, or two of
    // 143 with one gap of 4.
    add = button(QStringLiteral("Add Card"), 5, 395, 94);
    amend = button(QStringLiteral("Amend Card"), 103, 395, 94);
    remove = button(QStringLiteral("Delete Card"), 201, 395, 94);
    CompleteRound = button(QStringLiteral("Complete Round"), 5, 420, 143);
    CompleteCompetition = button(QStringLiteral("Complete Competition"), 152, 420, 143);
    ReOpenRound = button(QStringLiteral("Reopen Round"), 5, 445, 143);
    reopenCompetition = button(QStringLiteral("Reopen Competition"), 152, 445, 143);
    Details->addLabel(QStringLiteral("Competition Administration"));
    Details->move(0, 0);
    // No competition is set yet, so the buttons start in the states the rules give for none.
    setButtons(StrokeplayStandingsRules::buttons(nullptr));

    // The selection, not the current row: Ctrl+click clears the one and
    // keeps the other.
    connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &StandardStrokeplayCompetitionStandings::tree_valueChanged);
    connect(tree, &QWidget::customContextMenuRequested, this,
        &StandardStrokeplayCompetitionStandings::tree_mouseReleased);
    connect(
        add, &QAbstractButton::clicked, this, &StandardStrokeplayCompetitionStandings::add_actionPerformed);
    connect(amend, &QAbstractButton::clicked, this,
        &StandardStrokeplayCompetitionStandings::amend_actionPerformed);
    connect(remove, &QAbstractButton::clicked, this,
        &StandardStrokeplayCompetitionStandings::delete_actionPerformed);
    connect(CompleteRound, &QAbstractButton::clicked, this,
        &StandardStrokeplayCompetitionStandings::CompleteRound_actionPerformed);
    connect(ReOpenRound, &QAbstractButton::clicked, this,
        &StandardStrokeplayCompetitionStandings::ReOpenRound_actionPerformed);
    connect(CompleteCompetition, &QAbstractButton::clicked, this,
        &StandardStrokeplayCompetitionStandings::CompleteCompetition_actionPerformed);
    connect(reopenCompetition, &QAbstractButton::clicked, this,
        &StandardStrokeplayCompetitionStandings::reopenCompetition_actionPerformed);
}

void StandardStrokeplayCompetitionStandings::setCompetition(GolfCompetitionPtr competition)
{
    Competition = std::move(competition);
    reset();
}

// setTree() stays last: it ends in tree_valueChanged(), which corrects the amend and remove states
// that setButtons() has just set.
void StandardStrokeplayCompetitionStandings::reset()
{
    setButtons(StrokeplayStandingsRules::buttons(Competition.get()));
    resetResults();
    setTree();
}

void StandardStrokeplayCompetitionStandings::resetResults()
{
    // Without a competition the table is only hidden, and the same object is used again for the
    // next one.
    if (!Competition) {
        if (jTable1)
            jTable1->hide();
        return;
    }
    if (!jTable1) {
        // The table is made when the first competition arrives. The panel on the left is 300 wide,
        // so x = 310 leaves a gap of 10.
        jTable1 = new StandardCompetitionResultTable(Competition, this);
        jTable1->move(310, 0);
    } else {
        jTable1->setCompetition(Competition);
    }
    // Needed in both cases: a child made after its parent is on screen starts hidden, and a table
    // kept from before may have been hidden above.
    jTable1->show();
}

void StandardStrokeplayCompetitionStandings::setTree()
{
    StandardTreeModel *model = tree->getTreeModel();
    // Without a competition the root is null, and there is nothing to expand.
    model->setRoot(Competition ? StrokeplayStandingsTree::build(Competition) : nullptr);
    if (model->getRoot())
        tree->expand(model->indexOf(model->getRoot()));
    // Called directly so that amend and remove fit the new tree even if replacing the root sends
    // no selection signal.
    tree_valueChanged();
}

// Reads the states off the buttons themselves, so amend and remove come back as the selection left
// them and not as setButtons() received them.
AdminButtons StandardStrokeplayCompetitionStandings::buttonStates() const
{
    AdminButtons b;
    b.add = add->isEnabled();
    b.amend = amend->isEnabled();
    b.remove = remove->isEnabled();
    b.completeRound = CompleteRound->isEnabled();
    b.completeCompetition = CompleteCompetition->isEnabled();
    b.reopenRound = ReOpenRound->isEnabled();
    b.reopenCompetition = reopenCompetition->isEnabled();
    return b;
}

void StandardStrokeplayCompetitionStandings::setButtons(const AdminButtons &b)
{
    add->setEnabled(b.add);
    amend->setEnabled(b.amend);
    remove->setEnabled(b.remove);
    CompleteRound->setEnabled(b.completeRound);
    CompleteCompetition->setEnabled(b.completeCompetition);
    ReOpenRound->setEnabled(b.reopenRound);
    reopenCompetition->setEnabled(b.reopenCompetition);
}

// Null when no node is selected; callers pass the result to cardChangeable() and leave the
// decision to it.
GolfCardPtr StandardStrokeplayCompetitionStandings::selectedCard() const
{
    const StandardTreeNode *node = tree->getSelectedNode();
    return node ? node->getUserObject().as<GolfCard>() : nullptr;
}

QPoint StandardStrokeplayCompetitionStandings::dialogPosition() const
{
    return window()->pos();
}

void StandardStrokeplayCompetitionStandings::tree_valueChanged()
{
    const bool changeable = StrokeplayStandingsRules::cardChangeable(Competition.get(), selectedCard().get());
    amend->setEnabled(changeable);
    remove->setEnabled(changeable);
}

// Gives null when there is no node or the rules offer no entries for it. Even in the second case
// the row has become the current one, so the amend and remove buttons follow a right-click as they
// do a left-click.
QMenu *StandardStrokeplayCompetitionStandings::popupMenuAt(const QModelIndex &index)
{
    const StandardTreeNode *node = tree->nodeAt(index);
    if (!node)
        return nullptr;
    tree->setCurrentIndex(index);
    const GolfCardPtr card = node->getUserObject().as<GolfCard>();
    const QStringList entries = StrokeplayStandingsRules::popupEntries(Competition.get(), card.get());
    if (entries.isEmpty())
        return nullptr;
    auto *menu = new QMenu(this);
    // popup() returns while the menu is still open, so the menu cannot be a local object. It
    // deletes itself on closing; a caller that never shows it leaves it to this widget, its
    // parent.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const QString &entry : entries) {
        // The card is captured by value, so the entry acts on the card that was clicked even if
        // the selection has moved on.
        connect(menu->addAction(entry), &QAction::triggered, this,
            [this, entry, card] { PopupMenu_actionPerformed(entry, card); });
    }
    return menu;
}

void StandardStrokeplayCompetitionStandings::tree_mouseReleased(const QPoint &pos)
{
    const QModelIndex index = tree->indexAt(pos);
    if (!index.isValid())
        return;
    // The position counts from the tree's viewport, not from the tree, so the viewport does the
    // mapping to the screen.
    if (QMenu *menu = popupMenuAt(index))
        menu->popup(tree->viewport()->mapToGlobal(pos));
}

// The entry's text is the command, so "View", "Amend" and "Delete" here must match the texts
// popupEntries() gives; another text does nothing.
void StandardStrokeplayCompetitionStandings::PopupMenu_actionPerformed(
    const QString &entry, const GolfCardPtr &card)
{
    if (!Competition || !StrokeplayStandingsRules::isCompetitorCard(card.get()))
        return;
    const QPoint at = dialogPosition();
    if (entry == QLatin1String("View")) {
        CompetitionScoreCardView dialog(frame, at.x(), at.y(), currentFile, card);
        dialog.exec();
        return;
    }
    // Viewing needs only a competitor's card; from here on the card must also be changeable. This
    // is checked again when the entry is chosen, not just when the menu is built.
    if (!StrokeplayStandingsRules::cardChangeable(Competition.get(), card.get()))
        return;
    if (entry == QLatin1String("Amend")) {
        CompetitionScoreCardAmend dialog(frame, at.x(), at.y(), currentFile, Competition, card);
        dialog.exec();
        // Amending leaves the tree as it is, with its selection and opened rows. Deleting needs
        // the full reset(), since the card's node has to go.
        resetResults();
    } else if (entry == QLatin1String("Delete")) {
        CompetitionScoreCardDelete dialog(frame, at.x(), at.y(), currentFile, Competition, card);
        dialog.exec();
        reset();
    }
}

void StandardStrokeplayCompetitionStandings::add_actionPerformed()
{
    if (!Competition)
        return;
    const QPoint at = dialogPosition();
    CompetitionScoreCardNew dialog(frame, at.x(), at.y(), currentFile, Competition);
    dialog.exec();
    // Runs however the dialog was closed. The rebuilt tree has only its root expanded by
    // setTree().
    reset();
}

void StandardStrokeplayCompetitionStandings::amend_actionPerformed()
{
    if (!Competition || !tree->getSelectedNode())
        return;
    const GolfCardPtr card = selectedCard();
    if (StrokeplayStandingsRules::cardChangeable(Competition.get(), card.get())) {
        const QPoint at = dialogPosition();
        CompetitionScoreCardAmend dialog(frame, at.x(), at.y(), currentFile, Competition, card);
        dialog.exec();
    }
    // The table is renewed even when the card could not be changed and no dialog was opened.
    resetResults();
}

void StandardStrokeplayCompetitionStandings::delete_actionPerformed()
{
    if (!Competition || !tree->getSelectedNode())
        return;
    const GolfCardPtr card = selectedCard();
    if (StrokeplayStandingsRules::cardChangeable(Competition.get(), card.get())) {
        const QPoint at = dialogPosition();
        CompetitionScoreCardDelete dialog(frame, at.x(), at.y(), currentFile, Competition, card);
        dialog.exec();
    }
    reset();
}

void StandardStrokeplayCompetitionStandings::CompleteRound_actionPerformed()
{
    if (!Competition)
        return;
    // Completing a round can change which actions are allowed, so the buttons are renewed along
    // with the table and tree.
    Competition->completeRound();
    reset();
}

void StandardStrokeplayCompetitionStandings::ReOpenRound_actionPerformed()
{
    if (!Competition)
        return;
    Competition->reopenRound();
    reset();
}

void StandardStrokeplayCompetitionStandings::CompleteCompetition_actionPerformed()
{
    if (!Competition)
        return;
    // Passed to complete(), which calls it when players must be separated for a place. It returns
    // nothing: the dialog works on Competition itself, and exec() holds complete() up until the
    // dialog is closed.
    const auto ask = [this](int place, const QString &title, const GolfPlayerListPtr &players) {
        AmendPlayoffResult question(
            frame, title, StandardDialog::Modality::Modal, Competition, 0, place, players);
        // This dialog is centred over the widget, while the card dialogs open at the window's
        // position.
        DialogPlacement::centreOver(question, this);
        question.exec();
    };
    if (CompetitionCompletion::complete(*Competition, ask) == CompetitionCompletion::Outcome::Completed) {
        reset();
        return;
    }
    // Still open: the buttons as the competition's state and the selection
    // give them.
    setButtons(StrokeplayStandingsRules::buttons(Competition.get()));
    // Must follow setButtons(), which knows nothing of the selection. The tree is not rebuilt on
    // this path, so the selected card is still there to be judged.
    tree_valueChanged();
    resetResults();
}

void StandardStrokeplayCompetitionStandings::reopenCompetition_actionPerformed()
{
    if (!Competition)
        return;
    Competition->reopenCompetition();
    reset();
}

} // namespace golf

#include "moc_StandardStrokeplayCompetitionStandings.cpp"
