#pragma once

#include "golf/model/GolfCard.h"
#include "golf/shell/GolfFileFwd.h"
#include "golf/ui/dialogs/RecordDialog.h"
#include "golf/ui/widgets/Children.h"

namespace golf {

class StandardCard;

// The record kind of the read-only card windows (see RecordDialog): the
// card, always given.
struct CardDisplayTraits
{
    using Record = GolfCard;
    using Ptr = GolfCardPtr;
    using Chooser = void;
};

// What the read-only card windows share: a clone of the card on a
// score-card panel in view mode, on a dark green content area, with a Print
// button that prints the card. The final subclass ends its constructor with
// start(*this).
class ReadOnlyCardDialog : public RecordDialog<CardDisplayTraits>
{
    Q_OBJECT
public:
    // A view-mode panel of the card, its competition looked up in the file.
    static StandardCard *viewPanel(
        QWidget *owner, const GolfCard &card, const GolfFile &file, QWidget *parent);

protected:
    ReadOnlyCardDialog(QWidget *owner, int x, int y, const GolfCardPtr &card, const GolfFilePtr &file,
        const QString &title, const QString &helpID);

    GolfCard *display(const GolfCardPtr &stored) override;

private:
    friend struct Children<ReadOnlyCardDialog>;

    StandardCard *cardPanel;
};

// The read-only card window "Golf Card". The tree's double click opens the
// same window as "View Competition Card".
class CardDisplay final : public ReadOnlyCardDialog
{
    Q_OBJECT
public:
    CardDisplay(QWidget *owner, int x, int y, const GolfCardPtr &card, const GolfFilePtr &file);
};

} // namespace golf
