#pragma once

// Typing into fields and clicking as a user does, shared by the screen tests.

#include "golf/ui/widgets/StandardTextField.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QPoint>
#include <QString>
#include <QTest>

namespace userinput {

// Types `text` over the field's text, with the focus on the field, and
// takes the focus away, which commits it.
inline void typeOver(golf::StandardTextField *field, const QString &text)
{
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, text);
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(field, &out);
}

// Deletes the field's text and types `text`, committing nothing.
inline void replaceText(golf::StandardTextField *field, const QString &text)
{
    field->selectAll();
    field->del();
    QTest::keyClicks(field, text);
}

// Replaces the text and commits it as leaving the field does (Return would
// also press the dialog's action).
inline void typeAndLeave(golf::StandardTextField *field, const QString &text)
{
    replaceText(field, text);
    emit field->focusLost();
}

// Replaces the text and presses Return.
inline void typeAndReturn(golf::StandardTextField *field, const QString &text)
{
    replaceText(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// Clicks the radio button on its indicator: the middle of a wide one may lie
// beyond its text.
inline void clickRadio(QAbstractButton *radio)
{
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
}

} // namespace userinput
