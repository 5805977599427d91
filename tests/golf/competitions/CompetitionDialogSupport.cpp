#include "CompetitionDialogSupport.h"

#include "ShellTestSupport.h"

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
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString written = dir.filePath(QStringLiteral("Archers Society.glf"));
        EXPECT_TRUE(
            shelltest::runJava(QStringLiteral("golf.SocietyWriter"), { QStringLiteral("small"), written }));
        return written;
    }();
    auto file = std::make_shared<golf::GolfFile>();
    EXPECT_TRUE(file->load(path)) << qPrintable(file->getLastError());
    return file;
}

QByteArray savedBytes(golf::GolfFile &file)
{
    // One path for every save, so that only the records can differ.
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Saved.glf"));
    EXPECT_TRUE(file.save(path)) << qPrintable(file.getLastError());
    QFile saved(path);
    EXPECT_TRUE(saved.open(QIODevice::ReadOnly));
    return saved.readAll();
}

QStringList answering(const std::function<void()> &action, const std::function<void(QWidget &dialog)> &answer)
{
    QStringList titles;
    QPointer<QWidget> last;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == last)
            return;
        last = modal;
        titles.append(modal->windowTitle());
        poll.stop();
        answer(*modal);
        poll.start();
    });
    poll.start();
    action();
    poll.stop();
    return titles;
}

bool clickButton(QWidget &dialog, const QString &text)
{
    for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
        if (button->text() == text && button->isVisible()) {
            button->click();
            return true;
        }
    }
    return false;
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
