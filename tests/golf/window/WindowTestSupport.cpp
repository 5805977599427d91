#include "WindowTestSupport.h"

#include "golf/ui/tree/StandardTreeNode.h"
#include "tests/golf/ui/dialogs/ModalAnswers.h"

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
        QDir().mkpath(path(QStringLiteral("FairvaleHelp")));
        for (const char *name : { "Fairvale.qhc", "Fairvale.qch" }) {
            EXPECT_TRUE(QFile::copy(QStringLiteral(FV_STAGE_DIR "/FairvaleHelp/") + QLatin1String(name),
                path(QStringLiteral("FairvaleHelp/") + QLatin1String(name))));
        }
    }
}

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
    window.paths = { jdkSociety(folder) };
    window.action(golf::MenuEntry::fileOpen)->trigger();
    if (show == Show::No)
        return;
    window.show();
    QApplication::processEvents();
}

} // namespace windowtest
