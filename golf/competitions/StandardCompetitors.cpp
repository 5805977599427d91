/*
 * Lists the names in compPlayerList and lets the user change that list through a modal chooser.
 * The chooser works on the held list itself, so amend_actionPerformed keeps the former players
 * beforehand and puts them back if the user will not accept the loss of cards. Once the outcome is
 * settled, the owner refreshes and the box is filled again.
 */
#include "golf/competitions/StandardCompetitors.h"

#include "golf/competitions/CardLossRules.h"
#include "golf/competitions/CompetitionEditorOwner.h"
#include "golf/competitions/PlayerListAmend.h"
#include "golf/model/GolfCompetition.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardList.h"

#include <QStyledItemDelegate>

namespace golf {

namespace {

// The list only shows who plays: its current row has no look of its own,
// so no row reads as chosen.
class CompetitorRow : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem row(option);
        // Without this flag the style draws no focus frame. The change is made on a copy because
        // the option arrives as const.
        row.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, row, index);
    }
};

} // namespace

StandardCompetitors::StandardCompetitors(QWidget *frame, StandardDialog *dialog, GolfPlayerListPtr playerList,
    GolfPlayerListPtr compPlayerList, CompetitionEditorOwner *editor, QWidget *parent)
    : StandardFramePanel(parent)
    , competitorsListBox(new StandardList(this))
    , amend(new StandardButton(QStringLiteral("Amend"), this))
    , playerList(std::move(playerList))
    , compPlayerList(std::move(compPlayerList))
    , frame(frame)
    , Dialog(dialog)
    , dispComp(editor)
{
    competitorsListBox->setGeometry(5, 5, 190, 252);
    // setItemDelegate does not take ownership, so the list box is also made the delegate's parent
    // and deletes it.
    competitorsListBox->setItemDelegate(new CompetitorRow(competitorsListBox));
    amend->setBounds(65, 267, 70, StandardButton::HEIGHT);
    setSize(WIDTH, HEIGHT);
    resetList();
    addLabel(QStringLiteral("Competitors"));

    connect(amend, &QAbstractButton::clicked, this, &StandardCompetitors::amend_actionPerformed);
}

void StandardCompetitors::setEditable(bool b)
{
    amend->setVisible(b);
}

void StandardCompetitors::setCompetitors(GolfPlayerListPtr list)
{
    compPlayerList = std::move(list);
    resetList();
}

void StandardCompetitors::resetList()
{
    // Cleared before the null check, so that a null list leaves an empty box rather than the
    // former names.
    competitorsListBox->clear();
    if (!compPlayerList)
        return;
    for (const GolfPlayerPtr &player : compPlayerList->items())
        competitorsListBox->addItem(player->getFullName(true));
}

void StandardCompetitors::amend_actionPerformed()
{
    if (!compPlayerList)
        return;
    const QPoint at = dispComp ? dispComp->getDialogPosition() : (Dialog ? Dialog->pos() : QPoint());
    // A copy of the vector, not a reference: the chooser may change the list, and this keeps both
    // the former members and their order.
    const std::vector<GolfPlayerPtr> before = compPlayerList->items();
    PlayerListAmend chooser(frame, QStringLiteral("Amend Player"), StandardDialog::Modality::Modal, at.x(),
        at.y(), playerList, compPlayerList);
    chooser.exec();
    // Players taken off lose their cards when the competition is amended:
    // asked first, "Cancel" (preselected) puts the competitors back.
    if (const GolfCompetition *edited = dispComp ? dispComp->getEditedCompetition() : nullptr) {
        const auto removed = CardLossRules::removedCompetitorCards(*edited, before, *compPlayerList);
        // The box appears only if at least one card would be lost. Any answer but OK counts as a
        // refusal.
        if (removed.cards > 0
            && ErrorBox::selectedOption(frame, at.x(), at.y(),
                   CardLossRules::removeCompetitors(removed.players, removed.cards), ErrorBox::OK_CANCEL_BOX,
                   ErrorBox::CANCEL)
                != ErrorBox::OK) {
            // The list is refilled in place instead of being replaced, so other holders of the
            // same list see the former players again.
            auto &storage = *compPlayerList->getStorage();
            storage.clear();
            for (const GolfPlayerPtr &player : before)
                storage.add(player);
        }
    }
    // Runs after a possible restore, so the owner and the box both show the final list.
    if (dispComp)
        dispComp->CopyCompetition();
    resetList();
}

} // namespace golf

#include "moc_StandardCompetitors.cpp"
