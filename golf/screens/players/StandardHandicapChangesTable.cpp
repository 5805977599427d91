/*
 * Shows a handicap history in a table that fills the widget. The table model reads through
 * functions that point at the rules member, and the rules read the engine owned here.
 * setHandicapList renews that chain from the engine outwards: engine, rules, then model.
 */
#include "golf/screens/players/StandardHandicapChangesTable.h"

#include "golf/screens/players/PlayerTableModel.h"
#include "golf/screens/players/PlayerTables.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardTable.h"

#include <QHeaderView>

namespace golf {

namespace {

// Captures the address of the rules, not a copy, so the object passed in must stay where it is
// while the model uses the result.
PlayerTableModel::Source sourceOf(const HandicapChangesRules &rules)
{
    const HandicapChangesRules *shown = &rules;
    return { [shown] { return shown->getRowCount(); }, HandicapChangesRules::COLUMNS,
        &HandicapChangesRules::getColumnName,
        [shown](int row, int column) { return shown->getValueAt(row, column); },
        &HandicapChangesRules::alignment };
}

} // namespace

StandardHandicapChangesTable::StandardHandicapChangesTable(QWidget *parent)
    : QWidget(parent)
    , tableModel(new PlayerTableModel(sourceOf(rules), this))
    , table(new StandardTable(tableModel, this))
{
    table->setRecordLook();
    for (int column = 0; column < HandicapChangesRules::COLUMNS; ++column)
        table->setColumnWidth(column, HandicapChangesRules::preferredWidth(column));
    table->horizontalHeader()->setStretchLastSection(true);
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, StandardApplicationSkin::TABLEBACKGROUNDCOLOR);
    setPalette(background);
}

StandardHandicapChangesTable::~StandardHandicapChangesTable() = default;

void StandardHandicapChangesTable::setHandicapList(std::unique_ptr<GolfHandicapList> engine)
{
    handicapList = std::move(engine);
    // Assigned in place, so the address held by the model's functions remains right. It must
    // follow the line above, which destroys the previous engine the old rules were built on.
    rules = HandicapChangesRules(handicapList.get());
    tableModel->setSource(sourceOf(rules));
}

int StandardHandicapChangesTable::selectedRow() const
{
    return lowestSelectedRow(*table);
}

void StandardHandicapChangesTable::resizeEvent(QResizeEvent *)
{
    // No layout manages the table, so it is fitted to the widget by hand at each resize.
    table->setGeometry(rect());
}

} // namespace golf

#include "moc_StandardHandicapChangesTable.cpp"
