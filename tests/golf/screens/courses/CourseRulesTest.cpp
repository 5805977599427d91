// The course screens' rules, without a display.

#include "CompetitionFixtures.h"

#include "golf/model/GolfCourse.h"
#include "golf/screens/courses/CourseFacility.h"
#include "golf/screens/courses/StandardBlankCardRules.h"
#include "golf/screens/courses/StandardCourseFacilitiesRules.h"
#include "golf/screens/courses/StandardCourseRules.h"
#include "golf/screens/courses/WebAddressRules.h"

#include <gtest/gtest.h>

using namespace golf;
using golf::fixtures::course;

// Trimming works on the two ends: the double space inside "Ashby  Park" stays. A text with nothing
// but blanks and control characters becomes empty.
TEST(StandardCourseRules, TrimmingDropsControlCharactersAndSpacesAtBothEnds)
{
    EXPECT_EQ(StandardCourseRules::trimField(QStringLiteral(" \t www.ashby.org \n")),
        QStringLiteral("www.ashby.org"));
    EXPECT_EQ(StandardCourseRules::trimField(QStringLiteral("Ashby  Park")), QStringLiteral("Ashby  Park"));
    // The space after \x01 also ends the escape; a hex digit in its place would be read as part of
    // the character code.
    EXPECT_EQ(StandardCourseRules::trimField(QStringLiteral(" \x01 ")), QString());
}

// Each case changes one thing on a copy and lists the flags that may rise, so a flag raised for
// the wrong field fails as surely as one that is missing.
TEST(StandardCourseRules, DifferencesMarkEachCaptionAndTheAddressButNotTheCountry)
{
    struct Case
    {
        const char *what;
        std::function<void(GolfCourse &)> change;
        // Written in the order courseName, email, website, telephone, booking, address, with flags
        // left out at the end counting as false: { false, false, true } marks the website alone.
        StandardCourseRules::Differences expected;
    };
    // The name differs by one trailing space, so names are compared as they stand, without
    // trimming. Post code and address line share the single address flag, and a different country
    // raises none.
    const Case cases[] = {
        { "identical", [](GolfCourse &) {}, {} },
        { "name", [](GolfCourse &c) { c.setName(QStringLiteral("Ashby ")); }, { true } },
        { "email", [](GolfCourse &c) { c.getCourseAddress()->setEmail(QStringLiteral("a@b")); },
            { false, true } },
        { "website", [](GolfCourse &c) { c.setWebsite(QStringLiteral("https://x.org")); },
            { false, false, true } },
        { "telephone", [](GolfCourse &c) { c.getCourseAddress()->setTelephone(QStringLiteral("1")); },
            { false, false, false, true } },
        { "booking", [](GolfCourse &c) { c.getCourseAddress()->setContactTelephone(QStringLiteral("2")); },
            { false, false, false, false, true } },
        { "post code", [](GolfCourse &c) { c.getCourseAddress()->setPC(QStringLiteral("AB1")); },
            { false, false, false, false, false, true } },
        { "line 4", [](GolfCourse &c) { c.getCourseAddress()->setAddress(4, QStringLiteral("Kent")); },
            { false, false, false, false, false, true } },
        { "country only", [](GolfCourse &c) { c.getCourseAddress()->setCountry(QStringLiteral("ZZ")); }, {} },
    };
    const GolfCoursePtr mine = course(QStringLiteral("Ashby"));
    // Gives both sides a country, so that the last case compares GB with ZZ and not an empty value
    // with a filled one.
    mine->getCourseAddress()->setCountry(QStringLiteral("GB"));
    for (const Case &c : cases) {
        // The copy needs an address of its own: if it shared one with the original, a new e-mail
        // would appear on both sides and no difference would show.
        const GolfCoursePtr other = mine->clone();
        c.change(*other);
        const auto d = StandardCourseRules::differences(*mine, *other);
        EXPECT_EQ(d.courseName, c.expected.courseName) << c.what;
        EXPECT_EQ(d.email, c.expected.email) << c.what;
        EXPECT_EQ(d.website, c.expected.website) << c.what;
        EXPECT_EQ(d.telephone, c.expected.telephone) << c.what;
        EXPECT_EQ(d.booking, c.expected.booking) << c.what;
        EXPECT_EQ(d.address, c.expected.address) << c.what;
    }
}

TEST(WebAddressRules, OnlyHttpAndHttpsAddressesWithAHostAreOpened)
{
    using V = WebAddressRules::Verdict;
    // The address, its verdict and what the browser is given.
    const struct
    {
        const char *address;
        V verdict;
        const char *handed;
    } cases[] = {
        { "https://www.ashby-golf.co.uk/", V::Openable, "https://www.ashby-golf.co.uk/" },
        { "http://ashby.org/tees?x=1", V::Openable, "http://ashby.org/tees?x=1" },
        { "HTTPS://ASHBY.ORG", V::Openable, "HTTPS://ASHBY.ORG" },
        // Typed without a scheme, as the fixtures hold them.
        { "www.ashby.org", V::Openable, "http://www.ashby.org" },
        { "ashby.org/tees?x=1", V::Openable, "http://ashby.org/tees?x=1" },
        { "", V::Empty, "" },
        { "javascript:alert(1)", V::NotAWebAddress, "" },
        { "file:///etc/passwd", V::NotAWebAddress, "" },
        { "mailto:pro@ashby.org", V::NotAWebAddress, "" },
        { "--help", V::NotAWebAddress, "" },
        { "/etc/passwd", V::NotAWebAddress, "" },
        { "//ashby.org", V::NotAWebAddress, "" },
        { "pro@ashby.org", V::NotAWebAddress, "" },
        { "www.ashby .org", V::NotAWebAddress, "" },
        { "https://", V::NotAWebAddress, "" },
        { "ftp://ashby.org", V::NotAWebAddress, "" },
    };
    for (const auto &c : cases) {
        const QString address = QString::fromUtf8(c.address);
        // Verdict and opened address are checked side by side, so the two functions cannot drift
        // apart: an address that check() turns down must not come out of openable().
        EXPECT_EQ(WebAddressRules::check(address), c.verdict) << c.address;
        EXPECT_EQ(WebAddressRules::openable(address), QString::fromUtf8(c.handed)) << c.address;
    }
    EXPECT_TRUE(WebAddressRules::refusal(QStringLiteral("file:///x"))
                    .getMessage()
                    .contains(QStringLiteral("http://")));
}

// Follows one record through ticking, ticking again, unticking and ticking once more. A second
// tick must keep the record and its values; unticking drops it for good.
TEST(CourseFacility, TickingCreatesAFreshRecordOnlyWhenThereIsNone)
{
    GolfCourse c;
    coursefacility::setPresent(c, CourseFacility::Range, true);
    const GolfCourseRangePtr first = c.getRange();
    ASSERT_NE(first, nullptr);
    // Marks the first record: the 0 bays read after unticking and ticking show that a new record
    // was made and the old 12 did not come back.
    first->setBays(12);
    coursefacility::setPresent(c, CourseFacility::Range, true);
    EXPECT_EQ(c.getRange(), first);
    coursefacility::setPresent(c, CourseFacility::Range, false);
    EXPECT_EQ(c.getRange(), nullptr);
    coursefacility::setPresent(c, CourseFacility::Range, true);
    EXPECT_EQ(c.getRange()->getBays(), 0);
    // Goes through the whole list of facilities, so that setPresent() and isPresent() are shown to
    // agree for each, not just for the range.
    for (CourseFacility f : allCourseFacilities) {
        coursefacility::setPresent(c, f, true);
        EXPECT_TRUE(coursefacility::isPresent(c, f));
        coursefacility::setPresent(c, f, false);
        EXPECT_FALSE(coursefacility::isPresent(c, f));
    }
}

TEST(StandardCourseFacilitiesRules, CommittingKeepsTheRangeDetailsAndTheClubhouseFlags)
{
    GolfCourse copy;
    auto range = std::make_shared<GolfCourseRange>();
    range->setBays(24);
    range->setPrice(3.5f);
    range->setBalls(50);
    copy.setRange(range);
    auto club = std::make_shared<GolfCourseClubHouse>();
    club->setFood(true);
    copy.setClubHouse(club);
    GolfCourse target;
    // The target starts with a shop that the copy lacks. Committing has to remove it, which shows
    // that the copy's facilities replace the target's and are not merged into them.
    target.setShop(std::make_shared<GolfCourseShop>());
    StandardCourseFacilitiesRules::addDetailsToCourse(copy, target);
    ASSERT_NE(target.getRange(), nullptr);
    // The values are equal but the object is another one, so later changes to the copy's range do
    // not reach the committed course.
    EXPECT_NE(target.getRange(), range);
    EXPECT_EQ(target.getRange()->getBays(), 24);
    EXPECT_EQ(target.getRange()->getPrice(), 3.5f);
    EXPECT_EQ(target.getRange()->getBalls(), 50);
    EXPECT_TRUE(target.getClubHouse()->getFood());
    EXPECT_FALSE(target.getClubHouse()->getBar());
    EXPECT_EQ(target.getShop(), nullptr);
}

TEST(StandardCourseFacilitiesRules, ButtonStatesFollowModePresenceAndTheOpenFrame)
{
    using R = StandardCourseFacilitiesRules;
    struct Case
    {
        DialogMode mode;
        bool present, opened;
        // In the cases below, selected follows opened and hasInfo follows present. The one
        // disabled button is that of an absent facility in View mode, where there is neither
        // anything to show nor a way to add it.
        bool enabled, selected, hasInfo;
    };
    const Case cases[] = {
        { DialogMode::Add, false, false, true, false, false },
        { DialogMode::Amend, true, false, true, false, true },
        { DialogMode::Amend, true, true, true, true, true },
        { DialogMode::Add, false, true, true, true, false },
        { DialogMode::View, false, false, false, false, false },
        { DialogMode::Delete, true, false, true, false, true },
    };
    for (const Case &c : cases) {
        const R::ButtonState s = R::buttonState(c.mode, c.present, c.opened);
        EXPECT_EQ(s.enabled, c.enabled) << int(c.mode) << c.present << c.opened;
        EXPECT_EQ(s.selected, c.selected) << int(c.mode) << c.present << c.opened;
        EXPECT_EQ(s.hasInfo, c.hasInfo) << int(c.mode) << c.present << c.opened;
    }
    // The clubhouse details need both a clubhouse and a mode that edits: Amend without one and
    // View with one are each refused.
    EXPECT_FALSE(R::clubHouseDetailsEnabled(DialogMode::Amend, false));
    EXPECT_TRUE(R::clubHouseDetailsEnabled(DialogMode::Amend, true));
    EXPECT_FALSE(R::clubHouseDetailsEnabled(DialogMode::View, true));
}

TEST(StandardCourseFacilitiesRules, AClubhouseFlagDifferenceMarksTheClubhouseAlone)
{
    GolfCourse mine;
    GolfCourse other;
    auto food = std::make_shared<GolfCourseClubHouse>();
    food->setFood(true);
    mine.setClubHouse(food);
    other.setClubHouse(std::make_shared<GolfCourseClubHouse>());
    auto d = StandardCourseFacilitiesRules::differences(mine, other);
    // With a clubhouse on both sides there are three flags to compare; food is the middle one, and
    // the other two agree.
    ASSERT_TRUE(d.clubHouseFlags.has_value());
    EXPECT_EQ(*d.clubHouseFlags, (std::array<bool, 3> { false, true, false }));
    for (CourseFacility f : allCourseFacilities)
        EXPECT_EQ(d.differs(f), f == CourseFacility::ClubHouse) << int(f);

    // With a clubhouse on one side only there are no flags to compare, so the optional is empty
    // while the clubhouse itself still differs.
    other.setClubHouse(nullptr);
    other.setPro(std::make_shared<GolfCoursePro>());
    // Two separate Pro records count as equal: what is compared is whether there is one, not which
    // object it is.
    mine.setPro(std::make_shared<GolfCoursePro>());
    d = StandardCourseFacilitiesRules::differences(mine, other);
    EXPECT_FALSE(d.clubHouseFlags.has_value());
    EXPECT_TRUE(d.differs(CourseFacility::ClubHouse));
    EXPECT_FALSE(d.differs(CourseFacility::Pro));
}

TEST(StandardBlankCardRules, HoleRowsShowTheNumbersOrDashesForAHoleNotPlayed)
{
    auto card = golf::fixtures::parFours();
    card->getHoles()->setHandicap(18);
    // Switches off the last hole alone, so its row turns to dashes in all nine cells, its number
    // included, while the row of hole 1 keeps its figures.
    card->getHoles()->setHoleEnabled(18, false);
    const auto first = StandardBlankCardRules::holeCells(*card->getHoles(), 1);
    EXPECT_EQ(first, (std::array<QString, 9> { "", "1", "4", "400", "1", "1", "", "", "" }));
    const auto last = StandardBlankCardRules::holeCells(*card->getHoles(), 18);
    EXPECT_EQ(last, (std::array<QString, 9> { "-", "-", "-", "-", "-", "-", "-", "-", "-" }));
}

TEST(StandardBlankCardRules, TotalsRowsFollowTheCompetitionType)
{
    using R = StandardBlankCardRules;
    auto card = golf::fixtures::parFours();
    card->getHoles()->setHandicap(18);
    // Refers to the card's own holes, so those switched off at the end of the test are seen
    // through it without fetching it again.
    const GolfCardHoles &holes = *card->getHoles();
    struct Case
    {
        int type, competition;
        std::array<const char *, 6> texts;
        std::array<bool, 6> visible;
    };
    // Nine holes of 4 and 400 make 36 and 3600, eighteen make 72 and 7200, and nett is 72 - 18 =
    // 54. Stroke play shows the fifth cell and hides the sixth, Stableford the reverse. A handicap
    // row in Stableford still has its texts but is hidden as a whole.
    const Case cases[] = {
        { R::OUT, GolfCompetition::STROKE_PLAY, { "", "Out", "36", "3600", "", "" },
            { true, true, true, true, true, false } },
        { R::IN, GolfCompetition::STABLEFORD, { "", "In", "36", "3600", "", "" },
            { true, true, true, true, false, true } },
        { R::TOTAL, GolfCompetition::STROKE_PLAY, { "", "Total", "72", "7200", "", "" },
            { true, true, true, true, true, false } },
        { R::HANDICAP, GolfCompetition::STROKE_PLAY, { "", "Hcap", "18", "", "", "" },
            { true, true, true, false, true, false } },
        { R::NETT, GolfCompetition::STROKE_PLAY, { "", "Nett", "54", "", "", "" },
            { true, true, true, false, true, false } },
        { R::HANDICAP, GolfCompetition::STABLEFORD, { "", "Hcap", "18", "", "", "" },
            { false, false, false, false, false, false } },
    };
    for (const Case &c : cases) {
        const auto cells = R::footerCells(c.type, c.competition, holes);
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(cells[i].text, QString::fromLatin1(c.texts[i])) << c.type << "/" << i;
            EXPECT_EQ(cells[i].visible, c.visible[i]) << c.type << "/" << i;
        }
    }
    // With the whole first half switched off, the row shows dashes where a sum would be 0, but
    // keeps its caption "Out".
    for (int hole = 1; hole <= 9; ++hole)
        card->getHoles()->setHoleEnabled(hole, false);
    const auto out = R::footerCells(R::OUT, GolfCompetition::STROKE_PLAY, holes);
    EXPECT_EQ(out[0].text, QStringLiteral("-"));
    EXPECT_EQ(out[2].text, QStringLiteral("-"));
    EXPECT_EQ(out[1].text, QStringLiteral("Out"));
}

TEST(StandardBlankCardRules, PicturesAreFittedHeightFirstAndSponsorLinesFollowTheLogo)
{
    // The trophy's limits are 83 by 100. 166 x 200 is brought to height 100, which makes the width
    // 83. 300 x 100 already fits in height, so the width decides: 100 * 83 / 300 = 27.7, cut to
    // 27. A picture that fits, like 40 x 50, is not enlarged.
    EXPECT_EQ(StandardBlankCardRules::fitTrophy(QSize(166, 200)), QSize(83, 100));
    EXPECT_EQ(StandardBlankCardRules::fitTrophy(QSize(300, 100)), QSize(83, 27));
    EXPECT_EQ(StandardBlankCardRules::fitTrophy(QSize(40, 50)), QSize(40, 50));
    // The logo's limits are 400 by 50: 200 x 100 is halved by its height, and 1000 x 50 is brought
    // to width 400, which makes the height 50 * 400 / 1000 = 20.
    EXPECT_EQ(StandardBlankCardRules::fitSponsorLogo(QSize(200, 100)), QSize(100, 50));
    EXPECT_EQ(StandardBlankCardRules::fitSponsorLogo(QSize(1000, 50)), QSize(400, 20));

    GolfSponsor sponsor;
    sponsor.setName(QStringLiteral("Acme"));
    sponsor.setTelephone(QStringLiteral("0123"));
    auto lines = StandardBlankCardRules::sponsorLines(sponsor, 50);
    // The sponsor's name is set but gives no line. The telephone stands at 122 although it is the
    // sole line: the place 24 above it, at 98, stays free for the website, which takes it further
    // down.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, QStringLiteral("Tel : 0123"));
    EXPECT_EQ(lines[0].y, 122);
    sponsor.setWebsite(QStringLiteral("acme.org"));
    lines = StandardBlankCardRules::sponsorLines(sponsor, 50);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, QStringLiteral("Website : acme.org"));
    EXPECT_EQ(lines[0].y, 98);
    // Without a logo the lines start at 48; under a logo 10 high (centred
    // on 75, so reaching 80) they start below it, not through it.
    EXPECT_EQ(StandardBlankCardRules::sponsorLines(sponsor, 0)[0].y, 48);
    lines = StandardBlankCardRules::sponsorLines(sponsor, 10);
    EXPECT_EQ(lines[0].y, 75);
    EXPECT_EQ(lines[1].y, 99);
}
