#pragma once

#include "golf/screens/players/HandicapAmendmentDialog.h"

namespace golf {

// "Handicap Amendment Details" that confirms the deletion of one of the file's amendments, shown read-only.
class HandicapAmendmentDelete final : public HandicapAmendmentDialog
{
    Q_OBJECT

public:
    HandicapAmendmentDelete(QWidget *frame, const QString &title, Modality modal, int x, int y,
        GolfFilePtr file, GolfHandicapResetPtr reset, const GolfHandicapList &engine);
};

} // namespace golf
