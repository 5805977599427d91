#pragma once

#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "platform/Children.h"

namespace golf {

class CompetitionEditorOwner;
class StandardButton;
class StandardDialog;
class StandardList;

// "Rounds": the round cards of the edited competition in date order, with
// "Add", "Amend" and "Delete" changing its round list at once. Rounds are
// numbered by their place in the list.
class StandardRounds : public StandardFramePanel
{
    Q_OBJECT
    friend struct platform::Children<StandardRounds>;

public:
    static constexpr int WIDTH = 470;
    static constexpr int HEIGHT = 302;

    StandardRounds(QWidget *frame, GolfFilePtr currentFile, GolfCompetitionPtr competition,
        StandardDialog *dialog, CompetitionEditorOwner *editor, QWidget *parent = nullptr);

    // Shows or hides the three buttons.
    void setEditable(bool b);
    void setCompetition(GolfCompetitionPtr c);
    // Numbers the rounds, lists them again and refreshes the editor's details.
    void resetList();
    const GolfCompetitionPtr &getCompetition() const { return competition; }

public slots:
    void roundsListBox_valueChanged();
    void Delete_actionPerformed();
    void Amend_actionPerformed();
    void Add_actionPerformed();

private:
    QPoint dialogPosition() const;

    StandardList *roundsListBox;
    StandardButton *Add;
    StandardButton *Amend;
    StandardButton *Delete;
    QWidget *frame;
    GolfFilePtr currentFile;
    GolfCompetitionPtr competition;
    StandardDialog *dialog;
    CompetitionEditorOwner *dispComp;
};

} // namespace golf
