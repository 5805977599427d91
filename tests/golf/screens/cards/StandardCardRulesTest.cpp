/*
 * Tests the score card's display rules without creating a panel. One table maps a situation, made
 * of dialog mode, card type and kind of play, to what the card shows and lets the user edit. The
 * other tests cover the text and markers of single holes, the competition title and the reading of
 * typed numbers. They need only plain values and GolfCardHoles, so a failure here lies in the
 * rules or the model and not in a widget.
 */
#include "golf/screens/cards/StandardCardRules.h"
#include "golf/model/GolfCardHoles.h"

#include <gtest/gtest.h>

#include <optional>

using golf::DialogMode;
using golf::GolfCardHoles;
using golf::StandardCardRules;
using Shown = StandardCardRules::Shown;

namespace {

// One row of the table below. The rows are filled by position, so a field added or moved here has
// to be added or moved in every row.
struct FormatCase
{
    const char *name;
    StandardCardRules::Situation situation;
    bool practiceTitle;
    bool useForHandicapVisible;
    // Empty expects the rules to give no value at all, which is not the same as false. The
    // template rows use this, and leave the player empty in the same way.
    std::optional<bool> useForHandicapEnabled;
    bool stablefordRowVisible;
    bool playerGroupVisible;
    bool dateChangeVisible;
    // Stands for three flags of the format, par, yards and stroke index, which must agree.
    bool courseCellsEditable;
    bool scoreEditable;
    bool sssReadOnly;
    // Stands for the greying of the score, Stableford and nett rows together.
    bool greyed;
    bool incVisible;
    std::optional<Shown> player;
    std::optional<Shown> course;
};

} // namespace

TEST(StandardCardRules, TheRuleTableGivesEachModeAndCardTypeItsCard)
{
    using R = StandardCardRules;
    // The practice situations differ in the mode alone, so differences between their rows come
    // from the mode.
    const R::Situation practiceAdd { DialogMode::Add, R::CardType::Practice, false, std::nullopt, true };
    const R::Situation practiceAmend { DialogMode::Amend, R::CardType::Practice, false, std::nullopt, true };
    const R::Situation practiceDelete { DialogMode::Delete, R::CardType::Practice, false, std::nullopt,
        true };
    const R::Situation practiceView { DialogMode::View, R::CardType::Practice, false, std::nullopt, true };
    const R::Situation strokeAdd { DialogMode::Add, R::CardType::Competition, false, R::STROKE_PLAY, false };
    const R::Situation stablefordAdd { DialogMode::Add, R::CardType::Competition, false, R::STABLEFORD,
        false };
    const R::Situation strokeView { DialogMode::View, R::CardType::Competition, false, R::STROKE_PLAY,
        false };
    // A competition whose kind of play is not known. Its row mixes both sorts: it has the practice
    // title and editable course cells, but a read-only SSS and no handicap tick box.
    const R::Situation unknownCompetition { DialogMode::Add, R::CardType::Competition, false, std::nullopt,
        false };
    // For templates the mode changes only how the course is shown, a choice box when adding and
    // text when viewing. The course cells stay editable in both.
    const R::Situation templateAdd { DialogMode::Add, R::CardType::Template, true, std::nullopt, true };
    const R::Situation templateView { DialogMode::View, R::CardType::Template, true, std::nullopt, true };
    // clang-format off
    const FormatCase cases[] = {
        // name                 situation           title  useH   useHEn  stb    player date   course score  sssRO  grey   inc    player          course
        { "practice add",       practiceAdd,        true,  true,  true,   true,  true,  true,  true,  true,  false, false, true,  Shown::ChoiceBox, Shown::ChoiceBox },
        { "practice amend",     practiceAmend,      true,  true,  true,   true,  true,  true,  true,  true,  false, false, true,  Shown::Text,      Shown::Text },
        { "practice delete",    practiceDelete,     true,  true,  false,  true,  true,  false, false, false, true,  false, false, Shown::Text,      Shown::Text },
        { "practice view",      practiceView,       true,  true,  false,  true,  true,  false, false, false, true,  false, false, Shown::Text,      Shown::Text },
        { "stroke play add",    strokeAdd,          false, false, true,   false, true,  false, false, true,  true,  false, false, Shown::ChoiceBox, Shown::Text },
        { "stableford add",     stablefordAdd,      false, false, true,   true,  true,  false, false, true,  true,  false, false, Shown::ChoiceBox, Shown::Text },
        { "stroke play view",   strokeView,         false, false, false,  false, true,  false, false, false, true,  false, false, Shown::Text,      Shown::Text },
        { "unknown competition",unknownCompetition, true,  false, true,   true,  true,  false, true,  true,  true,  false, false, Shown::ChoiceBox, Shown::Text },
        { "template add",       templateAdd,        true,  true,  std::nullopt, true, false, true, true, false, false, true, true, std::nullopt, Shown::ChoiceBox },
        { "template view",      templateView,       true,  true,  std::nullopt, true, false, true, true, false, false, true, true, std::nullopt, Shown::Text },
    };
    // clang-format on
    for (const FormatCase &c : cases) {
        SCOPED_TRACE(c.name);
        const R::Format f = R::format(c.situation);
        EXPECT_EQ(f.practiceTitle, c.practiceTitle);
        EXPECT_EQ(f.useForHandicapVisible, c.useForHandicapVisible);
        EXPECT_EQ(f.useForHandicapEnabled, c.useForHandicapEnabled);
        EXPECT_EQ(f.stablefordRowVisible, c.stablefordRowVisible);
        // These three are visible in every situation tested, so they have no column in the table.
        EXPECT_TRUE(f.scoreRowVisible);
        EXPECT_TRUE(f.nettRowVisible);
        EXPECT_TRUE(f.handicapGroupVisible);
        EXPECT_EQ(f.playerGroupVisible, c.playerGroupVisible);
        EXPECT_EQ(f.dateChangeVisible, c.dateChangeVisible);
        EXPECT_EQ(f.parEditable, c.courseCellsEditable);
        EXPECT_EQ(f.yardsEditable, c.courseCellsEditable);
        EXPECT_EQ(f.siEditable, c.courseCellsEditable);
        EXPECT_EQ(f.scoreEditable, c.scoreEditable);
        EXPECT_EQ(f.sssReadOnly, c.sssReadOnly);
        EXPECT_EQ(f.scoreGreyed, c.greyed);
        EXPECT_EQ(f.stablefordGreyed, c.greyed);
        EXPECT_EQ(f.nettGreyed, c.greyed);
        EXPECT_EQ(f.incVisible, c.incVisible);
        EXPECT_EQ(f.player, c.player);
        EXPECT_EQ(f.course, c.course);
    }
}

// The panel's cells take the course card's marker rule: two or more under
// par is an eagle, never "Other".
TEST(StandardCardRules, HoleMarkersFollowTheScoreAgainstPar)
{
    using R = StandardCardRules;
    const struct
    {
        int par;
        int score;
        // The marker follows score minus par: -1 birdie, 0 par, +1 bogey, +2 double bogey. Three
        // over, as with 7 on a par 4, is already OTHER.
        R::Marker marker;
    } cases[] = {
        { 4, 1, R::EAGLE },
        { 5, 2, R::EAGLE },
        { 4, 2, R::EAGLE },
        { 4, 3, R::BIRDIE },
        { 4, 4, R::PAR },
        { 4, 5, R::BOGEY },
        { 4, 6, R::DBOGEY },
        { 4, 7, R::OTHER },
        { 5, 3, R::EAGLE },
    };
    for (const auto &c : cases) {
        // New holes for each case, so no score carries over. No handicap is set, as only the gross
        // marker is checked.
        GolfCardHoles holes;
        holes.setHolePar(1, c.par);
        holes.setHoleSI(1, 1);
        holes.setHoleScore(1, c.score);
        EXPECT_EQ(R::hole(holes, 1).scoreMarker, c.marker) << c.par << " " << c.score;
    }
}

TEST(StandardCardRules, AHoleWithoutAScoreShowsNettZeroAndParMarkers)
{
    GolfCardHoles holes;
    for (int h = 1; h <= 18; ++h) {
        holes.setHolePar(h, 4);
        holes.setHoleSI(h, h);
        // Each hole gets a different length, 301 to 318, so a value read from a neighbouring hole
        // would show.
        holes.setHoleYards(h, 300 + h);
    }
    // With stroke indexes 1 to 18, a handicap of 18 gives one shot on every hole.
    holes.setHandicap(18);
    holes.setHoleScore(2, 5);
    const StandardCardRules::HoleCells empty = StandardCardRules::hole(holes, 1);
    EXPECT_EQ(empty.score, QStringLiteral("0"));
    // Hole 1 also receives a shot, but without a score nothing is subtracted, so the nett is 0 and
    // not -1. The markers stay at par too, although 0 on a par 4 would otherwise count as four
    // under.
    EXPECT_EQ(empty.nett, QStringLiteral("0"));
    EXPECT_EQ(empty.scoreMarker, StandardCardRules::PAR);
    EXPECT_EQ(empty.nettMarker, StandardCardRules::PAR);
    // Five on a par 4 with a shot received: bogey gross, par nett.
    const StandardCardRules::HoleCells bogey = StandardCardRules::hole(holes, 2);
    EXPECT_EQ(bogey.score, QStringLiteral("5"));
    EXPECT_EQ(bogey.nett, QStringLiteral("4"));
    EXPECT_EQ(bogey.scoreMarker, StandardCardRules::BOGEY);
    EXPECT_EQ(bogey.nettMarker, StandardCardRules::PAR);
    EXPECT_EQ(bogey.yards, QStringLiteral("302"));
    EXPECT_EQ(bogey.si, QStringLiteral("2"));
}

TEST(StandardCardRules, TitlesAndNumbers)
{
    EXPECT_EQ(StandardCardRules::competitionTitle(QStringLiteral("Spring Cup"), 2),
        QStringLiteral("Spring Cup - Round 2"));
    // Round 0 means that no round is named, so the title is the competition's name alone.
    EXPECT_EQ(
        StandardCardRules::competitionTitle(QStringLiteral("Spring Cup"), 0), QStringLiteral("Spring Cup"));
    const struct
    {
        const char *text;
        // Empty where the text is not a whole number. Spaces around it and a leading sign are
        // accepted, but a space inside or a decimal point is not. 99999999999 is beyond a 32-bit
        // int and is refused rather than cut down to a wrong number.
        std::optional<int> value;
    } numbers[] = {
        { "5", 5 },
        { " 12 ", 12 },
        { "-3", -3 },
        { "+4", 4 },
        { "", std::nullopt },
        { "abc", std::nullopt },
        { "4.5", std::nullopt },
        { "1 2", std::nullopt },
        { "99999999999", std::nullopt },
    };
    for (const auto &n : numbers)
        EXPECT_EQ(StandardCardRules::wholeNumber(QString::fromLatin1(n.text)), n.value) << n.text;
}
