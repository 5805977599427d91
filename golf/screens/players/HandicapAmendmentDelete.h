#pragma once

#include "golf/screens/players/HandicapAmendmentDialog.h"

namespace golf {

// "Handicap Amendment Details" that confirms the deletion of an amendment, shown read-only.
class HandicapAmendmentDelete : public HandicapAmendmentDialog
{
    Q_OBJECT

public:
    HandicapAmendmentDelete(QWidget *frame, const QString &title, Modality modal, int x, int y,
        GolfHandicapResetPtr reset, const GolfHandicapList &engine);
};

} // namespace golf
