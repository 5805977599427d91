/*
 * Creates and copies the sponsor record, describes its fields for storage and escapes its web site
 * text for quoting.
 */
#include "golf/model/GolfSponsor.h"

#include "platform/objstream/ClassForm.h"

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
    // The copy constructor shares the picture pointer, so without the step below a change to the
    // clone's picture would show in the original too.
    auto copy = std::make_shared<GolfSponsor>(*this);
    if (picture)
        copy->picture = picture->clone();
    return copy;
}

QString GolfSponsor::getwebsiteHTML() const
{
    // The replacing is done on a copy, so website keeps its plain text: it's comes back as it\'s.
    QString html = website;
    html.replace(QLatin1Char('\''), QLatin1String("\\'"));
    html.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return html;
}

const platform::objstream::ClassForm &GolfSponsor::storedForm()
{
    // Built on the first call and then kept, so the address golfRecordClasses takes stays valid.
    static const auto form
        = platform::objstream::ClassForm::build<GolfSponsor>(QStringLiteral("golf.GolfSponsor"), 1300)
              .text(QStringLiteral("name"), &GolfSponsor::name)
              .text(QStringLiteral("website"), &GolfSponsor::website)
              .text(QStringLiteral("email"), &GolfSponsor::email)
              .text(QStringLiteral("telephone"), &GolfSponsor::telephone)
              .record(QStringLiteral("picture"), &GolfSponsor::picture);
    return form;
}

} // namespace golf
