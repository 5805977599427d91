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
#include "tests/golf/window/MainAppWindowChildren.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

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
        QAction *action = platform::Children<golf::MainAppWindow>::action(window, command.item);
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

    // The button Return presses from a field: a record dialog's action,
    // never one that deletes.
    const std::map<QString, QString> defaults {
        { QStringLiteral("New Player"), QStringLiteral("Add") },
        { QStringLiteral("Amend Player"), QStringLiteral("Amend") },
        { QStringLiteral("Delete Player"), QString() },
        { QStringLiteral("New Golf Course"), QStringLiteral("OK") },
        { QStringLiteral("New Competition"), QStringLiteral("Add") },
        { QStringLiteral("Delete Competition"), QString() },
    };
    int fields = 0;
    for (const windowtest::Observed &seen : driver.observed) {
        fields += seen.fields;
        windowtest::expectKeysAnsweredAsTheyShould(seen);
        if (const auto expected = defaults.find(seen.title); expected != defaults.end()) {
            EXPECT_EQ(seen.defaultButton, expected->second) << seen.title.toStdString();
        }
    }
    for (const auto &entry : defaults) {
        const QString &title = entry.first;
        EXPECT_TRUE(std::any_of(driver.observed.begin(), driver.observed.end(),
            [&title](const windowtest::Observed &seen) { return seen.title == title; }))
            << title.toStdString() << " did not open";
    }
    EXPECT_GT(fields, 0);
}

} // namespace
