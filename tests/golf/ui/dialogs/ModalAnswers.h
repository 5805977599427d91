#pragma once

// Answering the modal dialogs a test's action opens, shared by the screen
// tests.

#include <QAbstractButton>
#include <QApplication>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace modalanswers {

// Runs `action` while answering each modal dialog that opens with `answer`;
// the titles of the dialogs in the order they opened. Dialogs the answer
// opens are its own to answer.
inline QStringList answering(
    const std::function<void()> &action, const std::function<void(QWidget &dialog)> &answer)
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

// Clicks the visible button of `dialog` with this text; false when none.
inline bool pressButton(QWidget &dialog, const QString &text)
{
    for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
        if (button->text() == text && button->isVisible()) {
            button->click();
            return true;
        }
    }
    return false;
}

} // namespace modalanswers
