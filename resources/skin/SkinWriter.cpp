/*
 * Renders images one by one and saves them under their own names in one folder, a .gif through the
 * encoder and any other name as JPEG. A failure does not stop the run; the name is collected for
 * the caller.
 */
#include "SkinWriter.h"

#include "GifEncoder.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

namespace golf::art {

SkinWriter::SkinWriter(QString folder)
    : m_folder(std::move(folder))
{
}

QStringList SkinWriter::writeAll(const QList<SkinImage> &images) const
{
    QStringList failed;
    // mkpath also succeeds when the folder already exists. Without a folder every image is
    // reported as failed.
    if (!QDir().mkpath(m_folder)) {
        for (const SkinImage &image : images)
            failed << image.fileName;
        return failed;
    }
    for (const SkinImage &image : images)
        if (!write(image))
            failed << image.fileName;
    return failed;
}

bool SkinWriter::write(const SkinImage &image) const
{
    const QImage picture = image.render();
    const QString path = QDir(m_folder).filePath(image.fileName);
    if (image.fileName.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive))
        return GifEncoder(image.matte.isValid() ? image.matte : QColor(Qt::white)).write(picture, path);

    // JPEG has no transparency: flatten over white.
    QImage flat(picture.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter p(&flat);
    p.drawImage(0, 0, picture);
    p.end();
    // QSaveFile replaces the target only on commit, so a failed save leaves an earlier picture as
    // it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !flat.save(&file, "JPEG", 92))
        return false;
    return file.commit();
}

} // namespace golf::art
