#pragma once

#include "golf/online/GolfNewsItem.h"
#include "golf/online/WebValues.h"
#include "golf/shell/GolfCalendar.h"

#include <vector>

namespace golf {

class GolfFileProperties;
class WebPictures;

// The rows of the calendar and the home page.
class WebSiteRows
{
public:
    WebSiteRows() = delete;

    // The WEBCALENDAR row of a diary entry: a competition's trophy, the
    // default trophy for a competition without one, the practice-card
    // picture for a practice card.
    static WebRow calendarEntry(const GolfCalendar::Entry &entry, WebPictures &pictures);
    // The WEBINFO row: title and information as entered (HTML), or as plain
    // text with "<" and ">" made entities and line feeds "<br>"; an "&"
    // stays, so a typed entity still shows as its character.
    static WebRow info(const GolfFileProperties &properties);
    // The WEBNEWS rows: the 10 newest items dated before `now`, newest first.
    static WebRows news(std::vector<GolfNewsItem> items, qint64 now, WebPictures &pictures);
};

} // namespace golf
