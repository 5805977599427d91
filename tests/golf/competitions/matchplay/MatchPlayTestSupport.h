#pragma once

#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/shell/GolfFile.h"
#include "tests/golf/ui/dialogs/ModalAnswers.h"

#include <QString>

#include <functional>

class QWidget;

namespace matchplaytest {

// A round-by-round knock-out of n competitors named "Surname<i>, First<i>"
// whose draws always take the first choice left.
golf::GolfMatchPlayCompetitionPtr competition(int n, bool atStart = false);

// A file holding the competition's competitors as its players and the
// competition in its list.
golf::GolfFilePtr fileWith(const golf::GolfMatchPlayCompetitionPtr &competition);

// Runs the action; each modal dialog it opens is handed to `answer`.
// Returns the titles of the dialogs answered, in order.
using modalanswers::answering;

// Clicks the button of the dialog with this text; false when none.
bool click(QWidget &dialog, const QString &text);

} // namespace matchplaytest
