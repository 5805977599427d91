#pragma once

#include "SkinImage.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace golf::art {

// Renders skin images into a folder, each in the format its file name says (GIF or JPEG).
class SkinWriter
{
public:
    explicit SkinWriter(QString folder);

    // Writes every image; returns the names of the files that could not be written.
    QStringList writeAll(const QList<SkinImage> &images) const;
    bool write(const SkinImage &image) const;

private:
    QString m_folder;
};

} // namespace golf::art
