#pragma once

#include "golf/online/WebPictures.h"

#include <QString>
#include <QtGlobal>

namespace golf {

// One entry of the home page's news: a round's winner, collected while the
// competitions are published and written with the home page.
class GolfNewsItem
{
public:
    GolfNewsItem(
        qint64 date, const QString &link, const QString &headline, const QString &text, WebPicture img);

    const QString &getText() const { return text; }
    const QString &getLink() const { return link; }
    // The picture's bytes, the default trophy where the item has none.
    QByteArray getJPEG(WebPictures &pictures) const;
    const QString &getHeadLine() const { return headline; }
    // "dd MMM yyyy".
    QString getDate() const;
    qint64 getDateTime() const { return date; }
    // Newest first: negative when this item is later than the other.
    int compareTo(const GolfNewsItem &other) const;

private:
    qint64 date;
    QString link;
    QString headline;
    QString text;
    WebPicture img;
};

} // namespace golf
