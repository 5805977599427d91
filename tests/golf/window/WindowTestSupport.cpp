/*
 * Helpers that let window tests run with nobody at the choosers and prompts. A test fills the
 * paths and answers queues of ScriptedWindow; the overridden choosers and askToSave take from the
 * front, and what was shown or asked is kept in messages and prompts. openJdkSociety uses the
 * paths queue to load a society that a Java program has just written.
 */
#include "WindowTestSupport.h"

#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfHandicapResetList.h"
#include "golf/screens/players/HandicapAmendmentAmend.h"
#include "golf/screens/players/HandicapAmendmentDelete.h"
#include "golf/screens/players/HandicapAmendmentNew.h"
#include "golf/screens/players/PlayerAmendHandicapRules.h"
#include "golf/ui/tree/StandardTreeNode.h"
#include "tests/golf/ui/dialogs/ModalAnswers.h"
#include "tests/golf/window/MainAppWindowChildren.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace windowtest {

Installation::Installation(Help help)
{
    if (help == Help::With) {
        // The folder has to exist first, since QFile::copy does not create it.
        QDir().mkpath(path(QStringLiteral("FairvaleHelp")));
        for (const char *name : { "Fairvale.qhc", "Fairvale.qch" }) {
            EXPECT_TRUE(QFile::copy(QStringLiteral(FV_STAGE_DIR "/FairvaleHelp/") + QLatin1String(name),
                path(QStringLiteral("FairvaleHelp/") + QLatin1String(name))));
        }
    }
}

// A scripted nullopt is handed on and removed like a path. An empty queue fails the test but does
// not stop it, so the function must return before front(), which is undefined on an empty deque.
std::optional<QString> ScriptedWindow::nextPath()
{
    EXPECT_FALSE(paths.empty()) << "unexpected chooser";
    if (paths.empty())
        return std::nullopt;
    std::optional<QString> path = paths.front();
    paths.pop_front();
    return path;
}

std::optional<QString> ScriptedWindow::chooseFileToOpen(const golf::GolfFileFilter &)
{
    return nextPath();
}

std::optional<QString> ScriptedWindow::chooseFileToSave(const golf::GolfFileFilter *)
{
    return nextPath();
}

void ScriptedWindow::showMessage(const QString &title, const QString &text)
{
    messages.append(title + QStringLiteral(": ") + text);
}

golf::SaveAnswer ScriptedWindow::askToSave(const QString &, const QString &text)
{
    prompts.append(text);
    EXPECT_FALSE(answers.empty()) << "unexpected prompt";
    if (answers.empty())
        return golf::SaveAnswer::DontSave;
    const golf::SaveAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

bool clickButton(QWidget &dialog, const QString &text)
{
    if (modalanswers::pressButton(dialog, text))
        return true;
    ADD_FAILURE() << "no button " << text.toStdString() << " in " << dialog.windowTitle().toStdString();
    return false;
}

// Searches depth first, a parent before its children and the children in index order. The result
// points into the tree itself, so it lasts no longer than the node.
const golf::StandardTreeNode *findNode(const golf::StandardTreeNode &node, const FindNode &wanted)
{
    if (wanted(node))
        return &node;
    for (int i = 0; i < node.getChildCount(); ++i) {
        if (const golf::StandardTreeNode *found = findNode(*node.getChildAt(i), wanted))
            return found;
    }
    return nullptr;
}

QString jdkSociety(const QString &folder)
{
    const QString path = folder + QStringLiteral("/Archers Society.glf");
    EXPECT_TRUE(shelltest::runJava(QStringLiteral("golf.SocietyWriter"), { QStringLiteral("small"), path }));
    return path;
}

void openJdkSociety(ScriptedWindow &window, const QString &folder, Show show)
{
    // Replaces whatever was still queued, so the chooser that the menu entry brings up gets this
    // path.
    window.paths = { jdkSociety(folder) };
    platform::Children<golf::MainAppWindow>::action(window, golf::MenuEntry::fileOpen)->trigger();
    if (show == Show::No)
        return;
    window.show();
    QApplication::processEvents();
}

golf::GolfCompetitionPtr strokePlayWithCards(const golf::GolfFile &file)
{
    for (const golf::GolfCompetitionPtr &competition : file.getCompetitionList()->items()) {
        if (competition->getNoRounds() > 0 && !competition->getCompCardsList()->items().empty())
            return competition;
    }
    return nullptr;
}

namespace {

template <typename Dialog>
void runAmendment(
    QWidget &frame, const golf::GolfFilePtr &file, const golf::GolfHandicapResetPtr &reset, bool stored)
{
    // The engine is declared before the dialog, which is given a reference to it, so the dialog is
    // destroyed first.
    const auto engine = golf::PlayerAmendHandicapRules::engineFor(*file, reset->getPlayer());
    const golf::GolfHandicapResetPtr shown
        = stored ? reset : golf::PlayerAmendHandicapRules::newReset(*engine);
    Dialog dialog(&frame, QStringLiteral("Handicap Amendment Details"), golf::StandardDialog::Modality::Modal,
        0, 0, file, shown, *engine);
    // exec() blocks until the dialog closes, so whatever is to answer it has to be set up before
    // the call.
    dialog.exec();
}

} // namespace

void runHandicapAmendment(QWidget &frame, const golf::GolfFilePtr &file, Amendment kind)
{
    golf::GolfHandicapResetPtr reset;
    for (const golf::GolfHandicapResetPtr &r : file->getHandicapResetList()->items()) {
        // A reset without a player is passed over, because the engine is made for the reset's
        // player.
        if (r->getPlayer()) {
            reset = r;
            break;
        }
    }
    // ASSERT leaves only this function; the calling test goes on after it.
    ASSERT_NE(reset, nullptr) << "the society has no handicap reset of a player";
    switch (kind) {
    case Amendment::New:
        runAmendment<golf::HandicapAmendmentNew>(frame, file, reset, false);
        break;
    case Amendment::Amend:
        runAmendment<golf::HandicapAmendmentAmend>(frame, file, reset, true);
        break;
    case Amendment::Delete:
        runAmendment<golf::HandicapAmendmentDelete>(frame, file, reset, true);
        break;
    }
}

} // namespace windowtest
