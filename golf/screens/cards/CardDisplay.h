#pragma once

#include "golf/model/GolfCard.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/StandardDialog.h"
#include "platform/Children.h"

namespace golf {

class StandardCard;

// The read-only card window "Golf Card": a clone of the card on a
// score-card panel in view mode, with a Print button that prints the card.
// The tree's double click opens the same window as "View Competition Card".
class CardDisplay : public StandardDialog
{
    Q_OBJECT
public:
    CardDisplay(QWidget *owner, int x, int y, const GolfCardPtr &card, const GolfFilePtr &file,
        const QString &title = QStringLiteral("Golf Card"),
        const QString &helpID = QStringLiteral("CardView"));

    // A view-mode panel of the card, its competition looked up in the file.
    static StandardCard *viewPanel(
        QWidget *owner, const GolfCard &card, const GolfFile &file, QWidget *parent);

private:
    friend struct platform::Children<CardDisplay>;

    StandardCard *cardPanel;
};

} // namespace golf
