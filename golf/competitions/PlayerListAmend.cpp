/*
 * Shows two player lists with four buttons between them and moves players from one to the other. A
 * click goes to PlayerListAmendRules, which changes the two model lists, and setLists then redraws
 * both list widgets from them and resets the buttons. Row numbers link the two sides: row n of a
 * widget is item n of its model list, so a model change must be followed by setLists before a row
 * is read again.
 */
#include "golf/competitions/PlayerListAmend.h"

#include "golf/competitions/PlayerListAmendRules.h"
#include "golf/ui/dialogs/HelpKey.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardList.h"

namespace golf {

namespace {

constexpr int LISTWIDTH = 200;
constexpr int LISTHEIGHT = 300;

// The panel is 200 by 300 and the list stands 5 inside each edge, hence 190 by 290. The panel owns
// the list.
StandardList *listIn(StandardFramePanel *panel, int x, const QString &title)
{
    panel->setGeometry(x, 0, LISTWIDTH, LISTHEIGHT);
    auto *list = new StandardList(panel);
    list->setGeometry(5, 5, LISTWIDTH - 10, LISTHEIGHT - 10);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    panel->addLabel(title);
    return list;
}

int selectedRow(const StandardList *list)
{
    const QList<QListWidgetItem *> chosen = list->selectedItems();
    return chosen.isEmpty() ? -1 : list->row(chosen.front());
}

} // namespace

PlayerListAmend::PlayerListAmend(QWidget *frame, const QString &title, Modality modal, int x, int y,
    GolfPlayerListPtr playerList, GolfPlayerListPtr compPlayerList)
    : RecordDialog(frame, title, modal, QPoint(x + 40, y + 40), nullptr,
        compPlayerList ? std::move(compPlayerList) : std::make_shared<GolfPlayerList>(),
        { QString(), QPoint() })
    , fromPanel(new StandardFramePanel(this))
    , selectedPanel(new StandardFramePanel(this))
    , addAll(new StandardButton(QStringLiteral("Add All"), this))
    , add(new StandardButton(QStringLiteral("Add"), this))
    , remove(new StandardButton(QStringLiteral("Remove"), this))
    , removeAll(new StandardButton(QStringLiteral("Remove All"), this))
    , PlayerList(std::move(playerList))
{
    // Must be set before setLists runs, as that dereferences it; without a player list it is
    // therefore empty rather than null.
    OtherPlayerList = PlayerList ? PlayerListAmendRules::availablePlayers(*PlayerList, *getRecord())
                                 : std::make_shared<GolfPlayerList>();
    fromList = listIn(fromPanel, 0, QStringLiteral("Available Players"));
    // The left panel ends at 200, the buttons fill 210 to 300 and the right panel starts at 310.
    selectedList = listIn(selectedPanel, 310, QStringLiteral("Selected Players"));
    addAll->setBounds(210, 120, 90, StandardButton::HEIGHT);
    add->setBounds(210, 150, 90, StandardButton::HEIGHT);
    remove->setBounds(210, 180, 90, StandardButton::HEIGHT);
    removeAll->setBounds(210, 210, 90, StandardButton::HEIGHT);
    add->setEnabled(false);
    remove->setEnabled(false);
    new HelpKey(*this, QStringLiteral("CompetitorsAmend"));
    start(*this);

    // Connected after the set-up above, so that selection signals raised during it call no
    // handler.
    connect(fromList, &QListWidget::itemSelectionChanged, this, &PlayerListAmend::fromListBox_valueChanged);
    connect(selectedList, &QListWidget::itemSelectionChanged, this,
        &PlayerListAmend::selectedListBox_valueChanged);
    connect(add, &QAbstractButton::clicked, this, &PlayerListAmend::jButton1_actionPerformed);
    connect(remove, &QAbstractButton::clicked, this, &PlayerListAmend::jButton2_actionPerformed);
    connect(addAll, &QAbstractButton::clicked, this, &PlayerListAmend::jButton3_actionPerformed);
    connect(removeAll, &QAbstractButton::clicked, this, &PlayerListAmend::jButton4_actionPerformed);
}

GolfPlayerList *PlayerListAmend::display(const GolfPlayerListPtr &competitors)
{
    setLists();
    return competitors.get();
}

void PlayerListAmend::fill(StandardList *list, const GolfPlayerList &players)
{
    list->clearSelection();
    list->clear();
    // One item for each player in list order, because the selected row is later used as an index
    // into the same list.
    for (const GolfPlayerPtr &player : players.items())
        list->addItem(player->getFullName(true));
    list->setCurrentRow(-1);
}

void PlayerListAmend::setLists()
{
    // Clearing and filling can change the selection while one widget is already new and the other
    // still old; the flag holds the button update back until both match their lists.
    refilling = true;
    fill(fromList, *OtherPlayerList);
    fill(selectedList, *getRecord());
    refilling = false;
    resetButtons();
}

void PlayerListAmend::resetButtons()
{
    const PlayerListAmendRules::Buttons b = PlayerListAmendRules::buttons(
        OtherPlayerList->size(), getRecord()->size(), selectedRow(fromList), selectedRow(selectedList));
    addAll->setEnabled(b.addAll);
    add->setEnabled(b.add);
    remove->setEnabled(b.remove);
    removeAll->setEnabled(b.removeAll);
}

void PlayerListAmend::fromListBox_valueChanged()
{
    if (!refilling)
        resetButtons();
}

void PlayerListAmend::selectedListBox_valueChanged()
{
    if (!refilling)
        resetButtons();
}

void PlayerListAmend::jButton1_actionPerformed()
{
    PlayerListAmendRules::add(OtherPlayerList, *getRecord(), selectedRow(fromList));
    setLists();
}

void PlayerListAmend::jButton2_actionPerformed()
{
    PlayerListAmendRules::remove(OtherPlayerList, *getRecord(), selectedRow(selectedList));
    setLists();
}

void PlayerListAmend::jButton3_actionPerformed()
{
    // addAll puts a new list object into OtherPlayerList, which is passed by reference; a pointer
    // copied earlier from getOtherPlayerList keeps the old one.
    PlayerListAmendRules::addAll(OtherPlayerList, *getRecord());
    setLists();
}

void PlayerListAmend::jButton4_actionPerformed()
{
    PlayerListAmendRules::removeAll(OtherPlayerList, *getRecord());
    setLists();
}

} // namespace golf

#include "moc_PlayerListAmend.cpp"
