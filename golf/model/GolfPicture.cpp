/*
 * Holds a picture as a shared pixel array with its size, works out scaled sizes and checks what is
 * read from storage. The pixel count has to equal width times height: setPhoto() enforces this for
 * callers, and pictureProblem() tests it for stored records, whose fields are filled in directly.
 */
#include "golf/model/GolfPicture.h"

#include "platform/objstream/ClassForm.h"

#include <algorithm>
#include <stdexcept>

namespace golf {

std::shared_ptr<GolfPicture> GolfPicture::clone() const
{
    return std::make_shared<GolfPicture>(*this);
}

QSize GolfPicture::fitSize(int width, int height, int maxWidth, int maxHeight)
{
    if (maxWidth < 1 || maxHeight < 1)
        throw std::invalid_argument("picture limits must be at least 1 pixel");
    // 64-bit products: a large picture must not overflow before the division.
    qint64 w = width;
    qint64 h = height;
    // An image of 400 x 300 with limits 100 x 50 first becomes 100 x 75, then 66 x 50. The divisor
    // exceeds a limit of at least 1, so it is never zero. The floor of 1 matters for thin images:
    // 1000 x 2 at width 100 would otherwise get height 0.
    if (maxWidth < w) {
        h = std::max<qint64>(1, h * maxWidth / w);
        w = maxWidth;
    }
    if (maxHeight < h) {
        w = std::max<qint64>(1, w * maxHeight / h);
        h = maxHeight;
    }
    return QSize(int(w), int(h));
}

void GolfPicture::setPhoto(std::shared_ptr<const Pixels> pixels, int width, int height)
{
    if (!pixels) {
        clear();
        return;
    }
    // Negative sizes are refused before the casts, as unsigned wrap-around would make -1 x -1
    // equal 1. A refused call leaves the old picture in place.
    if (width < 0 || height < 0 || pixels->size() != std::size_t(width) * std::size_t(height))
        throw std::invalid_argument("picture pixels do not match its size");
    photo = std::move(pixels);
    photoW = width;
    photoH = height;
}

void GolfPicture::clear()
{
    photo.reset();
    photoW = 0;
    photoH = 0;
}

namespace {

// The picture is shown as a photoW x photoH image made from its pixels; no
// pixels is no picture, whatever the size says.
QString pictureProblem(const GolfPicture &picture)
{
    const auto &photo = picture.getPhoto();
    if (!photo)
        return QString();
    const int width = picture.getWidth();
    const int height = picture.getHeight();
    if (width < 0 || height < 0 || photo->size() != std::size_t(width) * std::size_t(height))
        return QStringLiteral("a picture of %1 pixels, %2 x %3 expected")
            .arg(qsizetype(photo->size()))
            .arg(width)
            .arg(height);
    return QString();
}

} // namespace

const platform::objstream::ClassForm &GolfPicture::storedForm()
{
    static const auto form
        = platform::objstream::ClassForm::build<GolfPicture>(QStringLiteral("golf.GolfPicture"), 1300)
              .array(QStringLiteral("photo"), &GolfPicture::photo)
              .int32(QStringLiteral("photoW"), &GolfPicture::photoW)
              .int32(QStringLiteral("photoH"), &GolfPicture::photoH)
              .check(&pictureProblem);
    return form;
}

} // namespace golf
