/*
 * Runs a table of sponsors through CardSponsorRules::showsSponsor, filling one detail at a time in
 * a newly made sponsor, so that a true answer can come from that detail alone. A sponsor with
 * nothing set, or with a picture object that holds no photo, must give false.
 */
#include "golf/screens/courses/CardSponsorRules.h"

#include "golf/model/GolfSponsor.h"

#include <gtest/gtest.h>

#include <functional>

namespace golf {

TEST(CardSponsorRules, TheBlockShowsExactlyWhenTheSponsorHoldsSomething)
{
    const auto logo = [](GolfSponsor &s) {
        auto picture = std::make_shared<GolfPicture>();
        // Four pixel values match the 2 by 2 size, which makes this a picture with content.
        picture->setPhoto(std::make_shared<const GolfPicture::Pixels>(4, 0), 2, 2);
        s.setPicture(picture);
    };
    const struct
    {
        const char *what;
        std::function<void(GolfSponsor &)> fill;
        bool shows;
    } cases[] = {
        { "nothing", [](GolfSponsor &) {}, false },
        { "an empty picture", [](GolfSponsor &s) { s.setPicture(std::make_shared<GolfPicture>()); }, false },
        { "a name", [](GolfSponsor &s) { s.setName(QStringLiteral("Acme")); }, true },
        { "a telephone", [](GolfSponsor &s) { s.setTelephone(QStringLiteral("01632 960000")); }, true },
        { "a web address", [](GolfSponsor &s) { s.setWebsite(QStringLiteral("www.acme.example")); }, true },
        { "an e-mail", [](GolfSponsor &s) { s.setEmail(QStringLiteral("golf@acme.example")); }, true },
        { "a logo", logo, true },
    };
    for (const auto &c : cases) {
        GolfSponsor sponsor;
        c.fill(sponsor);
        EXPECT_EQ(CardSponsorRules::showsSponsor(&sponsor), c.shows) << c.what;
    }
    // With no sponsor the answer is false too.
    EXPECT_FALSE(CardSponsorRules::showsSponsor(nullptr));
}

} // namespace golf
