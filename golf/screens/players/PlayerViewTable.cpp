/*
 * Puts the rules of the player view on screen as a framed table. The constructor creates the rules
 * with the current time, wraps them in functions for a table model and gives that model to the
 * table widget. Rows shown are therefore rows of the rules, and selectedRow can be passed straight
 * to playerAt.
 */
#include "golf/screens/players/PlayerViewTable.h"

#include "golf/screens/players/PlayerTableModel.h"
#include "golf/screens/players/PlayerTables.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardTable.h"
#include "platform/Clock.h"

#include <QHeaderView>

namespace golf {

PlayerViewTable::PlayerViewTable(const GolfFilePtr &file, QWidget *parent)
    : QFrame(parent)
    , rules(std::make_unique<PlayerViewRules>(*file, platform::currentMSecsSinceEpoch()))
{
    // The functions below hold this plain pointer, so the rules object must not be replaced while
    // the model can still read it.
    const PlayerViewRules *shown = rules.get();
    tableModel = new PlayerTableModel(
        { [shown] { return shown->getRowCount(); }, PlayerViewRules::COLUMNS, &PlayerViewRules::getColumnName,
            [shown](int row, int column) { return shown->getValueAt(row, column); },
            &PlayerViewRules::alignment },
        this);
    table = new StandardTable(tableModel, this);
    table->setRecordLook();
    for (int column = 0; column < PlayerViewRules::COLUMNS; ++column)
        table->setColumnWidth(column, PlayerViewRules::preferredWidth(column));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, StandardApplicationSkin::TABLEBACKGROUNDCOLOR);
    setPalette(background);
    setGeometry(0, 0, 545, 450);
    // One pixel in on each side (1 + 543 + 1 = 545, 1 + 448 + 1 = 450), which leaves the box frame
    // visible.
    table->setGeometry(1, 1, 543, 448);
}

PlayerViewTable::~PlayerViewTable() = default;

int PlayerViewTable::selectedRow() const
{
    return lowestSelectedRow(*table);
}

} // namespace golf

#include "moc_PlayerViewTable.cpp"
