#pragma once

#include "golf/model/GolfCardList.h"
#include "golf/screens/cards/CardSearchRules.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/StandardDialog.h"
#include "platform/Children.h"

namespace golf {

class CardViewTable;
class StandardButton;
class StandardComboBox;
class StandardSearch;

// "Find Cards": the criteria column, the table of the cards found and
// "View Card", which opens the selected card read-only.
class CardView : public StandardDialog
{
    Q_OBJECT
public:
    CardView(QWidget *owner, const QString &title, Modality modal, int x, int y, GolfFilePtr file);

    // The criteria as the dialog's controls hold them now.
    CardSearchRules criteria() const;

public slots:
    void jButton2_actionPerformed();
    void jButton1_actionPerformed();
    void lineSelected();

private:
    friend struct platform::Children<CardView>;

    StandardComboBox *choice(
        QWidget *column, const QString &title, const QPoint &at, const QStringList &entries);

    GolfFilePtr currentFile;
    GolfCardListPtr tempCardList;
    StandardComboBox *player;
    StandardSearch *date;
    StandardSearch *holes;
    StandardSearch *gross;
    StandardSearch *net;
    StandardSearch *stableford;
    StandardComboBox *course;
    StandardComboBox *competition;
    CardViewTable *table;
    StandardButton *view;
    StandardButton *find;
};

} // namespace golf
