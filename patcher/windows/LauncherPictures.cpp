#include "patcher/windows/LauncherPictures.h"

#include "platform/InstallFolder.h"

#include <QDir>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

namespace patcher {

namespace {

QImage picture(const char *name)
{
    return QImage(QDir(platform::InstallFolder::defaultFolder()).filePath(QString::fromLatin1(name)));
}

} // namespace

const QImage &LauncherPictures::APPLICATIONICON()
{
    static const QImage icon = picture("AppIcon.gif");
    return icon;
}

const QImage &LauncherPictures::SMALLBANNER()
{
    static const QImage banner = picture("QuilloBannerSmall.jpg");
    return banner;
}

const QImage &LauncherPictures::PANELBACKGROUND()
{
    static const QImage background = picture("PanelBackground.gif");
    return background;
}

void LauncherPictures::buildFrame(QWidget *contentPane, QLabel *&banner, QLabel *&title, QLabel *&background)
{
    contentPane->setObjectName(QStringLiteral("contentPane"));
    contentPane->setStyleSheet(QStringLiteral("#contentPane { border: 1px solid #404040; }"));
    banner = new QLabel(contentPane);
    banner->setObjectName(QStringLiteral("Banner"));
    banner->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    banner->setGeometry(1, 1, 393, 38);
    background = new QLabel(contentPane);
    background->setObjectName(QStringLiteral("Background"));
    background->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    background->setGeometry(1, 41, 393, 113);
    title = new QLabel(QStringLiteral("Update Manager v1.1"), contentPane);
    title->setObjectName(QStringLiteral("Title"));
    title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont titleFont(QStringLiteral("Liberation Sans"));
    titleFont.setBold(true);
    titleFont.setPixelSize(16);
    title->setFont(titleFont);
    title->setStyleSheet(QStringLiteral("color: white;"));
    title->setGeometry(188, 9, 200, 19);
}

void LauncherPictures::setBackgroundImages(QWidget *window, QLabel *banner, QLabel *background)
{
    banner->setPixmap(QPixmap::fromImage(SMALLBANNER()));
    background->setPixmap(QPixmap::fromImage(PANELBACKGROUND()));
    banner->lower();
    background->lower();
    if (!APPLICATIONICON().isNull())
        window->setWindowIcon(QIcon(QPixmap::fromImage(APPLICATIONICON())));
}

} // namespace patcher
