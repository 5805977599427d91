#pragma once

#include "golf/ui/widgets/LockedLook.h"

#include <QPlainTextEdit>

namespace golf {

// A skin multi-line text area: white, black plain text, wrapping at word
// boundaries, inside the skin's etched frame border. Its colours, font,
// border and wrapping cannot be changed.
class StandardTextArea : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit StandardTextArea(QWidget *parent = nullptr);
    explicit StandardTextArea(const QString &text, QWidget *parent = nullptr);

    void setBounds(const QRect &r) { setGeometry(r); }
    void setBounds(int x, int y, int width, int height) { setGeometry(x, y, width, height); }

    // Refused: the wrapping and the border stay as built.
    void setLineWrapMode(LineWrapMode) { }
    void setWordWrapMode(QTextOption::WrapMode) { }
    void setFrameStyle(int) { }

signals:
    void focusLost();

protected:
    void changeEvent(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    LockedLook look { { QPalette::Base, QPalette::Text, QPalette::Window }, LockedLook::Font::Locked };
};

} // namespace golf
