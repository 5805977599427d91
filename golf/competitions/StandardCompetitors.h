#pragma once

#include "golf/model/GolfPlayerList.h"
#include "golf/ui/dialogs/StandardFramePanel.h"
#include "platform/Children.h"

namespace golf {

class CompetitionEditorOwner;
class StandardButton;
class StandardDialog;
class StandardList;

// "Competitors": the competitors of the edited competition, with "Amend"
// opening the chooser over the file's players. Serves the stroke-play and
// the match-play editor alike through their owner interface.
class StandardCompetitors : public StandardFramePanel
{
    Q_OBJECT
    friend struct platform::Children<StandardCompetitors>;

public:
    static constexpr int WIDTH = 200;
    static constexpr int HEIGHT = 302;

    StandardCompetitors(QWidget *frame, StandardDialog *dialog, GolfPlayerListPtr playerList,
        GolfPlayerListPtr compPlayerList, CompetitionEditorOwner *editor, QWidget *parent = nullptr);

    // Shows "Amend" or hides it (read-only editors).
    void setEditable(bool b);
    void setCompetitors(GolfPlayerListPtr list);
    // Lists every competitor, in list order.
    void resetList();

    const GolfPlayerListPtr &getCompetitors() const { return compPlayerList; }

public slots:
    void amend_actionPerformed();

private:
    StandardList *competitorsListBox;
    StandardButton *amend;
    GolfPlayerListPtr playerList;
    GolfPlayerListPtr compPlayerList;
    QWidget *frame;
    StandardDialog *Dialog;
    CompetitionEditorOwner *dispComp;
};

} // namespace golf
