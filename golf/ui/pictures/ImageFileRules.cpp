#include "golf/ui/pictures/ImageFileRules.h"

#include <QFileInfo>
#include <QImageReader>

namespace golf {

bool ImageFileRules::accepts(const QString &fileName)
{
    const QString extension = QFileInfo(fileName).suffix().toLower();
    return extension == QLatin1String("gif") || extension == QLatin1String("jpg");
}

ImageFileRules::Loaded ImageFileRules::load(const QString &path)
{
    QImageReader reader(path);
    // Memory for one decoded image at most: a file that claims more than the
    // size check lets through still cannot allocate beyond this.
    reader.setAllocationLimit(int(MaxPixels * 4 / (1024 * 1024)) + 1);
    if (!reader.canRead())
        return {};
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return {};
    if (size.width() > MaxSide || size.height() > MaxSide || qint64(size.width()) * size.height() > MaxPixels)
        return { Outcome::TooLarge, QImage() };
    QImage image = reader.read();
    if (image.isNull())
        return {};
    return { Outcome::Loaded, std::move(image) };
}

} // namespace golf
