// The player screens' rules, without a display.

#include "Society.h"

#include "RecordBuilders.h"
#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfHandicapList.h"
#include "golf/model/GolfHandicapReset.h"
#include "golf/model/GolfHandicapResetList.h"
#include "golf/screens/players/HandicapAmendmentRules.h"
#include "golf/screens/players/HandicapChangesRules.h"
#include "golf/screens/players/PlayerAmendHandicapRules.h"
#include "golf/screens/players/PlayerDialogRules.h"
#include "golf/screens/players/PlayerPanelRules.h"
#include "golf/screens/players/PlayerViewRules.h"

#include <QDateTime>
#include <QSet>

#include <gtest/gtest.h>

using namespace golf;

namespace {

// A player of the society with practice cards and competition cards.
GolfPlayerPtr playerWithAllKindsOfCards(const GolfFile &file)
{
    // The first player in list order with both kinds wins. Cards are matched by pointer, so one
    // that holds a copy of the player does not count.
    for (const GolfPlayerPtr &player : file.getPlayerList()->items()) {
        bool practice = false;
        bool competition = false;
        for (const GolfCardPtr &card : file.getCardList()->items())
            practice = practice || card->getPlayer() == player;
        for (const auto &c : file.getCompetitionList()->items()) {
            for (const GolfCardPtr &card : c->getCompetitionCards())
                competition = competition || card->getPlayer() == player;
        }
        if (practice && competition)
            return player;
    }
    // Null when nobody has both kinds, so callers assert on the result before using it.
    return nullptr;
}

// Gathers the player's cards, matched by pointer: practice cards first, then those of the
// competitions in list order. Nothing here sorts them by date, so a caller that needs the earliest
// card has to search for it.
std::vector<GolfCardPtr> cardsOf(const GolfFile &file, const GolfPlayerPtr &player)
{
    std::vector<GolfCardPtr> cards;
    for (const GolfCardPtr &card : file.getCardList()->items()) {
        if (card->getPlayer() == player)
            cards.push_back(card);
    }
    for (const auto &c : file.getCompetitionList()->items()) {
        for (const GolfCardPtr &card : c->getCompetitionCards()) {
            if (card->getPlayer() == player)
                cards.push_back(card);
        }
    }
    return cards;
}

// Every card carries what a fresh engine gives at its date, and the
// history table reads the engine's rows.
void expectCardsFollowTheEngine(const GolfFile &file, const GolfPlayerPtr &player, int resets)
{
    // Built anew from the file, so the handicaps stored on the cards are compared with a separate
    // calculation and not with the one that wrote them.
    const auto engine = PlayerAmendHandicapRules::engineFor(file, player);
    const std::vector<GolfCardPtr> cards = cardsOf(file, player);
    // Without cards the loop below would pass having checked nothing. A failed ASSERT leaves only
    // this helper; the calling test goes on.
    ASSERT_FALSE(cards.empty());
    for (const GolfCardPtr &card : cards)
        EXPECT_EQ(card->getHandicap(), engine->getHandicap(card->getDateTime()))
            << qPrintable(card->getDate());
    // The table takes a plain pointer to the engine, so the engine has to outlive it.
    const HandicapChangesRules table(engine.get());
    ASSERT_EQ(table.getRowCount(), engine->size());
    int amendmentRows = 0;
    for (int row = 0; row < table.getRowCount(); ++row) {
        // An item is a reset, the player himself or a card. The player stands for the starting
        // handicap, and a reset is the one kind of row that can be amended.
        const GolfHandicapList::Item &item = engine->get(row);
        const QString type = table.getValueAt(row, 2);
        if (std::holds_alternative<GolfHandicapResetPtr>(item)) {
            ++amendmentRows;
            EXPECT_EQ(type, QStringLiteral("Handicap Amendment"));
            EXPECT_TRUE(table.amendsRow(row));
        } else {
            EXPECT_EQ(type,
                std::holds_alternative<GolfPlayerPtr>(item) ? QStringLiteral("Initial Handicap")
                                                            : QStringLiteral("Golf Card"));
            EXPECT_FALSE(table.amendsRow(row));
        }
    }
    // Counts the player's resets from the table's side, so one that was lost or entered twice
    // shows here even when the cards agree.
    EXPECT_EQ(amendmentRows, resets);
}

} // namespace

TEST(PlayerPanelRules, FieldsAreTrimmedOfBlanksAndControlCharacters)
{
    const struct
    {
        QString typed;
        QString kept;
    } cases[] = {
        { QStringLiteral("  Lee  "), QStringLiteral("Lee") },
        { QStringLiteral("\tAnn Marie\n"), QStringLiteral("Ann Marie") },
        { QStringLiteral("   "), QString() },
        { QStringLiteral("O'Neil"), QStringLiteral("O'Neil") },
    };
    // Only the ends are trimmed: the blank within Ann Marie stays. A null QString equals an empty
    // one, so the all-blank case accepts either.
    for (const auto &c : cases)
        EXPECT_EQ(PlayerPanelRules::trimField(c.typed), c.kept) << qPrintable(c.typed);
}

TEST(PlayerPanelRules, TheHandicapFieldShowsWhatThePlayerKept)
{
    const struct
    {
        QString before;
        QString typed;
        QString shown;
    } cases[] = {
        { QStringLiteral("12.3"), QStringLiteral("30"), QStringLiteral("28.0") },
        { QStringLiteral("12.3"), QStringLiteral("-7"), QStringLiteral("-6.0") },
        { QStringLiteral("12.3"), QStringLiteral(" 16.76 "), QStringLiteral("16.8") },
        { QStringLiteral("12.3"), QStringLiteral("ten"), QStringLiteral("12.3") },
        { QStringLiteral("0"), QStringLiteral("16"), QStringLiteral("16.0") },
    };
    // Each case starts with a new player and enters two texts in turn, so the second meets a known
    // figure. 30 is cut to 28.0, -7 is raised to -6.0 and 16.76 rounds to 16.8, while ten is no
    // number and leaves 12.3 standing.
    for (const auto &c : cases) {
        GolfPlayer player;
        PlayerPanelRules::enterHandicap(player, c.before);
        PlayerPanelRules::enterHandicap(player, c.typed);
        EXPECT_EQ(PlayerPanelRules::handicapText(player), c.shown) << qPrintable(c.typed);
    }
}

TEST(PlayerPanelRules, EachModeHasItsSizeAndItsGroups)
{
    const struct
    {
        PlayerPanelRules::Mode mode;
        QSize size;
        bool editable;
        bool handicap;
    } cases[] = {
        { PlayerPanelRules::Mode::Add, QSize(293, 468), true, true },
        { PlayerPanelRules::Mode::Amend, QSize(293, 428), true, false },
        { PlayerPanelRules::Mode::Delete, QSize(293, 371), false, false },
        { PlayerPanelRules::Mode::View, QSize(293, 371), false, false },
        { PlayerPanelRules::Mode::Print, QSize(293, 371), false, false },
    };
    for (const auto &c : cases) {
        const PlayerPanelRules::Form form = PlayerPanelRules::form(c.mode);
        EXPECT_EQ(form.size, c.size) << int(c.mode);
        EXPECT_EQ(form.editable, c.editable) << int(c.mode);
        // Names are shown in the same modes that can be edited, so one column of the table serves
        // both checks. Amend is editable yet hides the handicap group.
        EXPECT_EQ(form.showNames, c.editable) << int(c.mode);
        EXPECT_EQ(form.showHandicap, c.handicap) << int(c.mode);
    }
}

TEST(PlayerDialogRules, AddRefusesADuplicateNameBeforeAnInvalidPlayer)
{
    GolfPlayerList players;
    players.add(fixtures::player(QStringLiteral("Ann"), QStringLiteral("Lee")));
    const struct
    {
        GolfPlayerPtr player;
        QString title;
        QString message;
    } cases[] = {
        { fixtures::player(QStringLiteral("Ann"), QStringLiteral("Lee")),
            QStringLiteral("Player Already Exists"), QStringLiteral("Please enter a new player name") },
        { fixtures::player(QString(), QStringLiteral("Lee")), QStringLiteral("First name is not valid"),
            QStringLiteral("Please enter a first name") },
        { fixtures::player(QStringLiteral("Bob"), QString()), QStringLiteral("Surname is not valid"),
            QStringLiteral("Please enter a surname") },
    };
    for (const auto &c : cases) {
        const auto refused = PlayerDialogRules::addPlayer(players, c.player);
        ASSERT_TRUE(refused.has_value()) << qPrintable(c.title);
        EXPECT_EQ(refused->getTitle(), c.title);
        EXPECT_EQ(refused->getMessage(), c.message);
    }
    EXPECT_EQ(players.size(), 1);

    const GolfPlayerPtr bob = fixtures::player(QStringLiteral("Bob"), QStringLiteral("Adams"));
    EXPECT_FALSE(PlayerDialogRules::addPlayer(players, bob).has_value());
    ASSERT_EQ(players.size(), 2);
    // Bob was added last and yet comes first: the list places Adams ahead of Lee, so an index
    // taken before an addition may point at another player afterwards.
    EXPECT_EQ(players.get(0), bob);
}

TEST(PlayerDialogRules, AnAmendedCopyReachesThePlayerOnlyWhenConfirmedAndValid)
{
    const auto file = shelltest::smallSociety(QStringLiteral("Amend"));
    const GolfPlayerPtr first = file->getPlayerList()->get(0);
    const GolfPlayerPtr second = file->getPlayerList()->get(1);
    const QString surname = first->getSurname();

    // Editing a copy and dropping it leaves the stored player as he was.
    const GolfPlayerPtr copy = first->clone();
    copy->setSurname(QStringLiteral("Changed"));
    // The address is an object of its own behind a pointer. Changing it as well as the surname
    // shows that clone() copies the address too and does not share it.
    copy->getPlayerAddress()->setTelephone(QStringLiteral("0123"));
    EXPECT_EQ(first->getSurname(), surname);
    EXPECT_NE(first->getPlayerAddress()->getTelephone(), QStringLiteral("0123"));

    // A copy of the first player that bears the second player's full name, which collides with
    // somebody other than the player being amended.
    const GolfPlayerPtr taken = first->clone();
    taken->setFirstName(second->getFirstName());
    taken->setSurname(second->getSurname());
    const auto refused = PlayerDialogRules::amendPlayer(first, *taken, *file);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(
        refused->getMessage(), QStringLiteral("This player name is already taken, please choose another"));
    EXPECT_EQ(first->getSurname(), surname);

    // The copy dropped above is now handed over. Its values, address included, are written into
    // the stored player, so pointers held elsewhere, such as a card's, keep pointing at him.
    EXPECT_FALSE(PlayerDialogRules::amendPlayer(first, *copy, *file).has_value());
    EXPECT_EQ(first->getSurname(), QStringLiteral("Changed"));
    EXPECT_EQ(first->getPlayerAddress()->getTelephone(), QStringLiteral("0123"));
}

TEST(PlayerDialogRules, ARenamedPlayerKeepsTheResetsThatHoldACopyOfHim)
{
    const auto file = shelltest::smallSociety(QStringLiteral("Rename"));
    const GolfPlayerPtr player = file->getPlayerList()->get(0);
    auto reset = std::make_shared<GolfHandicapReset>();
    // The reset holds a different object with the same name, so comparing pointers would not find
    // its owner.
    reset->setPlayer(player->clone());
    reset->setDate(0);
    reset->setHandicapReset(9.0f);
    file->getHandicapResetList()->add(reset);

    const GolfPlayerPtr edited = player->clone();
    edited->setSurname(QStringLiteral("Newname"));
    ASSERT_FALSE(PlayerDialogRules::amendPlayer(player, *edited, *file).has_value());
    // The list is built from the player under his new name, so the reset turns up only if the
    // rename also reached the player it holds.
    const GolfHandicapResetList his(*player, *file->getHandicapResetList());
    EXPECT_TRUE(
        std::any_of(his.items().begin(), his.items().end(), [&](const auto &r) { return r == reset; }));
}

TEST(PlayerDialogRules, DeleteRemovesPracticeCardsButKeepsCompetitors)
{
    const auto file = shelltest::smallSociety(QStringLiteral("Delete"));
    const GolfPlayerPtr competitor = playerWithAllKindsOfCards(*file);
    ASSERT_NE(competitor, nullptr);
    const int players = file->getPlayerList()->size();
    const auto refused = PlayerDialogRules::deletePlayer(competitor, *file);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->getTitle(), QStringLiteral("Player Cannot Be Deleted"));
    EXPECT_EQ(file->getPlayerList()->size(), players);

    // A player of no competition goes, with his practice cards.
    const GolfPlayerPtr loner = fixtures::player(QStringLiteral("Lone"), QStringLiteral("Golfer"));
    file->getPlayerList()->add(loner);
    auto card = file->getCardList()->get(0)->clone();
    card->setPlayer(loner);
    file->getCardList()->add(card);
    const int cards = file->getCardList()->size();
    EXPECT_FALSE(PlayerDialogRules::deletePlayer(loner, *file).has_value());
    EXPECT_FALSE(file->getPlayerList()->alreadyInList(*loner));
    EXPECT_EQ(file->getCardList()->size(), cards - 1);
}

// Resets find their player by name: a deleted player's resets go with him,
// so that a later player of his name starts from his own handicap.
TEST(PlayerDialogRules, ADeletedPlayersResetsGoWithHimAndSpareHisNamesake)
{
    const auto file = shelltest::smallSociety(QStringLiteral("Namesake"));
    const GolfPlayerPtr kept = file->getPlayerList()->get(0);
    const int keptResets = GolfHandicapResetList(*kept, *file->getHandicapResetList()).size();
    const GolfPlayerPtr ann = fixtures::player(QStringLiteral("Ann"), QStringLiteral("Lee"));
    file->getPlayerList()->add(ann);
    // His own reset, and one holding a copy of him as older files have them.
    for (const GolfPlayerPtr &holder : { ann, ann->clone() }) {
        auto reset = std::make_shared<GolfHandicapReset>();
        reset->setPlayer(holder);
        // 86400000 milliseconds are one day, so both resets are already in force now and would set
        // the namesake's handicap to 24 if one were left behind.
        reset->setDate(QDateTime::currentMSecsSinceEpoch() - 86400000);
        reset->setHandicapReset(24.0f);
        file->getHandicapResetList()->add(reset);
    }
    const int resets = file->getHandicapResetList()->size();
    ASSERT_FALSE(PlayerDialogRules::deletePlayer(ann, *file).has_value());
    // Two fewer means that both went: the one holding the player himself and the one holding a
    // copy.
    EXPECT_EQ(file->getHandicapResetList()->size(), resets - 2);
    // Removal picks by owner: the other player's resets are untouched, and the list is left with
    // no current reset that could refer to a deleted one.
    EXPECT_EQ(GolfHandicapResetList(*kept, *file->getHandicapResetList()).size(), keptResets);
    EXPECT_EQ(file->getHandicapResetList()->getCurrent(), nullptr);

    auto namesake = fixtures::player(QStringLiteral("Ann"), QStringLiteral("Lee"));
    // Without the three card rule the entered initial handicap counts. With no cards and no resets
    // it is what the engine gives: 8.5, which a float holds exactly.
    namesake->set3CardRule(false);
    namesake->setInitialHandicap(QStringLiteral("8.5"));
    ASSERT_FALSE(PlayerDialogRules::addPlayer(*file->getPlayerList(), namesake).has_value());
    const auto engine = PlayerAmendHandicapRules::engineFor(*file, namesake);
    EXPECT_EQ(engine->getFloatHandicap(QDateTime::currentMSecsSinceEpoch()), 8.5f);
}

TEST(PlayerViewRules, RowsReadNameHandicapPhoneAndEmail)
{
    const auto file = shelltest::smallSociety(QStringLiteral("View"));
    // Read once and given to both the rules and the engines, so that the figures compared belong
    // to the same instant.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const PlayerViewRules rules(*file, now);
    ASSERT_EQ(rules.getRowCount(), file->getPlayerList()->size());
    const GolfPlayerPtr first = file->getPlayerList()->get(0);
    EXPECT_EQ(rules.getValueAt(0, 0), first->getSurname() + QStringLiteral(", ") + first->getFirstName());
    // Every row's handicap is its own player's, from his own cards.
    for (int row = 0; row < rules.getRowCount(); ++row) {
        const auto own = PlayerAmendHandicapRules::engineFor(*file, file->getPlayerList()->get(row));
        EXPECT_EQ(rules.getValueAt(row, 1).toFloat(), own->getFloatHandicap(now)) << "row " << row;
    }
    EXPECT_EQ(rules.getValueAt(0, 2), first->getPlayerAddress()->getTelephone());
    // Columns 0 to 3 are name, handicap, phone and email. Column 4 lies just past them and gives a
    // fixed text rather than a failure.
    EXPECT_EQ(rules.getValueAt(0, 4), QStringLiteral("error"));
    EXPECT_EQ(PlayerViewRules::getColumnName(4), QStringLiteral("invalid"));
    // Row -1 means that nothing is selected; 0 is already a real row.
    EXPECT_FALSE(PlayerViewRules::viewPlayerEnabled(-1));
    EXPECT_TRUE(PlayerViewRules::viewPlayerEnabled(0));
}

// A large society: each row shows its own player's handicap, in list order,
// and the same figure whichever row is read first.
TEST(PlayerViewRules, ALargeSocietyShowsEveryPlayersOwnHandicap)
{
    const auto file = shelltest::smallSociety(QStringLiteral("Large"));
    const GolfCardPtr model = file->getCardList()->get(0);
    for (int i = 0; i < 300; ++i) {
        auto player = fixtures::player(QStringLiteral("First%1").arg(i), QStringLiteral("Surname%1").arg(i));
        player->set3CardRule(false);
        // The remainder runs from 0 to 28, which stays within the permitted handicaps of -6 to 28.
        player->setInitialHandicap(float(i % 29));
        file->getPlayerList()->add(player);
        for (int c = 0; c < i % 5; ++c) {
            const GolfCardPtr card = model->clone();
            card->setPlayer(player);
            // Moves each card to a day of its own among the added ones: player 7 has two cards, on
            // days 35 and 36 after the model. The qint64 cast comes before the multiplication
            // since the last offset, 1498 days in milliseconds, does not fit an int.
            card->setDateTime(model->getDateTime() + qint64(i * 5 + c) * 24 * 3600 * 1000);
            card->setApplyHandicapDate(card->getDateTime());
            // Scores run from 3 to 6 and shift with player, card and hole: player 7's first card
            // opens with 3 + 8 % 4 = 3 and goes on with 4, 5 and 6.
            for (int hole = 1; hole <= 18; ++hole)
                card->getHoles()->setHoleScore(hole, 3 + (i + c + hole) % 4);
            file->getCardList()->add(card);
        }
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const PlayerViewRules rules(*file, now);
    ASSERT_EQ(rules.getRowCount(), file->getPlayerList()->size());
    QSet<QString> shown;
    for (int row = 0; row < rules.getRowCount(); ++row) {
        const GolfPlayerPtr player = file->getPlayerList()->get(row);
        EXPECT_EQ(rules.playerAt(row), player);
        const auto own = PlayerAmendHandicapRules::engineFor(*file, player);
        EXPECT_EQ(rules.getValueAt(row, 1).toFloat(), own->getFloatHandicap(now)) << "row " << row;
        shown << rules.getValueAt(row, 1);
    }
    // The histories differ, so a row given another's figure would show.
    EXPECT_GT(shown.size(), 20);
    // A second object, read from the last row up, so a figure that depended on earlier reads would
    // differ from the first run.
    const PlayerViewRules backwards(*file, now);
    for (int row = backwards.getRowCount() - 1; row >= 0; --row)
        EXPECT_EQ(backwards.getValueAt(row, 1), rules.getValueAt(row, 1)) << "row " << row;
}

TEST(HandicapAmendmentRules, TheNewHandicapIsCheckedInOrder)
{
    const QString notANumber = QStringLiteral("Handicap must be between -6 and 28 ie. 16.7");
    const QString outside = QStringLiteral("Handicap must be between -6 and 28");
    const QString decimals = QStringLiteral("Handicap must be to only one decimal place");
    // The bounds -6 and 28 are accepted and a tenth beyond them is refused. nan needs a case of
    // its own because Qt reads it as a number, and it compares as neither too small nor too large.
    const struct
    {
        QString typed;
        QString message;
        QString shownAfter;
    } cases[] = {
        { QStringLiteral("16.75"), decimals, QStringLiteral("Err") },
        { QStringLiteral("-6.1"), outside, QStringLiteral("Err") },
        { QStringLiteral("28.1"), outside, QStringLiteral("Err") },
        { QStringLiteral("abc"), notANumber, QStringLiteral("Err") },
        { QStringLiteral("nan"), notANumber, QStringLiteral("Err") },
        { QStringLiteral("-6"), QString(), QStringLiteral("-6.0") },
        { QStringLiteral("28"), QString(), QStringLiteral("28.0") },
        { QStringLiteral("16"), QString(), QStringLiteral("16.0") },
        { QStringLiteral("16.7"), QString(), QStringLiteral("16.7") },
    };
    for (const auto &c : cases) {
        const auto refused = HandicapAmendmentRules::trimHandicapValue(c.typed);
        EXPECT_EQ(refused ? refused->getMessage() : QString(), c.message) << qPrintable(c.typed);
        if (refused) {
            EXPECT_EQ(refused->getTitle(), QStringLiteral("Handicap is Invalid"));
        }
        GolfHandicapReset reset;
        // 3.0 is none of the accepted inputs, so it shows whether the field wrote to the reset.
        reset.setHandicapReset(3.0f);
        EXPECT_EQ(HandicapAmendmentRules::newHandicapFocusLost(c.typed, reset), c.shownAfter);
        // A refusal shows Err and leaves the reset alone; an accepted text is stored as the float
        // Qt reads from it, so exact comparison is right.
        EXPECT_EQ(reset.getHandicapReset(), refused ? 3.0f : c.typed.toFloat()) << qPrintable(c.typed);
    }
}

TEST(PlayerAmendHandicapRules, EveryChangeOfAResetRewritesThePlayersCardsAsTheEngineGivesThem)
{
    const auto file = shelltest::smallSociety(QStringLiteral("Resets"));
    const GolfPlayerPtr player = playerWithAllKindsOfCards(*file);
    ASSERT_NE(player, nullptr);
    // The society may bring resets of its own, so the row counts below are relative to this.
    const int before = GolfHandicapResetList(*player, *file->getHandicapResetList()).size();
    const std::vector<GolfCardPtr> cards = cardsOf(*file, player);
    ASSERT_GE(cards.size(), 2u);
    qint64 earliest = cards.front()->getDateTime();
    for (const GolfCardPtr &card : cards)
        earliest = std::min(earliest, card->getDateTime());

    // Added before every card, so every card changes.
    auto engine = PlayerAmendHandicapRules::engineFor(*file, player);
    const GolfHandicapResetPtr reset = PlayerAmendHandicapRules::newReset(*engine);
    EXPECT_EQ(reset->getPlayer(), player);
    reset->setDate(earliest - 86'400'000);
    reset->setHandicapReset(27.0f);
    PlayerAmendHandicapRules::addReset(*file, player, reset);
    expectCardsFollowTheEngine(*file, player, before + 1);

    // Amended through a copy: the stored reset keeps the player himself.
    const GolfHandicapResetPtr copy = reset->clone();
    copy->setHandicapReset(-4.0f);
    // One hour before the earliest card, so the moved reset still comes before the cards and both
    // value and date have changed.
    copy->setDate(earliest - 3'600'000);
    PlayerAmendHandicapRules::amendReset(*file, player, *reset, *copy);
    EXPECT_EQ(reset->getPlayer(), player);
    EXPECT_EQ(reset->getHandicapReset(), -4.0f);
    expectCardsFollowTheEngine(*file, player, before + 1);

    // The pointer held here keeps the reset alive while the file drops it. Its row goes and the
    // cards are worked out again without it.
    PlayerAmendHandicapRules::deleteReset(*file, player, *reset);
    expectCardsFollowTheEngine(*file, player, before);
}

TEST(HandicapChangesRules, CellsOutsideTheTableReadErrorAndNoEngineGivesNoRows)
{
    // A default table has no engine: row 0 is then already out of range, like row -1, and reads
    // give error instead of reaching for one.
    const HandicapChangesRules empty;
    EXPECT_EQ(empty.getRowCount(), 0);
    EXPECT_FALSE(empty.amendsRow(0));
    EXPECT_FALSE(empty.amendsRow(-1));
    EXPECT_EQ(empty.getValueAt(0, 0), QStringLiteral("error"));
    EXPECT_EQ(HandicapChangesRules::getColumnName(-1), QStringLiteral("invalid"));
    EXPECT_EQ(HandicapChangesRules::getColumnName(3), QStringLiteral("New"));
}
