#include "Gallery.h"

#include "GallerySociety.h"
#include "TextFit.h"

#include "golf/print/PageRenderer.h"

#include <QCoreApplication>
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <stdexcept>

namespace gallery {

namespace {

std::vector<Item> &registry()
{
    static std::vector<Item> all;
    return all;
}

} // namespace

const std::vector<Item> &items()
{
    return registry();
}

namespace {

bool longValues = false;
QString givenFilesFolder;

// The reference classes' society made again by the program's engines and
// saved, once for the run.
QString madeSociety()
{
    static const QString path = [] {
        const QString saved
            = QDir(filesFolder())
                  .filePath(longValues ? QStringLiteral("long.glf") : QStringLiteral("small.glf"));
        GallerySociety::make(
            longValues ? QStringLiteral(FV_GALLERY_LONG_SOCIETY) : QStringLiteral(FV_GALLERY_SOCIETY), saved);
        return saved;
    }();
    return path;
}

const char *const PageOverflowsProperty = "galleryPageOverflows";

} // namespace

QString filesFolder()
{
    if (!givenFilesFolder.isEmpty())
        return givenFilesFolder;
    static QTemporaryDir folder;
    if (!folder.isValid())
        throw std::runtime_error("no folder for the gallery's society files");
    return folder.path();
}

void setFilesFolder(const QString &folder)
{
    givenFilesFolder = folder;
}

golf::GolfFilePtr loadSociety()
{
    auto loaded = std::make_shared<golf::GolfFile>();
    if (!loaded->load(madeSociety()))
        throw std::runtime_error(loaded->getLastError().toStdString());
    return loaded;
}

golf::GolfFilePtr society()
{
    static const golf::GolfFilePtr file = loadSociety();
    return file;
}

void useLongValues()
{
    longValues = true;
}

QString sampleText(const QString &usual, const QString &longValue)
{
    return longValues ? longValue : usual;
}

std::unique_ptr<QWidget> pagePicture(QWidget &page)
{
    const QImage image = golf::PageRenderer::drawPagePreview(&page);
    auto label = std::make_unique<QLabel>();
    label->setPixmap(QPixmap::fromImage(image));
    label->resize(image.size());
    label->setProperty(PageOverflowsProperty, textOverflows(page));
    return label;
}

QStringList pageOverflows(const QWidget &picture)
{
    return picture.property(PageOverflowsProperty).toStringList();
}

Registration::Registration(const QString &subject, const std::vector<Item> &subjectItems)
{
    for (const Item &item : subjectItems)
        registry().push_back({ subject + QLatin1Char('-') + item.name, item.build });
}

void hover(QWidget &widget)
{
    const QPointF inside(widget.width() / 2.0, widget.height() / 2.0);
    QEnterEvent enter(inside, inside, widget.mapToGlobal(inside));
    QCoreApplication::sendEvent(&widget, &enter);
}

void press(QWidget &widget)
{
    const QPointF inside(widget.width() / 2.0, widget.height() / 2.0);
    QMouseEvent down(QEvent::MouseButtonPress, inside, widget.mapToGlobal(inside), Qt::LeftButton,
        Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &down);
}

} // namespace gallery
