#include "golf/screens/players/HandicapAmendmentNew.h"

#include "golf/screens/players/StandardHandicapAmendment.h"

namespace golf {

HandicapAmendmentNew::HandicapAmendmentNew(QWidget *frame, const QString &title, Modality modal, int x, int y,
    GolfHandicapResetPtr reset, const GolfHandicapList &engine)
    : HandicapAmendmentDialog(frame, title, modal, x, y, x + 40, y + 40, std::move(reset), engine,
        DialogMode::Add, QStringLiteral("Add"), Check::NewHandicap)
{
}

} // namespace golf
