#pragma once

#include "ShellTestSupport.h"
#include "golf/shell/GolfFile.h"
#include "tests/golf/ui/dialogs/ModalAnswers.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace competitionstest {

// A fresh load of the small society the reference classes wrote (written
// once per test run).
golf::GolfFilePtr society();

// The bytes of the file saved now.
using shelltest::savedBytes;

// Runs `action` while answering each modal dialog that opens with
// `answer`; the titles of the dialogs in the order they opened.
using modalanswers::answering;

// Clicks the visible button of `dialog` with this text; false when none.
bool clickButton(QWidget &dialog, const QString &text);

// The text of a message box.
QString messageOf(QWidget &dialog);

} // namespace competitionstest
