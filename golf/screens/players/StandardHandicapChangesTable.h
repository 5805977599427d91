#pragma once

#include "golf/model/GolfHandicapList.h"
#include "golf/screens/players/HandicapChangesRules.h"

#include <QWidget>

#include <memory>

namespace golf {

class PlayerTableModel;
class StandardTable;

// The table of a player's handicap history: his initial handicap, then his
// cards and handicap amendments in the order they take effect.
class StandardHandicapChangesTable : public QWidget
{
    Q_OBJECT

public:
    explicit StandardHandicapChangesTable(QWidget *parent = nullptr);
    ~StandardHandicapChangesTable() override;

    // Shows this engine's history; the table keeps the engine.
    void setHandicapList(std::unique_ptr<GolfHandicapList> engine);
    const GolfHandicapList *getHandicapList() const { return handicapList.get(); }
    const HandicapChangesRules &getRules() const { return rules; }

    StandardTable *getTable() const { return table; }
    // The lowest selected row; -1 for none.
    int selectedRow() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    std::unique_ptr<GolfHandicapList> handicapList;
    HandicapChangesRules rules;
    PlayerTableModel *tableModel;
    StandardTable *table;
};

} // namespace golf
