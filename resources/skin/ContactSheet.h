#pragma once

#include "SkinImage.h"

#include <QImage>
#include <QList>
#include <QString>

namespace golf::art {

// One page showing every skin file as it was written (read back from the folder), each at its
// real size or scaled down to fit, with its name and size underneath; for people to look at.
class ContactSheet
{
public:
    static QImage build(const QList<SkinImage> &images, const QString &folder);
};

} // namespace golf::art
