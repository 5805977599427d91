#pragma once

#include "golf/screens/players/HandicapAmendmentDialog.h"

namespace golf {

// "Handicap Amendment Details" that amends a copy of an amendment.
class HandicapAmendmentAmend : public HandicapAmendmentDialog
{
    Q_OBJECT

public:
    HandicapAmendmentAmend(QWidget *frame, const QString &title, Modality modal, int x, int y,
        GolfHandicapResetPtr reset, const GolfHandicapList &engine);
};

} // namespace golf
