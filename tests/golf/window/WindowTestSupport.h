#pragma once

#include "ShellTestSupport.h"
#include "tests/golf/ui/dialogs/ModalAnswers.h"

#include "golf/model/GolfCompetition.h"
#include "golf/window/MainAppWindow.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace golf {
class StandardTreeNode;
}

namespace windowtest {

// A throwaway installation folder; with help, the staged help collection is
// copied into it.
class Installation : public shelltest::Installation
{
public:
    enum class Help { Without, With };
    explicit Installation(Help help = Help::Without);
};

// The main window with its file choosers and message boxes answered from a
// script and recorded.
class ScriptedWindow : public golf::MainAppWindow
{
public:
    std::deque<std::optional<QString>> paths;
    std::deque<golf::SaveAnswer> answers;
    QStringList messages;
    QStringList prompts;

protected:
    std::optional<QString> chooseFileToOpen(const golf::GolfFileFilter &filter) override;
    std::optional<QString> chooseFileToSave(const golf::GolfFileFilter *filter) override;
    void showMessage(const QString &title, const QString &text) override;
    golf::SaveAnswer askToSave(const QString &title, const QString &text) override;

private:
    std::optional<QString> nextPath();
};

// Runs `action` while answering each modal dialog that opens with `answer`;
// the titles of the dialogs in the order they opened: the shared helper,
// under the window suites' name for it.
inline constexpr auto &answeringDialogs = modalanswers::answering;

// Clicks the button of `dialog` with this text; false when it has none.
bool clickButton(QWidget &dialog, const QString &text);

// The first node of the tree below `node`, `node` itself included, that
// `wanted` accepts; none when no node does.
using FindNode = std::function<bool(const golf::StandardTreeNode &node)>;
const golf::StandardTreeNode *findNode(const golf::StandardTreeNode &node, const FindNode &wanted);

// A society the reference classes wrote, in `folder`.
QString jdkSociety(const QString &folder);

// Opens the society of jdkSociety(folder) through File > Open; with
// Show::Yes the window is then shown and its events handled.
enum class Show { No, Yes };
void openJdkSociety(ScriptedWindow &window, const QString &folder, Show show = Show::Yes);

// The society's first stroke-play competition (one with rounds) that has
// cards; none when it has no such competition.
golf::GolfCompetitionPtr strokePlayWithCards(const golf::GolfFile &file);

// Runs the handicap amendment dialog of `kind` modally over `frame`: on a new
// reset for New, else on the society's first stored reset of a player.
enum class Amendment { New, Amend, Delete };
void runHandicapAmendment(QWidget &frame, const golf::GolfFilePtr &file, Amendment kind);

} // namespace windowtest
