#pragma once

#include "golf/screens/players/HandicapAmendmentDialog.h"

namespace golf {

// "Handicap Amendment Details" that amends one of the file's amendments.
class HandicapAmendmentAmend final : public HandicapAmendmentDialog
{
    Q_OBJECT

public:
    HandicapAmendmentAmend(QWidget *frame, const QString &title, Modality modal, int x, int y,
        GolfFilePtr file, GolfHandicapResetPtr reset, const GolfHandicapList &engine);
};

} // namespace golf
