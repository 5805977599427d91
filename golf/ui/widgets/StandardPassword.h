#pragma once

#include "golf/ui/widgets/LockedLook.h"

#include <QLineEdit>

namespace golf {

// A skin password field, 20 high, with a one-pixel border: white inside the
// text fields' editable light-blue border while editable, off-white inside a
// black one when read-only.
class StandardPassword : public QLineEdit
{
    Q_OBJECT
public:
    static constexpr int HEIGHT = 20;

    explicit StandardPassword(QWidget *parent = nullptr);

    void setBounds(QRect &r);
    void setBounds(const QRect &r)
    {
        QRect forced = r;
        setBounds(forced);
    }
    void setBounds(int x, int y, int width, int height);

    void setEditable(bool editable);
    bool isEditable() const { return !isReadOnly(); }
    // The characters typed.
    QString getPassword() const { return text(); }

signals:
    void focusLost();

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void setFieldBackground(const QColor &colour);

    LockedLook look { { QPalette::Base, QPalette::Window, QPalette::Text }, LockedLook::Font::Free };
};

} // namespace golf
