#pragma once

#include <QImage>
#include <QString>

namespace golf {

// The image files "Change Image" offers and how one is read: GIF and JPEG
// only, and a file whose pictured size is beyond reason is refused before
// any pixel is decoded.
class ImageFileRules
{
public:
    ImageFileRules() = delete;

    // The largest image read, each way and in pixels in all.
    static constexpr int MaxSide = 10000;
    static constexpr qint64 MaxPixels = 25'000'000;

    static QString description() { return QStringLiteral("Image Files"); }
    // Extension "gif" or "jpg" in any letter case.
    static bool accepts(const QString &fileName);

    enum class Outcome { Loaded, Unreadable, TooLarge };
    struct Loaded
    {
        Outcome outcome = Outcome::Unreadable;
        QImage image;
    };
    static Loaded load(const QString &path);
};

} // namespace golf
