#pragma once

#include "golf/ui/widgets/ImageButtonBase.h"

#include <QImage>

namespace golf {

// The skin's push button: the button face image scaled to the button, white
// text (yellow under the mouse, gray when disabled), always 25 high.
class StandardButton : public ImageButtonBase
{
    Q_OBJECT
public:
    static constexpr int HEIGHT = 25;

    explicit StandardButton(QWidget *parent = nullptr);
    explicit StandardButton(const QString &text, QWidget *parent = nullptr);

    void setBounds(QRect &r);
    void setBounds(const QRect &r)
    {
        QRect forced = r;
        setBounds(forced);
    }
    void setBounds(int x, int y, int width, int height);

protected:
    StandardButton(const QString &text, const QFont &font, int height, QWidget *parent);

    void paintEvent(QPaintEvent *event) override;
    // A selected small button looks pressed.
    virtual bool looksPressed() const { return isClicked(); }

private:
    int forcedHeight;
    QImage normalImage;
    QImage mouseOverImage;
    QImage clickedImage;
    QImage greyedImage;
};

} // namespace golf
