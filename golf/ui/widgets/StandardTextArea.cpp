#include "golf/ui/widgets/StandardTextArea.h"

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/FocusCommit.h"

namespace golf {

StandardTextArea::StandardTextArea(QWidget *parent)
    : StandardTextArea(QString(), parent)
{
}

StandardTextArea::StandardTextArea(const QString &text, QWidget *parent)
    : QPlainTextEdit(text, parent)
{
    look.set(*this, QPalette::Base, StandardApplicationSkin::TEXTAREABACKGROUNDCOLOR);
    look.set(*this, QPalette::Text, StandardApplicationSkin::TEXTAREAFOREGROUNDCOLOR);
    look.setFont(*this, StandardApplicationSkin::TEXTFIELDFONT());
    QPlainTextEdit::setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab goes on to the next widget, as in every other field of a dialog.
    setTabChangesFocus(true);
    QPlainTextEdit::setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The etched look of the skin's frame border.
    QPlainTextEdit::setFrameStyle(QFrame::Box | QFrame::Sunken);
    setLineWidth(1);
}

void StandardTextArea::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    look.enforce(*this, *event);
}

void StandardTextArea::focusOutEvent(QFocusEvent *event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (focuscommit::commitsOnFocusOut(*this))
        emit focusLost();
}

} // namespace golf

#include "moc_StandardTextArea.cpp"
