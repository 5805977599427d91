#pragma once

#include "golf/ui/dialogs/DialogMode.h"
#include "golf/ui/widgets/ImageButtonBase.h"

#include <QImage>

namespace golf {

// A 20 x 20 toggle drawn with four images (the default-card button): the
// selected image while selected or pressed, otherwise the not-selected image,
// or its mouse-over form under the mouse. The owner sets selected.
class StandardGeneralIconButton : public ImageButtonBase
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 20;
    static constexpr int HEIGHT = 20;

    StandardGeneralIconButton(DialogMode mode, const QImage &selectedImage, const QImage &selectedOverImage,
        const QImage &notSelectedImage, const QImage &notSelectedOverImage, const QString &toolTip,
        QWidget *parent = nullptr);

    void setBounds(QRect &r);
    void setBounds(const QRect &r)
    {
        QRect forced = r;
        setBounds(forced);
    }
    void setBounds(int x, int y, int width, int height);

    DialogMode getMode() const { return mode; }
    void setSelected(bool isSelected);
    bool isSelected() const { return selected; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DialogMode mode;
    QImage selectedImage;
    QImage selectedOverImage;
    QImage notSelectedImage;
    QImage notSelectedOverImage;
    bool selected = false;
};

} // namespace golf
