/*
 * Keeps one news entry, formats its date, fetches its picture and orders it among others.
 */
#include "golf/online/GolfNewsItem.h"

#include "platform/JavaText.h"

namespace golf {

GolfNewsItem::GolfNewsItem(qint64 itemDate, const QString &itemLink, const QString &itemHeadline,
    const QString &itemText, WebPicture picture)
    : date(itemDate)
    , link(itemLink)
    , headline(itemHeadline)
    , text(itemText)
    , img(std::move(picture))
{
}

QByteArray GolfNewsItem::getJPEG(WebPictures &pictures) const
{
    return pictures.jpegOf(img, WebPictures::Default::Trophy);
}

QString GolfNewsItem::getDate() const
{
    return platform::formatDate(date, QStringLiteral("dd MMM yyyy"));
}

int GolfNewsItem::compareTo(const GolfNewsItem &other) const
{
    // Compared, not subtracted, as a 64-bit difference may not fit an int. Dates 200 and 100 give
    // -1, so 200 sorts first.
    if (date == other.date)
        return 0;
    return date > other.date ? -1 : 1;
}

} // namespace golf
