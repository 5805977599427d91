#pragma once

#include "platform/objstream/Storable.h"

#include <QSize>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace golf {

// A picture kept as its RGB pixels, row by row, so that it travels in the
// data file (a trophy, a sponsor's logo). Converting to and from images is
// the picture widgets' job; this record holds only the pixels and the size.
class GolfPicture : public platform::objstream::Storable
{
public:
    // The fields the data file holds, in the protocol's stream form.
    static const platform::objstream::ClassForm &storedForm();

    using Pixels = std::vector<qint32>;

    GolfPicture() = default;

    // A copy that shares the pixel array; the array is never changed in place.
    std::shared_ptr<GolfPicture> clone() const;

    // The size a width x height image is scaled to before its pixels are
    // kept: fitted into the limits keeping the proportions, in whole numbers,
    // never enlarged and never below 1 pixel either way. Limits must be at
    // least 1 (std::invalid_argument otherwise).
    static QSize fitSize(int width, int height, int maxWidth, int maxHeight);

    // Keeps pixels of width x height (std::invalid_argument when the array
    // does not hold exactly that many); null clears the picture.
    void setPhoto(std::shared_ptr<const Pixels> pixels, int width, int height);
    // No pixels, size 0 x 0.
    void clear();

    bool hasPhoto() const { return photo != nullptr; }
    const std::shared_ptr<const Pixels> &getPhoto() const { return photo; }
    int getWidth() const { return photoW; }
    int getHeight() const { return photoH; }

private:
    std::shared_ptr<const Pixels> photo;
    int photoW = 0;
    int photoH = 0;
};

using GolfPicturePtr = std::shared_ptr<GolfPicture>;

} // namespace golf
