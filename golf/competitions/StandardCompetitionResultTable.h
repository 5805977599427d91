#pragma once

#include "golf/model/GolfCompetition.h"
#include "platform/Children.h"

#include <QWidget>

#include <vector>

namespace golf {

class StandardCompetitionBasic;
class StandardCompetitionResultTableModel;
class StandardCompetitionRoundBasic;
class StandardFramePanel;
class StandardPanel;
class StandardSmallButton;
class StandardTable;

// The standings of a stroke-play or stableford competition: "Overall" and
// one "Round <k>" button per round beside a "Standings" frame with the
// competition's or the round's details above the results table. The same
// table prints the standings page by page.
class StandardCompetitionResultTable : public QWidget
{
    Q_OBJECT
    friend struct platform::Children<StandardCompetitionResultTable>;

public:
    static constexpr int WIDTH = 643;
    static constexpr int HEIGHT = 500;
    static constexpr int TABLEWIDTH = 573;
    static constexpr int TABLEHEIGHT = 370;

    explicit StandardCompetitionResultTable(GolfCompetitionPtr competition, QWidget *parent = nullptr);

    // Shows round n; refused (false, the view unchanged) outside 1 to the
    // number of rounds.
    bool setDisplayRound(int n);
    // Reads the competition again into the view shown.
    void setCompetitionResultList();
    // Shows the competition overall.
    void setCompetition(GolfCompetitionPtr c);
    void setColumnStyles();
    // 23 and the columns' widths; the row height times the rows and the
    // heading, and 5.
    int getTotalWidth() const;
    int getTotalHeight() const;

    int getDisplayRound() const { return displayRound; }
    const GolfCompetitionPtr &getCompetition() const { return competition; }
    StandardCompetitionResultTableModel *getModel() const { return tableModel; }
    QString getTitle() const;

    // One "Round n" button a round of the competition shown.
    const std::vector<StandardSmallButton *> &getRoundButtons() const { return roundButtons; }

public slots:
    void RoundSelect_actionPerformed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setTitle(const QString &text);
    void showOverall(bool overall);

    StandardSmallButton *overallComp;
    StandardCompetitionBasic *overallPanel;
    StandardCompetitionRoundBasic *roundPanel;
    std::vector<StandardSmallButton *> roundButtons;
    GolfCompetitionPtr competition;
    int displayRound = 0;
    std::vector<StandardSmallButton *> spareButtons;
    StandardFramePanel *tabPanel;
    StandardPanel *tablePanel;
    StandardTable *table;
    StandardCompetitionResultTableModel *tableModel;
};

} // namespace golf
