#pragma once

#include <QByteArray>
#include <QImage>

#include <memory>
#include <unordered_map>
#include <vector>

namespace golf {

class GolfPicture;
class GolfPlayer;

// A picture of a record as the web tables take it: its RGB pixels, row by
// row, or none.
struct WebPicture
{
    std::shared_ptr<const std::vector<qint32>> pixels;
    int width = 0;
    int height = 0;

    bool isNull() const { return !pixels || width <= 0 || height <= 0; }
    static WebPicture of(const GolfPicture *picture);
    static WebPicture of(const GolfPlayer &player);
};

// The skin's pictures for records without one, read on the user-interface
// thread and handed to the run.
struct WebDefaultPictures
{
    QImage trophy;
    QImage sponsor;
    QImage player;
    QImage practiceCard;
};

// The JPEG bytes of the pictures of one run: each distinct picture (and each
// default) is encoded once.
class WebPictures
{
public:
    enum class Default { Trophy, Sponsor, Player, PracticeCard };

    explicit WebPictures(WebDefaultPictures defaults);

    // The picture's bytes, or the default's where it has none.
    QByteArray jpegOf(const WebPicture &picture, Default fallback);
    QByteArray jpegOf(Default which);

    // Baseline JPEG with the encoder's defaults, of the image drawn as RGB
    // without alpha; empty for a null image.
    static QByteArray getJPEG(const QImage &image);
    // An RGB image of the pixels; null when they do not fill width x height.
    static QImage imageOf(const WebPicture &picture);

private:
    WebDefaultPictures defaults;
    std::unordered_map<const void *, QByteArray> encoded;
    std::unordered_map<int, QByteArray> encodedDefaults;
};

} // namespace golf
