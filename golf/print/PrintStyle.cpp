/*
 * Supplies printed pages with colours, fonts and images by forwarding to the application skin, so
 * a change of the skin reaches the print-outs too. The web address comes from the installation
 * settings instead and is kept after the first call.
 */
#include "golf/print/PrintStyle.h"

#include "golf/ui/skin/StandardApplicationSkin.h"
#include "platform/InstallationSettings.h"

namespace golf {

QColor PrintStyle::tableHeaderBackground()
{
    return StandardApplicationSkin::PRINTTABLEHEADERBACKGROUND;
}

QColor PrintStyle::tableTone()
{
    return StandardApplicationSkin::PRINTTABLEBACKGROUNDTONE;
}

QFont PrintStyle::labelFont()
{
    return StandardApplicationSkin::LABELFONT();
}

QFont PrintStyle::titleFont()
{
    return StandardApplicationSkin::PRINTTITLEFONT();
}

QFont PrintStyle::subTitleFont()
{
    return StandardApplicationSkin::PRINTSUBTITLEFONT();
}

QFont PrintStyle::smallButtonFont()
{
    return StandardApplicationSkin::BUTTONSMALLFONT();
}

QPixmap PrintStyle::banner()
{
    return StandardApplicationSkin::PRINTBANNER();
}

QPixmap PrintStyle::applicationIcon()
{
    return StandardApplicationSkin::APPLICATIONICON();
}

// The static is filled on the first call, so a setting changed after that shows only when the
// program is started again.
QString PrintStyle::webAddress()
{
    // Read once, as the skin's images are: every page's footer shows it.
    static const QString address = platform::InstallationSettings::load().printWebAddress();
    return address;
}

} // namespace golf
