#pragma once

#include "golf/model/ErrorMessage.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "platform/Children.h"

class QButtonGroup;

namespace golf {

class StandardLabel;
class StandardPanel;
class StandardRadioButton;
class StandardSmallButton;
class StandardTextField;
class StandardTieWinnerLabel;

// One tie of a knock-out: both sides with the shots the weaker receives, and
// the entry of its result (winner, holes up and holes left); a decided tie
// reads "<winner> beat <loser>" with its score. In print form it is a
// smaller, button-less copy.
class StandardMatchPlayTie : public StandardFramePanel
{
    Q_OBJECT
    friend struct platform::Children<StandardMatchPlayTie>;

public:
    static constexpr int WIDTH = 292;
    static constexpr int HEIGHT = 65;

    explicit StandardMatchPlayTie(QWidget *parent = nullptr);

    // Binds the tie and shows it; the file gives the players' handicaps
    // (none: no shots shown).
    void setTie(GolfMatchPlayTiePtr tie, GolfMatchPlayCompetitionPtr competition, GolfFilePtr file);
    void refresh();
    void setEditable(bool editable);
    // A panel of a read-only view: never editable, no Reset.
    void setViewOnly(bool viewOnly);
    // Checks the entered result and stores it in the tie; false, with the
    // reason in errMsg and the tie unchanged, for a result no match ends with.
    bool setTieWinner();
    bool checkValid();
    bool isTieResetable() const;
    void setComplete();
    void resetFields();
    void resetTie();
    // The tie as a printed draw shows it: no buttons, and the names whole in
    // a smaller face where they need it.
    void setPrint();

    const GolfMatchPlayTiePtr &getTie() const { return tie; }
    const ErrorMessage &getErrMsg() const { return errMsg; }

signals:
    // "OK" pressed on an entered result, which the owner then takes.
    void resultEntered();
    // "Reset" pressed on a decided tie.
    void resetRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showShots();

    StandardRadioButton *player1;
    StandardRadioButton *player2;
    StandardTieWinnerLabel *player1Lab;
    StandardTieWinnerLabel *player2Lab;
    StandardTieWinnerLabel *player1Lab2;
    StandardTieWinnerLabel *player2Lab2;
    StandardLabel *player1Shots;
    StandardLabel *player2Shots;
    StandardLabel *vsLab;
    StandardLabel *vs2Lab;
    StandardTextField *wonBy;
    StandardTextField *toPlay;
    StandardTextField *scoreWon;
    StandardSmallButton *okButton;
    StandardSmallButton *resetButton;
    QWidget *completeTie;
    QWidget *amendTie;
    GolfMatchPlayTiePtr tie;
    GolfMatchPlayCompetitionPtr competition;
    GolfFilePtr currentFile;
    ErrorMessage errMsg;
    StandardPanel *completePlayers;
    StandardPanel *completeScore;
    StandardPanel *amendPlayers;
    StandardPanel *amendScore;
    StandardLabel *scoreLab;
    StandardLabel *amendScoreLab;
    StandardLabel *amendAndLab;
    QButtonGroup *sides;
    bool viewOnly = false;
};

} // namespace golf
