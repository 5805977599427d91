#include "golf/model/GolfSponsor.h"

namespace golf {

GolfSponsor::GolfSponsor()
    : name(QLatin1String(""))
    , picture(std::make_shared<GolfPicture>())
    , website(QLatin1String(""))
    , email(QLatin1String(""))
    , telephone(QLatin1String(""))
{
}

std::shared_ptr<GolfSponsor> GolfSponsor::clone() const
{
    auto copy = std::make_shared<GolfSponsor>(*this);
    if (picture)
        copy->picture = picture->clone();
    return copy;
}

QString GolfSponsor::getwebsiteHTML() const
{
    QString html = website;
    html.replace(QLatin1Char('\''), QLatin1String("\\'"));
    html.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return html;
}

} // namespace golf
