#pragma once

#include "golf/ui/widgets/ImageButtonBase.h"

#include <QImage>

namespace golf {

// A facility button of the course screens, always 53 x 48: its face shows
// whether the facility is present, has details, is under the mouse or
// pressed; the owner sets selected and hasInfo.
class StandardIconButton : public ImageButtonBase
{
    Q_OBJECT
public:
    static constexpr int WIDTH = 53;
    static constexpr int HEIGHT = 48;

    // Facility kinds.
    static constexpr int CLUB = 0;
    static constexpr int SHOP = 1;
    static constexpr int RANGE = 2;
    static constexpr int PRAC = 3;
    static constexpr int GREEN = 4;
    static constexpr int CART = 5;
    static constexpr int PRO = 6;

    explicit StandardIconButton(int kind, QWidget *parent = nullptr);
    StandardIconButton(int kind, const QString &text, QWidget *parent = nullptr);

    void setBounds(QRect &r);
    void setBounds(const QRect &r)
    {
        QRect forced = r;
        setBounds(forced);
    }
    void setBounds(int x, int y, int width, int height);

    // Takes the six skin images of facility `kind`; another kind leaves the
    // faces empty.
    void setIcons(int kind);

    // The facility is present.
    void setSelected(bool isSelected);
    bool isSelected() const { return selected; }
    // The facility has details entered.
    void setHasInfo(bool info);
    bool getHasInfo() const { return hasInfo; }
    // Draws like selected.
    void setHighlighted(bool isHighlighted);
    bool isHighlighted() const { return highlighted; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage normalImage;
    QImage greyedImage;
    QImage mouseOverImage;
    QImage clickedImage;
    QImage selectedImage;
    QImage hasInfoImage;
    bool selected = false;
    bool hasInfo = false;
    bool highlighted = false;
};

} // namespace golf
