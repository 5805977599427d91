#include "golf/screens/players/HandicapAmendmentDialog.h"

#include "golf/screens/players/StandardHandicapAmendment.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"

namespace golf {

HandicapAmendmentDialog::HandicapAmendmentDialog(QWidget *frame, const QString &title, Modality modal, int x,
    int y, int panelX, int panelY, GolfHandicapResetPtr reset, const GolfHandicapList &engine,
    DialogMode mode, const QString &confirmText, Check check)
    : StandardDialog(frame, title, modal, QString())
    , handicapAmendment(new StandardHandicapAmendment(mode, frame, panelX, panelY, reset, engine, this))
    , confirm(new StandardButton(confirmText, this))
    , cancel(new StandardButton(QStringLiteral("Cancel"), this))
    , handicapReset(std::move(reset))
    , handicapList(engine)
    , check(check)
{
    handicapAmendment->move(0, 0);
    confirm->setBounds(60, 125, 72, 25);
    cancel->setBounds(142, 125, 72, 25);
    setBackgroundImage(StandardApplicationSkin::DIALOGDEFAULTBACKGROUND());
    setBounds(x + 40, y + 40, 0, 0);

    connect(confirm, &QAbstractButton::clicked, this, &HandicapAmendmentDialog::confirm_actionPerformed);
    connect(cancel, &QAbstractButton::clicked, this, &HandicapAmendmentDialog::cancel_actionPerformed);
}

void HandicapAmendmentDialog::confirm_actionPerformed()
{
    if (check == Check::NewHandicap) {
        if (!handicapAmendment->isNewHandicapValid()) {
            ErrorBox::selectedOption(
                this, this->x(), this->y(), handicapAmendment->getErrorMsg(), ErrorBox::OK_BOX);
            return;
        }
        handicapReset->setHandicapReset(handicapAmendment->getNewHandicap());
    }
    accept();
}

void HandicapAmendmentDialog::cancel_actionPerformed()
{
    reject();
}

void HandicapAmendmentDialog::reject()
{
    handicapReset->setPlayer(nullptr);
    StandardDialog::reject();
}

} // namespace golf
