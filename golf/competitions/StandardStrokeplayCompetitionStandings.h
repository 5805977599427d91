#pragma once

#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"
#include "golf/shell/GolfFileFwd.h"
#include "platform/Children.h"

#include <QWidget>

class QMenu;

namespace golf {

class StandardCompetitionResultTable;
class StandardFramePanel;
class StandardSmallButton;
class StandardTree;
struct AdminButtons;

// The administration panel of a stroke-play or stableford competition: the
// competition's tree of competitors, rounds and cards above the buttons
// that add, amend and delete competitors' cards, complete and reopen
// rounds and the competition, beside the live standings. Every change is
// made on the file's competition at once.
class StandardStrokeplayCompetitionStandings : public QWidget
{
    Q_OBJECT
    friend struct platform::Children<StandardStrokeplayCompetitionStandings>;

public:
    static constexpr int WIDTH = 953;
    static constexpr int HEIGHT = 500;

    // Without a competition until setCompetition; `frame` owns the dialogs
    // the panel opens.
    StandardStrokeplayCompetitionStandings(QWidget *frame, GolfFilePtr file, QWidget *parent = nullptr);

    // Shows the competition (none: every button disabled).
    void setCompetition(GolfCompetitionPtr competition);
    const GolfCompetitionPtr &getCompetition() const { return Competition; }
    // Buttons, standings and tree again.
    void reset();
    // The standings again.
    void resetResults();
    void setTree();

    // The pop-up of the node at a row of the tree, none where there is no
    // competitor's card; its entries act on that card.
    QMenu *popupMenuAt(const QModelIndex &index);
    // What the card pop-up's entry does: "View", "Amend" or "Delete".
    void PopupMenu_actionPerformed(const QString &entry, const GolfCardPtr &card);

    AdminButtons buttonStates() const;
    // None until a competition is shown.

public slots:
    void tree_valueChanged();
    void tree_mouseReleased(const QPoint &pos);
    void add_actionPerformed();
    void amend_actionPerformed();
    void delete_actionPerformed();
    void CompleteRound_actionPerformed();
    void ReOpenRound_actionPerformed();
    void CompleteCompetition_actionPerformed();
    void reopenCompetition_actionPerformed();

private:
    void setButtons(const AdminButtons &states);
    GolfCardPtr selectedCard() const;
    // Where the card dialogs open.
    QPoint dialogPosition() const;

    StandardSmallButton *add;
    StandardSmallButton *amend;
    StandardSmallButton *remove;
    StandardSmallButton *CompleteRound;
    StandardSmallButton *CompleteCompetition;
    StandardSmallButton *ReOpenRound;
    StandardSmallButton *reopenCompetition;
    QWidget *frame;
    GolfFilePtr currentFile;
    GolfCompetitionPtr Competition;
    StandardFramePanel *Details;
    StandardTree *tree;
    StandardCompetitionResultTable *jTable1 = nullptr;
};

} // namespace golf
