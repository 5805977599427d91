#pragma once

#include "golf/ui/widgets/ImageButtonBase.h"

#include <QImage>

namespace golf {

// A 20 x 20 button with a normal and a grey image (view, delete and amend of
// the course-card list): framed red and yellow while pressed or under the
// mouse, red while selected, the grey image when disabled.
class StandardGeneralIconButtonSimple : public ImageButtonBase
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 20;
    static constexpr int HEIGHT = 20;

    StandardGeneralIconButtonSimple(const QImage &normalImage, const QImage &greyImage,
        const QString &toolTip, QWidget *parent = nullptr);

    void setBounds(QRect &r);
    void setBounds(const QRect &r)
    {
        QRect forced = r;
        setBounds(forced);
    }
    void setBounds(int x, int y, int width, int height);

    void setSelected(bool isSelected);
    bool isSelected() const { return selected; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage normalImage;
    QImage greyImage;
    bool selected = false;
};

} // namespace golf
