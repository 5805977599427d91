/*
 * Configures the shared amendment dialog to remove an existing record under a "Delete" button;
 * start(*this) comes last, when the whole object has been constructed.
 */
#include "golf/screens/players/HandicapAmendmentDelete.h"

namespace golf {

HandicapAmendmentDelete::HandicapAmendmentDelete(QWidget *frame, const QString &title, Modality modal, int x,
    int y, GolfFilePtr file, GolfHandicapResetPtr reset, const GolfHandicapList &engine)
    : HandicapAmendmentDialog(frame, title, modal, x, y, 0, 0, std::move(file), std::move(reset), engine,
        QStringLiteral("Delete"), Change::Delete)
{
    start(*this);
}

} // namespace golf

#include "moc_HandicapAmendmentDelete.cpp"
