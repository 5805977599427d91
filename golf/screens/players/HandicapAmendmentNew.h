#pragma once

#include "golf/screens/players/HandicapAmendmentDialog.h"

namespace golf {

// "Handicap Amendment Details" that adds a new amendment.
class HandicapAmendmentNew final : public HandicapAmendmentDialog
{
    Q_OBJECT

public:
    HandicapAmendmentNew(QWidget *frame, const QString &title, Modality modal, int x, int y, GolfFilePtr file,
        GolfHandicapResetPtr reset, const GolfHandicapList &engine);
};

} // namespace golf
