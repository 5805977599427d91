#include "golf/screens/players/HandicapAmendmentDelete.h"

#include "golf/screens/players/StandardHandicapAmendment.h"

namespace golf {

HandicapAmendmentDelete::HandicapAmendmentDelete(QWidget *frame, const QString &title, Modality modal, int x,
    int y, GolfHandicapResetPtr reset, const GolfHandicapList &engine)
    : HandicapAmendmentDialog(frame, title, modal, x, y, 0, 0, std::move(reset), engine, DialogMode::Delete,
        QStringLiteral("Delete"), Check::Nothing)
{
}

} // namespace golf
