// F1 in the dialogs whose screens have no Help button: each opens its own
// page, or the nearest one, beside the dialog; the first-run dialogs too,
// before the main window shows.

#include "WindowTestSupport.h"

#include "golf/competitions/CompetitionCardAmend.h"
#include "golf/competitions/CompetitionCardNew.h"
#include "golf/competitions/PlayerListAmend.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/print/GolfPrint.h"
#include "golf/print/PrintPreview.h"
#include "golf/print/options/GolfCompetitionPrintable.h"
#include "golf/print/options/PrintOptions.h"
#include "golf/print/options/PrintOptionsDialog.h"
#include "golf/screens/players/PlayerPrintOut.h"
#include "golf/ui/dialogs/HelpKey.h"
#include "golf/window/FairvaleHelp.h"
#include "golf/window/HelpWindow.h"
#include "tests/golf/window/HelpWindowChildren.h"
#include "tests/golf/window/MainAppWindowChildren.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHelpEngine>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

using namespace golf;
using Modal = StandardDialog::Modality;

namespace {

// Presses F1 in one dialog after another and compares the page that appears with the one the help
// engine gives for the expected ID. pressF1 fills an Answer while the dialog is still open, and
// the tests read it after the dialog has gone, so it holds plain values and no pointers to
// widgets. If no help window was visible, page stays empty and besideTheDialog false.
struct Answer
{
    QString dialog;
    QString helpID;
    QUrl page;
    bool besideTheDialog = false;
};

// Presses F1 in the dialog and notes what the help window shows then.
Answer pressF1(MainAppWindow &window, QWidget &dialog)
{
    // Makes the dialog the active window first, so that the focus widget asked for below is one of
    // its own.
    QApplication::setActiveWindow(&dialog);
    dialog.activateWindow();
    QApplication::processEvents();
    // The key goes to the widget that has the focus, as it would for a user, and to the dialog
    // itself when none has it.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, Qt::Key_F1);
    // Title and ID are taken before the help window is looked at, so a failure can still name the
    // dialog if no help came up.
    Answer answer { dialog.windowTitle(), HelpKey::of(dialog), {}, false };
    if (FairvaleHelp *help = window.getHelpSet();
        help && help->getWindow() && help->getWindow()->isVisible()) {
        answer.page = platform::Children<golf::HelpWindow>::getBrowser(*help->getWindow())->source();
        // A window of the dialog's own, which the dialog leaves usable.
        answer.besideTheDialog = help->getWindow()->parentWidget() == &dialog;
        // Closed before returning, or a window left visible would be taken for the answer to the
        // next key press.
        help->getWindow()->close();
    }
    return answer;
}

// Asks the engine for the page instead of repeating its address here. For an unknown ID value(0)
// gives a default entry, so the result is an empty address.
QUrl pageOf(MainAppWindow &window, const char *helpID)
{
    return window.getHelpSet()->getEngine().documentsForIdentifier(QLatin1String(helpID)).value(0).url;
}

// Every case names the help ID expected and a command that brings up a dialog. The command runs
// inside answeringDialogs, whose callback presses F1 and then rejects the dialog so that the
// command can finish.
TEST(HelpKey, EveryDialogWithoutAHelpButtonOpensItsPageBesideItByF1)
{
    const windowtest::Installation install(windowtest::Installation::Help::With);
    windowtest::ScriptedWindow window;
    windowtest::openJdkSociety(window, install.path(QString()));
    const GolfFilePtr file = window.getCurrentFile();
    ASSERT_NE(file, nullptr);
    ASSERT_NE(window.getHelpSet(), nullptr);
    // Several cases below use this competition without checking it again.
    ASSERT_NE(windowtest::strokePlayWithCards(*file), nullptr);

    struct Case
    {
        const char *helpID;
        // The cases that call exec() do not return until their dialog closes, so the key has to be
        // pressed from the callback and not after the call.
        std::function<void()> open;
    };
    const auto menu = [&window](MenuEntry entry) {
        // The entry is captured by value, because the parameter is gone by the time the command
        // runs.
        return
            [&window, entry] { platform::Children<golf::MainAppWindow>::action(window, entry)->trigger(); };
    };
    // Some IDs occur more than once, where dialogs share a page: the new and the amend round
    // dialogs both expect CompetitionRoundNew.
    const Case cases[] = {
        { "Preferences", menu(MenuEntry::prefferenceOptions) },
        { "InternetOptions", menu(MenuEntry::inetOptions) },
        { "WebsiteDetails", menu(MenuEntry::websiteAmend) },
        { "WebsiteCreate", menu(MenuEntry::websiteCreateWebsite) },
        { "WhatIsQZ", menu(MenuEntry::jMenuHelpAbout) },
        { "CompetitionRoundNew",
            [&] {
                CompetitionCardNew(&window, QStringLiteral("New Competition Round"), Modal::Modal, 0, 0, file,
                    windowtest::strokePlayWithCards(*file))
                    .exec();
            } },
        { "CompetitionRoundNew",
            [&] {
                CompetitionCardAmend(&window, QStringLiteral("Amend Competition Round"), Modal::Modal, 0, 0,
                    file, windowtest::strokePlayWithCards(*file), 0)
                    .exec();
            } },
        { "PlayerAmendHandicap",
            [&] { windowtest::runHandicapAmendment(window, file, windowtest::Amendment::New); } },
        { "PlayerAmendHandicap",
            [&] { windowtest::runHandicapAmendment(window, file, windowtest::Amendment::Amend); } },
        { "TaskPrinting",
            [&] {
                PrintOptions(
                    &window, QStringLiteral("Print Options"), Modal::Modal, 0, 0, file->getPlayerList(), file)
                    .exec();
            } },
        { "TaskPrinting",
            [&] {
                // The dialog and the printable are both temporaries that last to the end of the
                // full statement, and so through exec(). Making the panel in a statement of its
                // own would end the printable sooner.
                PrintOptionsDialog(&window, QStringLiteral("Competition Print Options"), Modal::Modal, 0, 0,
                    GolfCompetitionPrintable(windowtest::strokePlayWithCards(*file)).getPrintOptionPanel())
                    .exec();
            } },
        { "CompetitorsAmend",
            [&] {
                PlayerListAmend(&window, QStringLiteral("Amend Player"), Modal::Modal, 0, 0,
                    file->getPlayerList(), windowtest::strokePlayWithCards(*file)->getCompPlayerList())
                    .exec();
            } },
        { "TaskPrinting",
            [&] {
                // front() needs at least one player in the society. The job is held in a local so
                // that it lives until the preview returns.
                const auto job = PlayerPrintOut::getPrintOut(file->getPlayerList()->items().front(), *file);
                PrintPreview::display(&window, *job, 0, 0);
            } },
    };
    for (const Case &c : cases) {
        std::vector<Answer> answers;
        const QStringList titles = windowtest::answeringDialogs(c.open, [&](QWidget &dialog) {
            // Only the command's own dialog: a preview's options close with it.
            if (answers.empty())
                answers.push_back(pressF1(window, dialog));
            // Every dialog is rejected, including those whose answer is not kept, or exec() would
            // go on waiting.
            static_cast<QDialog &>(dialog).reject();
        });
        // At most one answer is kept for a case, so any other size means zero, and front() below
        // would not be allowed.
        ASSERT_EQ(answers.size(), 1u) << c.helpID << ": no dialog opened";
        const Answer &seen = answers.front();
        SCOPED_TRACE(seen.dialog.toStdString());
        EXPECT_EQ(seen.helpID, QLatin1String(c.helpID));
        // Without this check an ID with no page would pass when no help opened, as both addresses
        // would be empty.
        EXPECT_FALSE(pageOf(window, c.helpID).isEmpty()) << "no page for " << c.helpID;
        EXPECT_EQ(seen.page, pageOf(window, c.helpID));
        EXPECT_TRUE(seen.besideTheDialog);
    }
}

// The main window is built but not shown, so its help has to work with a dialog as the only
// visible window. Both dialogs are answered in the order they come up.
TEST(HelpKey, TheFirstRunDialogsAnswerF1BeforeTheMainWindowShows)
{
    const windowtest::Installation install(windowtest::Installation::Help::With);
    MainAppWindow window;
    ASSERT_NE(window.getHelpSet(), nullptr);
    std::vector<Answer> answers;
    windowtest::answeringDialogs([&] { window.showFirstRunDialogs(); },
        [&](QWidget &dialog) {
            answers.push_back(pressF1(window, dialog));
            // Each dialog is closed by its agreeing button, where the test above rejects, because
            // the second one has to be reached as well.
            windowtest::clickButton(dialog,
                dialog.windowTitle() == QStringLiteral("EULA") ? QStringLiteral("Accept")
                                                               : QStringLiteral("OK"));
        });
    // Stops here on any other number, since both entries are read by index below.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].page, pageOf(window, "TaskOffline"));
    EXPECT_EQ(answers[1].dialog, QStringLiteral("Application Preferences"));
    EXPECT_EQ(answers[1].page, pageOf(window, "Preferences"));
    // Neither the dialogs nor the help opened from them may have brought up the main window.
    EXPECT_FALSE(window.isVisible());
}

} // namespace
