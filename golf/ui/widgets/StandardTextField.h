#pragma once

#include "golf/ui/widgets/LockedLook.h"

#include <QLineEdit>

namespace golf {

// A skin text field, 20 high, always white: a light-blue one-pixel border
// while editable, a black one when read-only. Focus-out is signalled so
// screens can commit the text when the field loses the focus. Read-only and
// without the focus, a text wider than its room shows from its start with
// an ellipsis where it is cut (the whole text stays its value and shows as
// its tool tip); editable, the field scrolls its text.
class StandardTextField : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr int HEIGHT = 20;
    static const QColor EDITABLEBORDER;
    static const QColor READONLYBORDER;

    explicit StandardTextField(QWidget *parent = nullptr);
    explicit StandardTextField(const QString &text, QWidget *parent = nullptr);

    void setBounds(QRect &r);
    void setBounds(const QRect &r)
    {
        QRect forced = r;
        setBounds(forced);
    }
    void setBounds(int x, int y, int width, int height);

    void setEditable(bool editable);
    bool isEditable() const { return !isReadOnly(); }
    // A heading's colours in place of the field's white and text colour,
    // until setEditable gives it the white again.
    void setHeadingColours(const QColor &background, const QColor &text);
    // The colour of the border drawn now.
    QColor borderColor() const;
    // The room the text has inside the border and margins.
    QRect textRoom() const;
    // The text as the field shows it now.
    QString shownText() const;
    // A smaller face, a pixel at a time down to `smallest`, until the whole
    // text fits its room: a printed page cannot show it as a tool tip.
    void fitTextToRoom(int smallest = MinimumFittedPixels);
    static constexpr int MinimumFittedPixels = 6;

signals:
    void focusLost();

protected:
    // A text wider than the field shows whole as its tool tip, unless the
    // field has a tool tip of its own.
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool elides() const;

    LockedLook look { { QPalette::Base, QPalette::Window }, LockedLook::Font::Free };
};

} // namespace golf
