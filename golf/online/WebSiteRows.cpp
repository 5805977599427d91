/*
 * Turns calendar entries, the file's web site texts and collected news items into table rows. The
 * functions keep no state: each takes its source and, where a row has a picture, the shared
 * WebPictures that supplies the JPEG bytes.
 */
#include "golf/online/WebSiteRows.h"

#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/online/WebPictures.h"
#include "golf/shell/GolfFileProperties.h"

#include <algorithm>

namespace golf {

WebRow WebSiteRows::calendarEntry(const GolfCalendar::Entry &entry, WebPictures &pictures)
{
    QByteArray picture;
    // A dynamic_cast of a null pointer gives null, so an entry without a record also ends in the
    // practice-card branch.
    const Diarisable *record = entry.getObj().get();
    if (const auto *competition = dynamic_cast<const GolfCompetition *>(record)) {
        picture = pictures.jpegOf(
            WebPicture::of(competition->getTrophyPicture().get()), WebPictures::Default::Trophy);
    } else if (const auto *matchPlay = dynamic_cast<const GolfMatchPlayCompetition *>(record)) {
        picture = pictures.jpegOf(
            WebPicture::of(matchPlay->getTrophyPicture().get()), WebPictures::Default::Trophy);
    } else {
        picture = pictures.jpegOf(WebPictures::Default::PracticeCard);
    }
    return WebRow { WebValues::timestamp(entry.getDate()), entry.getName(), entry.getLink(), picture };
}

WebRow WebSiteRows::info(const GolfFileProperties &properties)
{
    if (properties.isInfoPlain()) {
        return WebRow { properties.getWebSiteNamePlain(), properties.getWebSiteGeneralInfoPlain(),
            QString() };
    }
    return WebRow { properties.getWebSiteNameHTML(), properties.getWebSiteGeneralInfoHTML(), QString() };
}

WebRows WebSiteRows::news(std::vector<GolfNewsItem> items, qint64 now, WebPictures &pictures)
{
    // The list is a copy, so sorting leaves the caller's order alone; items that compare equal
    // keep theirs.
    std::stable_sort(items.begin(), items.end(),
        [](const GolfNewsItem &a, const GolfNewsItem &b) { return a.compareTo(b) < 0; });
    WebRows rows;
    for (const GolfNewsItem &item : items) {
        if (rows.size() >= 10)
            break;
        // An item dated exactly `now` is skipped too, and skipped items do not count towards the
        // 10: of 12 items with 3 not yet due, 9 become rows.
        if (item.getDateTime() >= now)
            continue;
        rows.push_back(WebRow { WebValues::timestamp(item.getDateTime()), item.getHeadLine(), item.getText(),
            item.getLink(), item.getJPEG(pictures) });
    }
    return rows;
}

} // namespace golf
