#pragma once

#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/DialogMode.h"
#include "platform/Children.h"

#include <QWidget>

#include <vector>

class QLabel;
class QScrollArea;

namespace golf {

class StandardMatchPlayTie;
class StandardSmallButton;

// The bracket of a knock-out, three rounds at a time: the round before, the
// round in the middle and the round after, joined by connector lines, with
// "<<<" and ">>>" to move, the automatic and manual draws of the next round
// (or of the whole competition) and every tie's result. Changes go straight
// into the competition; a View panel changes nothing.
class StandardMatchPlayResults : public QWidget
{
    Q_OBJECT
    friend struct platform::Children<StandardMatchPlayResults>;

public:
    static constexpr int WIDTH = 938;
    static constexpr int HEIGHT = 410;

    StandardMatchPlayResults(QWidget *frame, DialogMode mode, GolfFilePtr file, QWidget *parent = nullptr);

    void setCompetition(GolfMatchPlayCompetitionPtr competition, GolfFilePtr file);
    void setDisplayRounds(int round);
    // Keeps the position; the size is always 938 x 410.
    void setBounds(int x, int y);

    int getCurrentRound() const { return currentRound; }
    const std::vector<StandardMatchPlayTie *> &getTiePanels() const { return tiePanels; }

signals:
    // A draw, a result or a Reset changed the competition.
    void competitionChanged();

public slots:
    void prevRound_actionPerformed();
    void nextRound_actionPerformed();
    void drawRound_actionPerformed();
    void manDrawRound_actionPerformed();
    void TieOK_actionPerformed(StandardMatchPlayTie *panel);
    void TieReset_actionPerformed(StandardMatchPlayTie *panel);

private:
    void showMessage(const ErrorMessage &message);
    // Never in a View panel.
    void showDrawButtons(bool shown);
    void refreshTies();

    StandardSmallButton *prevRound;
    StandardSmallButton *nextRound;
    StandardSmallButton *drawRound;
    StandardSmallButton *manDrawRound;
    QLabel *prevRoundLab;
    QLabel *currRoundLab;
    QLabel *nextRoundLab;
    DialogMode mode;
    GolfMatchPlayCompetitionPtr competition;
    GolfFilePtr currentFile;
    QWidget *frame;
    int currentRound = 0;
    std::vector<StandardMatchPlayTie *> tiePanels;
    QScrollArea *jScrollPane1;
    QWidget *mainPanel;
};

} // namespace golf
