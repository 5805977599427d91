#pragma once

#include "golf/ui/widgets/LockedLook.h"

#include <QCheckBox>

namespace golf {

// A skin check box: label colour and font, left-aligned, no background of its
// own, always 15 high.
class StandardCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    static constexpr int HEIGHT = 15;

    explicit StandardCheckBox(QWidget *parent = nullptr);
    explicit StandardCheckBox(const QString &text, QWidget *parent = nullptr);

    void setBounds(QRect &r);
    void setBounds(const QRect &r)
    {
        QRect forced = r;
        setBounds(forced);
    }
    void setBounds(int x, int y, int width, int height);

    void setHighlighted(bool highlighted);
    // LABELWINNER or LABELLOSER; other codes change nothing.
    void setColor(int code);

protected:
    void changeEvent(QEvent *event) override;

private:
    LockedLook look { { QPalette::WindowText, QPalette::Window }, LockedLook::Font::Free };
};

} // namespace golf
