/*
 * Paints a facility button as one of six skin images with its text centred on top. The kind picks
 * a row of getters from a table, and setIcons copies that row's images into the button. The
 * owner's flags and the press and mouse state then decide at each repaint which image shows, so
 * the setters need only store a value and call update.
 */
#include "golf/ui/widgets/StandardIconButton.h"

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/ForcedSize.h"

#include <QPainter>

namespace golf {

namespace {

using Skin = StandardApplicationSkin;
using ImageOf = const QImage &(*)();

// Holds getters, not images, so building the table loads nothing; the images are asked for when
// setIcons runs.
struct FacilityImages
{
    // The rows below are filled by position, so a change of order here must be made in every row
    // too.
    ImageOf icon, grey, over, clicked, selected, hasInfo;
};

// clang-format off
const FacilityImages facilities[] = {
    { Skin::FACILCLUBBUTTONICON,  Skin::FACILCLUBBUTTONGREY,  Skin::FACILCLUBBUTTONOVER,
      Skin::FACILCLUBBUTTONCLICKED,  Skin::FACILCLUBBUTTONSELECTED,  Skin::FACILCLUBBUTTONHASINFO },
    { Skin::FACILSHOPBUTTONICON,  Skin::FACILSHOPBUTTONGREY,  Skin::FACILSHOPBUTTONOVER,
      Skin::FACILSHOPBUTTONCLICKED,  Skin::FACILSHOPBUTTONSELECTED,  Skin::FACILSHOPBUTTONHASINFO },
    { Skin::FACILRANGEBUTTONICON, Skin::FACILRANGEBUTTONGREY, Skin::FACILRANGEBUTTONOVER,
      Skin::FACILRANGEBUTTONCLICKED, Skin::FACILRANGEBUTTONSELECTED, Skin::FACILRANGEBUTTONHASINFO },
    { Skin::FACILPRACBUTTONICON,  Skin::FACILPRACBUTTONGREY,  Skin::FACILPRACBUTTONOVER,
      Skin::FACILPRACBUTTONCLICKED,  Skin::FACILPRACBUTTONSELECTED,  Skin::FACILPRACBUTTONHASINFO },
    { Skin::FACILGREENBUTTONICON, Skin::FACILGREENBUTTONGREY, Skin::FACILGREENBUTTONOVER,
      Skin::FACILGREENBUTTONCLICKED, Skin::FACILGREENBUTTONSELECTED, Skin::FACILGREENBUTTONHASINFO },
    { Skin::FACILCARTBUTTONICON,  Skin::FACILCARTBUTTONGREY,  Skin::FACILCARTBUTTONOVER,
      Skin::FACILCARTBUTTONCLICKED,  Skin::FACILCARTBUTTONSELECTED,  Skin::FACILCARTBUTTONHASINFO },
    { Skin::FACILPROBUTTONICON,   Skin::FACILPROBUTTONGREY,   Skin::FACILPROBUTTONOVER,
      Skin::FACILPROBUTTONCLICKED,   Skin::FACILPROBUTTONSELECTED,   Skin::FACILPROBUTTONHASINFO },
};
// clang-format on

} // namespace

StandardIconButton::StandardIconButton(int kind, QWidget *parent)
    : StandardIconButton(kind, QString(), parent)
{
}

StandardIconButton::StandardIconButton(int kind, const QString &text, QWidget *parent)
    : ImageButtonBase(text, parent)
{
    setFont(StandardApplicationSkin::BUTTONFONT());
    look.set(*this, QPalette::Button, StandardApplicationSkin::WHITE);
    look.set(*this, QPalette::Window, StandardApplicationSkin::WHITE);
    setIcons(kind);
    setFixedSize(WIDTH, HEIGHT);
}

void StandardIconButton::setBounds(QRect &r)
{
    forcedsize::placeWithSize(*this, r, WIDTH, HEIGHT);
}

void StandardIconButton::setBounds(int x, int y, int width, int height)
{
    QRect r(x, y, width, height);
    setBounds(r);
}

void StandardIconButton::setIcons(int kind)
{
    // The kind is used directly as the table index, so the table must keep one row for each kind
    // from CLUB to PRO, in that order. Kinds 0 to 6 match its seven rows; -1 or 7 ends here with
    // empty images instead of reading outside the table.
    if (kind < CLUB || kind > PRO) {
        normalImage = greyedImage = mouseOverImage = clickedImage = selectedImage = hasInfoImage = QImage();
    } else {
        const FacilityImages &images = facilities[kind];
        normalImage = images.icon();
        greyedImage = images.grey();
        mouseOverImage = images.over();
        clickedImage = images.clicked();
        selectedImage = images.selected();
        hasInfoImage = images.hasInfo();
    }
    update();
}

void StandardIconButton::setSelected(bool isSelected)
{
    selected = isSelected;
    update();
}

void StandardIconButton::setHasInfo(bool info)
{
    hasInfo = info;
    update();
}

void StandardIconButton::setHighlighted(bool isHighlighted)
{
    highlighted = isHighlighted;
    update();
}

void StandardIconButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), StandardApplicationSkin::WHITE);

    // The first state that holds decides the face, so the order of the tests is the order of rank.
    // A selected button shows no press or hover, and hasInfo shows only when the button is
    // enabled, not selected or highlighted, and free of the mouse.
    const QImage *face = &normalImage;
    QColor text(0, 0, 0);
    if (!isEnabled()) {
        face = &greyedImage;
        text = QColor(128, 128, 128);
    } else if (selected || highlighted) {
        face = &selectedImage;
    } else if (isClicked()) {
        face = &clickedImage;
    } else if (isMouseOver()) {
        face = &mouseOverImage;
    } else if (hasInfo) {
        face = &hasInfoImage;
    }
    drawFace(painter, *face);

    painter.setFont(font());
    painter.setPen(text);
    // The class name is needed because the local colour called text hides the method.
    painter.drawText(rect(), Qt::AlignCenter, QPushButton::text());
}

} // namespace golf

#include "moc_StandardIconButton.cpp"
