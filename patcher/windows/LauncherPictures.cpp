#include "patcher/windows/LauncherPictures.h"

#include "patcher/LauncherFiles.h"
#include "patcher/PosixFile.h"
#include "platform/PlainFile.h"

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <optional>
#include <unistd.h>

namespace patcher {

namespace {

// Far more than any of the skin's pictures.
constexpr qint64 MaxPictureBytes = 16 << 20;

// The picture `name` of the Default folder, read as the launcher's own
// files are (a pipe there would block the window); a missing one is empty,
// anything else that is no picture file is named.
QImage picture(const char *name)
{
    const QString relative = QStringLiteral("Default/") + QString::fromLatin1(name);
    if (!PosixFile::exists(LauncherFiles::onDisk(relative)))
        return {};
    const LauncherFileResult<QByteArray> bytes = LauncherFiles::read(relative, MaxPictureBytes);
    if (!bytes) {
        LauncherFiles::report(relative, bytes.detail());
        return {};
    }
    return QImage::fromData(*bytes);
}

// The skin's picture `name` for a style sheet, which reads it itself when
// it paints: none when what is there is no plain file of at most the
// pictures' cap.
QString styleSheetPicture(const char *name)
{
    const QString relative = QStringLiteral("Default/") + QString::fromLatin1(name);
    QString refused = LauncherFiles::refusal(relative, LauncherFiles::Holds::File);
    if (refused.isEmpty()) {
        const platform::PlainFileResult<platform::OpenPlainFile> opened
            = platform::PlainFile::open(LauncherFiles::onDisk(relative), MaxPictureBytes);
        if (opened)
            ::close(opened->fd);
        else if (opened.cause() != platform::PlainFileCause::Missing)
            refused = opened.detail();
    }
    if (!refused.isEmpty()) {
        LauncherFiles::report(relative, refused);
        return {};
    }
    return LauncherFiles::onDisk(relative);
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
    contentPane->setStyleSheet(
        QStringLiteral("#contentPane { border: 1px solid #404040; }") + controlsStyleSheet());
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

QString LauncherPictures::controlsStyleSheet()
{
    // The main program's skin: bold black captions, and buttons on the skin's
    // button faces with white text, yellow under the pointer.
    const QString normal = styleSheetPicture("button70normal.gif");
    const QString clicked = styleSheetPicture("buttonclicked.gif");
    return QStringLiteral(
        "QCheckBox { color: black; font-family: \"Liberation Sans\"; "
        "font-size: 11px; font-weight: bold; }"
        "QPushButton { border-image: url(\"%1\") 0 0 0 0 stretch stretch; border: 0px; "
        "color: white; font-family: \"Liberation Sans\"; font-size: 11px; font-weight: bold; }"
        "QPushButton:hover { color: rgb(255, 255, 0); }"
        "QPushButton:pressed { border-image: url(\"%2\") 0 0 0 0 stretch stretch; color: white; }")
        .arg(normal, clicked);
}

void LauncherPictures::setBackgroundImages(QWidget *window, QLabel *banner, QLabel *background)
{
    banner->setPixmap(QPixmap::fromImage(SMALLBANNER()));
    // The background covers everything below the banner, also the rows a
    // window adds when it grows.
    background->setScaledContents(true);
    background->resize(background->width(), window->height() - background->y() - 1);
    background->setPixmap(QPixmap::fromImage(PANELBACKGROUND()));
    banner->lower();
    background->lower();
    if (!APPLICATIONICON().isNull())
        window->setWindowIcon(QIcon(QPixmap::fromImage(APPLICATIONICON())));
}

} // namespace patcher
