#pragma once

#include "golf/model/GolfHandicapList.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "platform/Children.h"

#include <memory>

namespace golf {

class HandicapGraph;
class StandardLabel;
class StandardSmallButton;
class StandardPanel;
class StandardTextField;

// "Handicap Details": the player's current, lowest and highest handicap at
// the moment the panel was built.
class StandardPlayerHandicap : public StandardFramePanel
{
    Q_OBJECT

public:
    static constexpr int WIDTH = 253;
    static constexpr int HEIGHT = 60;

    // The file must outlive the panel.
    StandardPlayerHandicap(const GolfPlayerPtr &player, const GolfFile &file, QWidget *parent = nullptr);
    // The screen form: with "Graph", which opens the handicap graph over
    // `frame` at (x + 40, y + 40); its Print button prints with `file`.
    StandardPlayerHandicap(QWidget *frame, const GolfPlayerPtr &player, const GolfFilePtr &file, int x, int y,
        QWidget *parent = nullptr);
    ~StandardPlayerHandicap() override;

    // A new engine for this player, evaluated at the same moment.
    void changePlayer(const GolfPlayerPtr &player);
    void CopyStats();

    qint64 getNow() const { return now; }
    // The dialog "Graph" opens, not yet shown.
    std::unique_ptr<HandicapGraph> graphDialog() const;

private:
    friend struct platform::Children<StandardPlayerHandicap>;

    void jbInit();

    GolfPlayerPtr Player;
    const GolfFile *currentFile;
    // The dialog form's file, for the graph's Print button.
    GolfFilePtr graphFile;
    std::unique_ptr<GolfHandicapList> HandicapList;
    qint64 now;
    StandardPanel *handicapStats;
    StandardLabel *lowLab;
    StandardLabel *highLab;
    StandardLabel *currentLab;
    StandardTextField *HcapLow;
    StandardTextField *HcapHigh;
    StandardTextField *HcapCurr;
    QWidget *frame = nullptr;
    int x = 0;
    int y = 0;
    StandardSmallButton *graph = nullptr;
};

} // namespace golf
