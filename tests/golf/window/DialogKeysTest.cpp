// Every dialog the menu bar opens over a society the reference classes
// wrote, driven by its keys alone: Return in each one-line field presses the
// record dialog's action (held back, so nothing commits) and nothing else,
// Escape presses "Cancel" where the dialog has one and closes it, Tab walks
// the editable widgets in reading order, and no record changes.

#include "DialogKeyDriver.h"
#include "WindowTestSupport.h"

#include "golf/screens/courses/StandardCardNumberTextfield.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/DialogKeys.h"
#include "golf/window/CommandTable.h"

#include <gtest/gtest.h>

using namespace golf;

namespace {

using windowtest::savedBytes;

TEST(DialogKeys, EveryMenuDialogAnswersReturnWithNothingAndEscapeWithCancelAndChangesNoRecord)
{
    windowtest::Installation install;
    windowtest::ScriptedWindow window;
    windowtest::openJdkSociety(window, install.path(QString()));
    ASSERT_NE(window.getCurrentFile(), nullptr);
    const QString path = install.path(QStringLiteral("keys.glf"));
    QByteArray before = savedBytes(*window.getCurrentFile(), path);

    windowtest::KeyDriver driver;
    QStringList unopened;
    for (const Command &command : CommandTable::commands()) {
        QAction *action = window.action(command.item);
        if (!action || !action->isEnabled() || !MainAppWindow::hasDialog(command.item))
            continue;
        const std::size_t count = driver.observed.size();
        driver.run([&] { action->trigger(); });
        if (driver.observed.size() == count)
            unopened << command.dialog;
        const QByteArray after = savedBytes(*window.getCurrentFile(), path);
        EXPECT_EQ(after, before) << command.dialog.toStdString() << " changed the file";
        before = after;
    }
    EXPECT_TRUE(unopened.isEmpty()) << unopened.join(QStringLiteral(", ")).toStdString();
    // The society gives every kind of record, so nearly every command runs.
    EXPECT_GE(driver.observed.size(), CommandTable::commands().size() - 4);

    int fields = 0;
    for (const windowtest::Observed &seen : driver.observed) {
        fields += seen.fields;
        windowtest::expectKeysAnsweredAsTheyShould(seen);
    }
    EXPECT_GT(fields, 0);
}

} // namespace
