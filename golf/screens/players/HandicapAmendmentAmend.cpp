/*
 * Configures the shared amendment dialog to change an existing record under an "Amend" button;
 * start(*this) comes last, when the whole object has been constructed.
 */
#include "golf/screens/players/HandicapAmendmentAmend.h"

namespace golf {

HandicapAmendmentAmend::HandicapAmendmentAmend(QWidget *frame, const QString &title, Modality modal, int x,
    int y, GolfFilePtr file, GolfHandicapResetPtr reset, const GolfHandicapList &engine)
    : HandicapAmendmentDialog(frame, title, modal, x, y, 0, 0, std::move(file), std::move(reset), engine,
        QStringLiteral("Amend"), Change::Amend)
{
    start(*this);
}

} // namespace golf

#include "moc_HandicapAmendmentAmend.cpp"
