#include "golf/print/PrintStyle.h"

#include "platform/InstallFolder.h"
#include "platform/InstallationSettings.h"

#include <QDir>

namespace golf {

namespace {

QFont boldFont(int pixels)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(pixels);
    return font;
}

QPixmap skinImage(const char *name)
{
    return QPixmap(QDir(platform::InstallFolder::defaultFolder()).filePath(QString::fromLatin1(name)));
}

} // namespace

QColor PrintStyle::tableHeaderBackground()
{
    return QColor(87, 149, 128);
}

QColor PrintStyle::tableTone()
{
    return QColor(248, 255, 248);
}

QColor PrintStyle::previewBackground()
{
    return QColor(230, 255, 230);
}

QColor PrintStyle::frameBackground()
{
    return QColor(0, 50, 0);
}

QFont PrintStyle::labelFont()
{
    return boldFont(11);
}

QFont PrintStyle::titleFont()
{
    return boldFont(16);
}

QFont PrintStyle::subTitleFont()
{
    return boldFont(12);
}

QFont PrintStyle::smallButtonFont()
{
    return boldFont(11);
}

QPixmap PrintStyle::banner()
{
    return skinImage("QuilloBannerPrint.jpg");
}

QPixmap PrintStyle::applicationIcon()
{
    return skinImage("AppIcon.gif");
}

QString PrintStyle::webAddress()
{
    return platform::InstallationSettings::load().printWebAddress();
}

} // namespace golf
