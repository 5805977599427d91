#pragma once

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/ForcedSize.h"
#include "golf/ui/widgets/LockedLook.h"

#include <QColor>
#include <QEvent>
#include <QRect>

namespace golf {

// What the skin's labels and check boxes share: the label colour and font,
// locked against changes from outside, and a height of 15 whatever they are
// given.
template <typename Base> class SkinLabelWidget : public Base
{
public:
    static constexpr int HEIGHT = 15;

    explicit SkinLabelWidget(QWidget *parent)
        : Base(parent)
    {
        look.set(*this, QPalette::WindowText, StandardApplicationSkin::LABELFOREGROUNDCOLOR);
        look.setFont(*this, StandardApplicationSkin::LABELFONT());
        this->setFixedHeight(HEIGHT);
    }

    void setBounds(QRect &r) { forcedsize::placeWithHeight(*this, r, HEIGHT); }
    void setBounds(const QRect &r)
    {
        QRect forced = r;
        setBounds(forced);
    }
    void setBounds(int x, int y, int width, int height)
    {
        QRect r(x, y, width, height);
        setBounds(r);
    }

    // Red when true (a field in error or required), the label colour when false.
    void setHighlighted(bool highlighted)
    {
        look.set(*this, QPalette::WindowText,
            highlighted ? QColor(255, 0, 0) : StandardApplicationSkin::LABELFOREGROUNDCOLOR);
    }

protected:
    void changeEvent(QEvent *event) override
    {
        Base::changeEvent(event);
        look.enforce(*this, *event);
    }

    LockedLook look { { QPalette::WindowText, QPalette::Window }, LockedLook::Font::Free };
};

} // namespace golf
