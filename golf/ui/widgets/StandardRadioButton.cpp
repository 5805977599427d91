/*
 * Gives a radio button the label font and colour and a fixed height; grouping and checking stay
 * with QRadioButton.
 */
#include "golf/ui/widgets/StandardRadioButton.h"

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/ForcedSize.h"

namespace golf {

StandardRadioButton::StandardRadioButton(QWidget *parent)
    : StandardRadioButton(QString(), parent)
{
}

StandardRadioButton::StandardRadioButton(const QString &text, QWidget *parent)
    : QRadioButton(text, parent)
{
    // Changes a copy of the palette, which takes effect only with setPalette.
    QPalette look = palette();
    StandardApplicationSkin::setEnabledTextColor(
        look, QPalette::WindowText, StandardApplicationSkin::LABELFOREGROUNDCOLOR);
    setPalette(look);
    setFont(StandardApplicationSkin::LABELFONT());
    setAutoFillBackground(false);
    setFixedHeight(HEIGHT);
}

void StandardRadioButton::setBounds(QRect &r)
{
    // Every setBounds overload ends here, so the height is forced whatever the caller asks for.
    forcedsize::placeWithHeight(*this, r, HEIGHT);
}

void StandardRadioButton::setBounds(int x, int y, int width, int height)
{
    QRect r(x, y, width, height);
    setBounds(r);
}

} // namespace golf

#include "moc_StandardRadioButton.cpp"
