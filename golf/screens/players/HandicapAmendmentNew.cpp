/*
 * Configures the shared amendment dialog for a record not yet in the file; the date picker gets
 * the same offset position as the dialog itself.
 */
#include "golf/screens/players/HandicapAmendmentNew.h"

namespace golf {

HandicapAmendmentNew::HandicapAmendmentNew(QWidget *frame, const QString &title, Modality modal, int x, int y,
    GolfFilePtr file, GolfHandicapResetPtr reset, const GolfHandicapList &engine)
    : HandicapAmendmentDialog(frame, title, modal, x, y, x + 40, y + 40, std::move(file), std::move(reset),
        engine, QStringLiteral("Add"), Change::Add)
{
    start(*this);
}

} // namespace golf

#include "moc_HandicapAmendmentNew.cpp"
