// The sponsor block of the filled-in and the blank score card.

#include "CompetitionFixtures.h"

#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfSponsor.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/screens/courses/BlankCardPages.h"
#include "golf/screens/courses/StandardBlankCard.h"
#include "tests/golf/screens/cards/StandardCardChildren.h"
#include "tests/golf/screens/courses/StandardBlankCardChildren.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <functional>

using namespace golf;

// Both cards show "Sponsored by" exactly when the sponsor holds something;
// a competition's empty sponsor record shows nothing on either.
TEST(SponsorBlock, BothCardsShowItExactlyWhenTheSponsorHoldsSomething)
{
    // Each row fills at most one field of the sponsor, so a failure points to the field that was
    // missed.
    const struct
    {
        const char *what;
        std::function<void(GolfSponsor &)> fill;
        bool shows;
        // The contact line expected on both cards, label prefix included, as in "Tel : 01632
        // 960000" for the telephone row.
        const char *firstLine;
    } cases[] = {
        { "nothing", [](GolfSponsor &) {}, false, "" },
        { "a name", [](GolfSponsor &s) { s.setName(QStringLiteral("Acme")); }, true, "" },
        { "a telephone", [](GolfSponsor &s) { s.setTelephone(QStringLiteral("01632 960000")); }, true,
            "Tel : 01632 960000" },
        { "a web address", [](GolfSponsor &s) { s.setWebsite(QStringLiteral("www.acme.example")); }, true,
            "Website : www.acme.example" },
        { "a logo",
            [](GolfSponsor &s) {
                auto logo = std::make_shared<GolfPicture>();
                // The buffer holds 200 pixels to match the 20 by 10 size; change them together.
                logo->setPhoto(std::make_shared<const GolfPicture::Pixels>(200, 0xff0000), 20, 10);
                s.setPicture(logo);
            },
            true, "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // One round is enough, as both the played card and the blank card below are made for round
        // 1.
        const GolfCompetitionPtr competition
            = fixtures::competition(GolfCompetition::STROKE_PLAY, { .rounds = 1 });
        auto sponsor = std::make_shared<GolfSponsor>();
        c.fill(*sponsor);
        // Set in the "nothing" row too, so that row tests a sponsor record with no content rather
        // than a missing sponsor.
        competition->setSponsor(sponsor);
        const GolfPlayerPtr player = fixtures::addPlayer(*competition, QStringLiteral("Archer"));
        const GolfCardPtr played = fixtures::addCard(*competition, player, 1, fixtures::allFours());
        auto competitions = std::make_shared<GolfCompetitionList>();
        competitions->add(competition);

        StandardCard card(nullptr, DialogMode::View, competitions, StandardCard::CardType::Competition);
        card.setCard(*played, competition);
        // The filled-in card has its heading label in either case and only leaves the text blank;
        // the blank card further down has no label at all.
        EXPECT_EQ(children(card).sponsorByLab->text(), c.shows ? QStringLiteral("Sponsored by") : QString());
        // Joining the three contact labels checks them together: the telephone row passes only if
        // the website and email labels add nothing to its line.
        const QString lines = children(card).sponsorWebsiteLab->text()
            + children(card).sponsorEmailLab->text() + children(card).sponsorTelephoneLab->text();
        EXPECT_EQ(lines, QString::fromUtf8(c.firstLine));

        // Prepared from the same competition, so both cards are judged on one sponsor record.
        const GolfCardPtr blankCard = BlankCardPages::prepareCard(*competition, 1, 0, nullptr);
        ASSERT_NE(blankCard, nullptr);
        const StandardBlankCard blank(blankCard, *competition);
        // Fatal on a mismatch, because the next check dereferences the label whenever the sponsor
        // should show.
        ASSERT_EQ(platform::Children<StandardBlankCard>::getSponsorByLab(blank) != nullptr, c.shows);
        if (c.shows)
            EXPECT_EQ(platform::Children<StandardBlankCard>::getSponsorByLab(blank)->text(),
                QStringLiteral("Sponsored by"));
        // The blank card may lack either label, so the website is tried first and then the
        // telephone. With neither, the pointer is null and an empty string is compared instead.
        const QLabel *line = platform::Children<StandardBlankCard>::getSponsorWebsiteLab(blank)
            ? platform::Children<StandardBlankCard>::getSponsorWebsiteLab(blank)
            : platform::Children<StandardBlankCard>::getSponsorTelephoneLab(blank);
        EXPECT_EQ(line ? line->text() : QString(), QString::fromUtf8(c.firstLine));
    }
}
