#pragma once

#include "ShellTestSupport.h"
#include "golf/shell/GolfFile.h"

#include <QByteArray>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

namespace windowtest {

// What is wrong with the Tab chain of a shown dialog: a read-only field
// visited, a step back against reading order, an editable widget never
// reached, Tab stuck on one widget.
QStringList chainFaults(QWidget &dialog);

// What one dialog did under its keys.
struct Observed
{
    QString title;
    int fields = 0;
    // The button Return presses from a field ("" for none), whether it is
    // enabled and whether Return may press it.
    QString defaultButton;
    bool defaultEnabled = false;
    bool defaultAnswersReturn = false;
    // Fields where Return did not press that default, and score-grid cells
    // where it pressed it (Return there goes on to the next cell).
    QStringList returnMissedDefault;
    QStringList returnPressedInGrid;
    QStringList pressedByReturn;
    QStringList openedByReturn;
    bool openAfterReturn = false;
    QStringList pressedByEscape;
    bool hadCancel = false;
    bool openAfterEscape = true;
    // Of a dialog Escape left open: whether its close box closes it.
    bool closeBoxCloses = false;
    QStringList chainFaults;
};

// Answers each modal dialog that opens while `action` runs: the first (the
// command's own) by its keys; any further one, opened by a key, is recorded
// and closed by Escape.
class KeyDriver
{
public:
    std::vector<Observed> observed;

    void run(const std::function<void()> &action);

private:
    void drive(QWidget &dialog);
    // Dialogs live on their opener's stack, so a later one may take the
    // address of one already gone: only live ones count.
    bool isHandled(QWidget *modal) const;

    std::vector<QPointer<QWidget>> handled;
    QStringList opened;
};

// Return in a field pressed the dialog's default (one Return may press, its
// press held back so that nothing commits) and nothing else, in a score
// grid's cell not even that, opened nothing and left the dialog open; Escape
// pressed "Cancel" where there is one, and closed the dialog unless its close
// box leaves it open too; the Tab chain is sound.
void expectKeysAnsweredAsTheyShould(const Observed &seen);

// The file as it would be saved to `path`.
using shelltest::savedBytes;

} // namespace windowtest
