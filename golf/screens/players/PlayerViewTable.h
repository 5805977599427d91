#pragma once

#include "golf/screens/players/PlayerViewRules.h"
#include "golf/shell/GolfFileFwd.h"

#include <QFrame>

#include <memory>

namespace golf {

class PlayerTableModel;
class StandardTable;

// The table of "Players View": name, handicap, phone and e-mail of every
// player of the file, the handicaps worked out once, when it is built.
class PlayerViewTable : public QFrame
{
    Q_OBJECT

public:
    explicit PlayerViewTable(const GolfFilePtr &file, QWidget *parent = nullptr);
    ~PlayerViewTable() override;

    StandardTable *getTable() const { return table; }
    const PlayerViewRules &getRules() const { return *rules; }
    // The lowest selected row; -1 for none.
    int selectedRow() const;

private:
    std::unique_ptr<PlayerViewRules> rules;
    PlayerTableModel *tableModel;
    StandardTable *table;
};

} // namespace golf
