// The enabling pass of the menu bar over the shapes a data file can have,
// and the window title.

#include "golf/window/MenuRules.h"
#include "golf/model/GolfCard.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCourse.h"
#include "golf/model/GolfCourseCard.h"
#include "golf/model/GolfMatchPlayCompetition.h"
#include "golf/model/GolfPlayer.h"
#include "golf/shell/ApplicationProperties.h"
#include "golf/shell/ApplicationPropertiesLocal.h"
#include "golf/shell/GolfFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <set>

using golf::ApplicationPropertiesLocal;
using golf::GolfFile;
using golf::MenuEntry;
using golf::MenuRules;
using golf::MenuState;
using golf::MenuTree;
using E = MenuEntry;

namespace {

// The connection flag goes on the shared properties, while the download answer goes on the local
// ones built around them. A test thus sets both inputs of the Download Course rule with one call.
ApplicationPropertiesLocal settings(bool connected, qint32 answer)
{
    auto shared = std::make_shared<golf::ApplicationProperties>();
    shared->setInternetConnected(connected);
    ApplicationPropertiesLocal local(shared);
    local.setUseDownloadDatabase(answer);
    return local;
}

// What a file holds, list by list.
struct Shape
{
    // The cases fill these flags by position, so Shape { true, true, true } means players, courses
    // and course cards. A flag inserted or moved here would change what those cases build while
    // they still compile; new flags belong at the end.
    bool players = false;
    bool courses = false;
    bool courseCards = false;
    bool practiceCards = false;
    bool strokePlay = false;
    bool matchPlay = false;
};

// The player, the course and the tees are built in any case, but a list receives its record only
// when its flag is set. Each list therefore holds either nothing or one record, which is enough
// for rules that ask whether a list is empty.
std::unique_ptr<GolfFile> fileOf(const Shape &shape)
{
    auto file = std::make_unique<GolfFile>(QStringLiteral("Untitled1.glf"));
    auto player = std::make_shared<golf::GolfPlayer>();
    player->setFirstName(QStringLiteral("Ann"));
    player->setSurname(QStringLiteral("Archer"));
    auto course = std::make_shared<golf::GolfCourse>();
    course->setName(QStringLiteral("Ashby"));
    auto tees = std::make_shared<golf::GolfCourseCard>();
    tees->setCourse(course);
    tees->setName(QStringLiteral("White"));
    if (shape.players)
        file->getPlayerList()->add(player);
    if (shape.courses)
        file->getCourseList()->add(course);
    if (shape.courseCards)
        file->getCourseCardList()->add(tees);
    // The card points at the player, course and tees made above whether or not their lists hold
    // them. A shape with practice cards but no players is possible here; the cases that set this
    // flag set the first three as well.
    if (shape.practiceCards) {
        auto card = std::make_shared<golf::GolfCard>();
        card->setPlayer(player);
        card->setCourse(*course);
        card->setCard(*tees);
        file->getCardList()->add(card);
    }
    if (shape.strokePlay) {
        auto cup = std::make_shared<golf::GolfCompetition>();
        cup->setName(QStringLiteral("Spring Cup"));
        file->getCompetitionList()->add(cup);
    }
    if (shape.matchPlay) {
        auto knockout = std::make_shared<golf::GolfMatchPlayCompetition>();
        knockout->setName(QStringLiteral("Knockout"));
        file->getMatchPlayCompetitionList()->add(knockout);
    }
    return file;
}

// The entries whose use the table checks.
const E checked[] = { E::fileNew, E::fileOpen, E::fileSave, E::fileSaveAs, E::fileClose, E::jMenuFileExit,
    E::playersView, E::coursesView, E::CompetitionsView, E::CardsView, E::playerNew, E::playerAmend,
    E::playerDelete, E::playerHandicapAmend, E::jMenuItem8, E::jMenuItem44, E::jMenuItem45, E::courseDownload,
    E::competitionStrokeNew, E::competitionStrokeAmend, E::competitionStrokeDelete, E::competitionStrokeAdmin,
    E::competitionsMatchNew, E::competitionsMatchAmend, E::competitionsMatchDelete,
    E::competitionsMatchAdminister, E::practiceNew, E::practiceAmend, E::practiceDelete, E::inetOptions,
    E::prefferenceOptions, E::websiteAmend, E::websiteCreateWebsite, E::Window, E::fairvaleHelp,
    E::jMenuHelpAbout };

} // namespace

// Every checked entry is compared in both directions: one in the expected set must be usable, and
// one outside it must not be. An entry enabled too early fails just like one left disabled.
TEST(MenuRules, EnablingFollowsWhatTheCurrentFileHolds)
{
    const auto usable = [](std::initializer_list<E> entries) { return std::set<E>(entries); };
    // Usable even when no file is current. The "no file" case adds nothing to this set.
    const std::set<E> always = { E::fileNew, E::fileOpen, E::jMenuFileExit, E::inetOptions,
        E::prefferenceOptions, E::fairvaleHelp, E::jMenuHelpAbout };
    // Usable as soon as a file is current, however empty it is. The "a new file" case holds no
    // records, and all it adds to these entries is Download Course.
    const std::set<E> fileOpen = { E::fileSave, E::fileSaveAs, E::fileClose, E::playersView, E::coursesView,
        E::CompetitionsView, E::CardsView, E::playerNew, E::jMenuItem8, E::competitionStrokeNew,
        E::competitionsMatchNew, E::websiteAmend, E::websiteCreateWebsite, E::Window };

    // An empty optional means that no file is current, whereas Shape {} is a current file with
    // empty lists. The extra set names just what the content and the settings add. For "players
    // only" that is 7 entries of the first set, 14 of the second and 3 extra, so 24 of the 36
    // checked entries are usable. With "courses without course cards", New Practice Card's entry
    // practiceNew drops out while jMenuItem44 and jMenuItem45 stay.
    const struct Case
    {
        const char *name;
        std::optional<Shape> shape;
        bool connected;
        qint32 answer;
        std::set<E> extra;
    } cases[] = {
        // Download Course is enabled but sits in the disabled "Courses" menu.
        { "no file", std::nullopt, true, ApplicationPropertiesLocal::USEDATABASE, {} },
        { "a new file", Shape {}, true, ApplicationPropertiesLocal::USEDATABASE,
            usable({ E::courseDownload }) },
        { "players only", Shape { true }, true, ApplicationPropertiesLocal::NODATABASE,
            usable({ E::playerAmend, E::playerDelete, E::playerHandicapAmend }) },
        { "players, courses and course cards, no practice cards", Shape { true, true, true }, true,
            ApplicationPropertiesLocal::USEDATABASE,
            usable({ E::playerAmend, E::playerDelete, E::playerHandicapAmend, E::jMenuItem44, E::jMenuItem45,
                E::practiceNew, E::courseDownload }) },
        { "courses without course cards", Shape { true, true, false }, true,
            ApplicationPropertiesLocal::UNKNOWNDATABASE,
            usable({ E::playerAmend, E::playerDelete, E::playerHandicapAmend, E::jMenuItem44,
                E::jMenuItem45 }) },
        { "practice cards, no competitions", Shape { true, true, true, true }, true,
            ApplicationPropertiesLocal::USEDATABASE,
            usable({ E::playerAmend, E::playerDelete, E::playerHandicapAmend, E::jMenuItem44, E::jMenuItem45,
                E::practiceNew, E::practiceAmend, E::practiceDelete, E::courseDownload }) },
        { "stroke play only", Shape { false, false, false, false, true }, true,
            ApplicationPropertiesLocal::USEDATABASE,
            usable({ E::competitionStrokeAmend, E::competitionStrokeDelete, E::competitionStrokeAdmin,
                E::courseDownload }) },
        { "match play only, not connected", Shape { false, false, false, false, false, true }, false,
            ApplicationPropertiesLocal::USEDATABASE,
            usable(
                { E::competitionsMatchAmend, E::competitionsMatchDelete, E::competitionsMatchAdminister }) },
        { "everything, not connected", Shape { true, true, true, true, true, true }, false,
            ApplicationPropertiesLocal::USEDATABASE,
            usable({ E::playerAmend, E::playerDelete, E::playerHandicapAmend, E::jMenuItem44, E::jMenuItem45,
                E::practiceNew, E::practiceAmend, E::practiceDelete, E::competitionStrokeAmend,
                E::competitionStrokeDelete, E::competitionStrokeAdmin, E::competitionsMatchAmend,
                E::competitionsMatchDelete, E::competitionsMatchAdminister }) },
    };
    for (const Case &c : cases) {
        // The pointer owns the file for one round of the loop and must outlive the setMenus call,
        // which gets only the raw pointer. A case without a shape passes null.
        const std::unique_ptr<GolfFile> file = c.shape ? fileOf(*c.shape) : nullptr;
        // A new state for each case keeps entries enabled by an earlier case from hiding a missing
        // one.
        MenuState state;
        MenuRules::setMenus(state, file.get(), settings(c.connected, c.answer));
        std::set<E> expected = always;
        if (file)
            expected.insert(fileOpen.begin(), fileOpen.end());
        expected.insert(c.extra.begin(), c.extra.end());
        for (const E entry : checked) {
            // A set counts an entry as 0 or 1, so the comparison turns membership into the bool
            // that isUsable has to match.
            EXPECT_EQ(state.isUsable(entry), expected.count(entry) == 1)
                << c.name << ": " << MenuTree::fieldName(entry).toStdString();
        }
    }
}

// Four settings are tried with and without a file, eight passes in all. Only a connection together
// with USEDATABASE enables the entry, and the file makes no difference.
TEST(MenuRules, DownloadCourseNeedsAConnectionAndAcceptedTerms)
{
    const auto file = fileOf(Shape { true, true, true });
    const struct Case
    {
        bool connected;
        qint32 answer;
        bool enabled;
    } cases[] = {
        { true, ApplicationPropertiesLocal::USEDATABASE, true },
        { false, ApplicationPropertiesLocal::USEDATABASE, false },
        { true, ApplicationPropertiesLocal::NODATABASE, false },
        { true, ApplicationPropertiesLocal::UNKNOWNDATABASE, false },
    };
    for (const Case &c : cases) {
        // The list type is spelled out because a null pointer literal and a GolfFile pointer give
        // the compiler no common element type to deduce.
        for (const GolfFile *current : std::initializer_list<const GolfFile *> { nullptr, file.get() }) {
            MenuState state;
            MenuRules::setMenus(state, current, settings(c.connected, c.answer));
            // This asks for the entry's own flag. isUsable would also take the menu above it into
            // account, and that menu is disabled when no file is current, so the first row would
            // fail for the null file.
            EXPECT_EQ(state.isEnabled(E::courseDownload), c.enabled)
                << c.connected << c.answer << bool(current);
        }
    }
}

TEST(MenuRules, ClosingTheLastFileDisablesTheFileMenusAgain)
{
    const auto local = settings(true, ApplicationPropertiesLocal::USEDATABASE);
    // One state goes through both passes. The second pass must therefore switch entries off itself
    // and cannot rely on starting from a fresh state.
    MenuState state;
    // As built, before the first pass.
    EXPECT_FALSE(state.isUsable(E::playerNew));
    // Help needs no file, so it is usable even before setMenus has run.
    EXPECT_TRUE(state.isUsable(E::fairvaleHelp));

    const auto file = fileOf(Shape { true, true, true, true, true, true });
    MenuRules::setMenus(state, file.get(), local);
    // practiceAmend depends on the file's content, so this proves that the first pass enabled
    // something for the second one to take back.
    EXPECT_TRUE(state.isUsable(E::practiceAmend));
    MenuRules::setMenus(state, nullptr, local);
    for (const E entry : { E::fileSave, E::playerNew, E::practiceAmend, E::competitionStrokeNew, E::CardsView,
             E::websiteAmend, E::Window })
        EXPECT_FALSE(state.isUsable(entry)) << MenuTree::fieldName(entry).toStdString();
    // The pass also writes the title, so the name of the closed file must be gone from it.
    EXPECT_EQ(state.title, QStringLiteral("Fairvale"));
}

TEST(MenuRules, TheTitleNamesTheCurrentFile)
{
    // A null file gives the bare program name, without the dash.
    EXPECT_EQ(MenuRules::title(nullptr), QStringLiteral("Fairvale"));
    GolfFile file(QStringLiteral("Untitled1.glf"));
    EXPECT_EQ(MenuRules::title(&file), QStringLiteral("Fairvale - Untitled1.glf"));
    MenuState state;
    // The same title must reach the state through the enabling pass as through the direct call
    // above.
    MenuRules::setMenus(state, &file, settings(true, ApplicationPropertiesLocal::NODATABASE));
    EXPECT_EQ(state.title, QStringLiteral("Fairvale - Untitled1.glf"));
}

TEST(MenuTree, EveryEntryHasOneNodeUnderAMenu)
{
    // Collects the entries met so far. Separators are left out, as they stand for no entry and may
    // occur many times.
    std::set<E> seen;
    for (const golf::MenuNode &node : MenuTree::nodes()) {
        if (node.kind == golf::MenuNode::Kind::Separator)
            continue;
        // The insert reports false for an entry that is already in the set, which is how a second
        // node for the same entry shows up.
        EXPECT_TRUE(seen.insert(node.entry).second) << MenuTree::fieldName(node.entry).toStdString();
        // None as the parent marks a top-level node, which has nothing above it to look up.
        if (node.parent != E::None) {
            const golf::MenuNode *parent = MenuTree::find(node.parent);
            ASSERT_NE(parent, nullptr);
            EXPECT_EQ(parent->kind, golf::MenuNode::Kind::Menu);
        }
    }
    // The numeric value of None serves as the number of entries, so None has to stay the last
    // enumerator. An entry added before it without a node in the tree makes this count fall short.
    EXPECT_EQ(seen.size(), std::size_t(E::None));
}
