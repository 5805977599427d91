#pragma once

#include "golf/ui/dialogs/StandardDialog.h"

namespace golf {

class PlayerViewTable;
class StandardButton;

// "Players View": every player of the file in a table; "View Player" opens
// the details of the selected one.
class PlayerView : public StandardDialog
{
    Q_OBJECT

public:
    PlayerView(QWidget *frame, int x, int y, const GolfFilePtr &file);

public slots:
    void lineSelected();
    void jButton1_actionPerformed();

private:
    PlayerViewTable *jPanel1;
    StandardButton *viewPlayer;
    QWidget *StoreFrame;
    GolfFilePtr currentFile;
};

} // namespace golf
