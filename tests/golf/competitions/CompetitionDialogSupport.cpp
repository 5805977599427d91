/*
 * Gives the competition dialog tests a society to work on, a way to press buttons and a way to
 * read messages. `society` has the Java writer produce its file on the first call and loads that
 * file anew on each call, so tests share the file on disk but not the loaded objects.
 */
#include "CompetitionDialogSupport.h"

#include "ShellTestSupport.h"
#include "tests/golf/ui/dialogs/ModalAnswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace competitionstest {

golf::GolfFilePtr society()
{
    // Static and declared before `path`, which needs the directory to exist.
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString written = dir.filePath(QStringLiteral("Archers Society.glf"));
        EXPECT_TRUE(
            shelltest::runJava(QStringLiteral("golf.SocietyWriter"), { QStringLiteral("small"), written }));
        return written;
    }();
    auto file = std::make_shared<golf::GolfFile>();
    const golf::GolfFileOutcome opened = file->load(path);
    EXPECT_TRUE(opened) << opened.detail().toStdString();
    return file;
}

bool clickButton(QWidget &dialog, const QString &text)
{
    return modalanswers::pressButton(dialog, text);
}

QString messageOf(QWidget &dialog)
{
    QStringList texts;
    for (QPlainTextEdit *area : dialog.findChildren<QPlainTextEdit *>()) {
        if (!area->toPlainText().isEmpty())
            texts << area->toPlainText();
    }
    return texts.join(QStringLiteral(" / "));
}

} // namespace competitionstest
