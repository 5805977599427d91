#include "golf/screens/players/HandicapAmendmentAmend.h"

#include "golf/screens/players/StandardHandicapAmendment.h"

namespace golf {

HandicapAmendmentAmend::HandicapAmendmentAmend(QWidget *frame, const QString &title, Modality modal, int x,
    int y, GolfHandicapResetPtr reset, const GolfHandicapList &engine)
    : HandicapAmendmentDialog(frame, title, modal, x, y, 0, 0, std::move(reset), engine, DialogMode::Add,
        QStringLiteral("Amend"), Check::NewHandicap)
{
}

} // namespace golf
