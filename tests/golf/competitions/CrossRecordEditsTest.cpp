// Edits that reach beyond the record edited: a course renamed or deleted and
// the cards that carry its name; a player deleted while competitions hold
// him; rounds, competitions and competitors deleted with their cards; rounds
// moved out of the completed ones. Each edited file is saved, read again and
// read by the JDK.

#include "CompetitionDialogSupport.h"
#include "CompetitionsTestSupport.h"

#include "tests/golf/competitions/PlayerListAmendChildren.h"
#include "tests/golf/competitions/StandardCompetitorsChildren.h"
#include "tests/golf/competitions/StandardRoundsChildren.h"
#include "tests/golf/screens/courses/CourseDialogChildren.h"
#include "tests/golf/screens/courses/StandardCourseChildren.h"

#include "golf/competitions/CardLossRules.h"
#include "golf/competitions/CompetitionDelete.h"
#include "golf/competitions/PlayerListAmend.h"
#include "golf/competitions/StandardCompetitors.h"
#include "golf/competitions/StandardRounds.h"
#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/model/GolfPlayerResultList.h"
#include "golf/screens/cards/CardSearchRules.h"
#include "golf/screens/courses/CourseAmend.h"
#include "golf/screens/courses/StandardCourse.h"
#include "golf/screens/players/PlayerDialogRules.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardList.h"
#include "golf/ui/widgets/StandardTextField.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

using namespace golf;

namespace {

// Every card of the file: practice, competition and round cards.
std::vector<GolfCardPtr> everyCard(const GolfFile &file)
{
    // This vector is a copy, so the inserts below leave the file's own list alone, while its
    // pointers still lead to the cards the file holds. Nothing removes duplicates: a card that
    // stood in two lists would appear twice.
    std::vector<GolfCardPtr> cards = file.getCardList()->items();
    for (const GolfCompetitionPtr &competition : file.getCompetitionList()->items()) {
        for (const auto *list : { &competition->getCompCardsList(), &competition->getCompRoundList() })
            cards.insert(cards.end(), (*list)->items().begin(), (*list)->items().end());
    }
    return cards;
}

// Goes by the name on the course each card carries and does not ask the course list, so it still
// finds cards after their course has been deleted. Cards with no course are passed over, and the
// order is that of everyCard.
std::vector<GolfCardPtr> cardsOn(const GolfFile &file, const QString &course)
{
    std::vector<GolfCardPtr> on;
    for (const GolfCardPtr &card : everyCard(file)) {
        if (card->getCourse() && card->getCourse()->getName() == course)
            on.push_back(card);
    }
    return on;
}

// The cards Find Cards finds with the named course chosen.
int foundOn(const GolfFile &file, const QString &course)
{
    CardSearchRules rules(0);
    // indexOf gives -1 for a name that has no entry. Index 0 is refused as well: a named course is
    // expected further down the list.
    rules.course = int(CardSearchRules::courseEntries(file).indexOf(course));
    EXPECT_GT(rules.course, 0) << "no entry " << qPrintable(course);
    // EXPECT_GT records the failure but lets the function run on, so this return keeps a bad index
    // out of the search. No real count can equal the -1 returned.
    if (rules.course <= 0)
        return -1;
    return rules.search(file, *CardSearchRules::allCards(file))->size();
}

// Saved, the file reads again and the JDK reads it and writes it again as it is.
GolfFilePtr savedAndReopened(GolfFile &file)
{
    // Both statics last for the whole run: the directory stays until the program ends, and the
    // counter gives each save a file of its own, edited1.glf, then edited2.glf, so one test cannot
    // read what another saved.
    static QTemporaryDir dir;
    static int saves = 0;
    const QString path = dir.filePath(QStringLiteral("edited%1.glf").arg(++saves));
    const QByteArray ours = competitionstest::savedBytes(file, path);
    const auto jdk = shelltest::readWithJdk(ours);
    EXPECT_TRUE(jdk.has_value());
    // The optional may be empty, and EXPECT_TRUE does not stop the function, so it is tested again
    // before it is dereferenced. The bytes written back must equal ours exactly, not merely hold
    // the same records.
    if (jdk)
        EXPECT_EQ(jdk->written, ours);
    // Loaded from the path into a new GolfFile, so what the caller compares comes from the disk
    // and shares no objects with the file that was edited.
    auto again = std::make_shared<GolfFile>();
    const golf::GolfFileOutcome opened = again->load(path);
    EXPECT_TRUE(opened) << opened.detail().toStdString();
    return again;
}

// The one message box the action opens: its title and text, its default and
// focused button; answered with `press`.
struct Question
{
    // A list and not one string: callers compare it with a list of one title, so a second box, or
    // none, fails the comparison.
    QStringList titles;
    QString text;
    // Both flags stay false when the box shows no visible "Cancel" button.
    bool cancelIsDefault = false;
    bool cancelHasFocus = false;
};

// Runs the action and fills the Question from inside the handler, while the box is still open. The
// lambda holds q by reference, which is sound because answering returns its titles before q goes
// out of scope.
Question answeringWith(const std::function<void()> &action, const QString &press)
{
    Question q;
    q.titles = competitionstest::answering(action, [&](QWidget &box) {
        q.text = competitionstest::messageOf(box);
        for (auto *button : box.findChildren<StandardButton *>()) {
            // A "Cancel" button that exists but is hidden must not count as the default.
            if (button->text() == QStringLiteral("Cancel") && button->isVisible()) {
                q.cancelIsDefault = button->isDefault();
                // The box's own focus widget: whether the box is the active
                // window yet depends on the machine's load.
                q.cancelHasFocus = box.focusWidget() == button;
            }
        }
        // The press comes last, because it answers the box, and the text, default and focus have
        // to be read before that.
        competitionstest::clickButton(box, press);
    });
    return q;
}

} // namespace

TEST(CourseRename, TheCardsCopiesTakeTheNewNameAndKeepTheirTeesAsPlayed)
{
    const GolfFilePtr file = competitionstest::society();
    const GolfCoursePtr course = file->getCourseList()->getCourse(QStringLiteral("Ashby"));
    ASSERT_TRUE(course);
    // These pointers are kept over the rename, so the later checks look at the very same card
    // objects and not at replacements.
    const std::vector<GolfCardPtr> before = cardsOn(*file, QStringLiteral("Ashby"));
    // The count under the old name is the yardstick: the search must find as many under the new
    // name, both in memory and after a reload.
    const int found = foundOn(*file, QStringLiteral("Ashby"));
    ASSERT_GT(found, 0);
    // What each card was played on: its tees, pars and SSS.
    std::vector<std::pair<QString, int>> played;
    // Filled in the order of `before`, so played[i] belongs to before[i] in the loop further down.
    for (const GolfCardPtr &card : before)
        played.emplace_back(card->getCourseCard()->getName(), card->getHoles()->getPar());
    // Keyed by the card's address, so a card met twice is noted once. The file keeps the cards
    // alive while these raw pointers are in use.
    std::map<const GolfCard *, QString> others;
    for (const GolfCardPtr &card : everyCard(*file)) {
        if (card->getCourse() && card->getCourse()->getName() != QStringLiteral("Ashby"))
            others.emplace(card.get(), card->getCourse()->getName());
    }
    // With no cards on other courses, the later loop over them would pass without checking
    // anything.
    ASSERT_FALSE(others.empty());

    CourseAmend dialog(nullptr, QStringLiteral("Amend Course"), 0, 0, course, file);
    StandardTextField *name = platform::Children<StandardCourse>::getCourseNameField(
        *platform::Children<CourseDialog>::details(dialog));
    // Setting the text from code does not move the focus, so the signal a user would cause by
    // leaving the field is sent by hand before the button is clicked.
    name->setText(QStringLiteral("Ashby Park GC"));
    emit name->focusLost();
    dialog.getActionButton()->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    // `course` was taken from the file's list before the dialog opened, so this shows that the
    // rename reached that same object.
    ASSERT_EQ(course->getName(), QStringLiteral("Ashby Park GC"));

    EXPECT_TRUE(cardsOn(*file, QStringLiteral("Ashby")).empty());
    const std::vector<GolfCardPtr> after = cardsOn(*file, QStringLiteral("Ashby Park GC"));
    // An assertion that stops the test. The same number of cards under the new name, with none
    // left under the old one, means that no card was lost on the way.
    ASSERT_EQ(after.size(), before.size());
    // Only the course name may change. Renaming must not exchange the tees or the par a card was
    // played to for other values.
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(before[i]->getCourseCard()->getName(), played[i].first);
        EXPECT_EQ(before[i]->getHoles()->getPar(), played[i].second);
    }
    for (const auto &[card, courseName] : others)
        EXPECT_EQ(card->getCourse()->getName(), courseName);
    EXPECT_EQ(foundOn(*file, QStringLiteral("Ashby Park GC")), found);
    // The old name goes from the entries altogether because no card carries it any more. A deleted
    // course differs: its cards keep the name, and so does the list.
    EXPECT_FALSE(CardSearchRules::courseEntries(*file).contains(QStringLiteral("Ashby")));

    const GolfFilePtr again = savedAndReopened(*file);
    EXPECT_EQ(cardsOn(*again, QStringLiteral("Ashby Park GC")).size(), before.size());
    EXPECT_EQ(foundOn(*again, QStringLiteral("Ashby Park GC")), found);
}

TEST(CardSearchRules, CardsOfADeletedCourseAreFoundByTheNameTheyCarry)
{
    const GolfFilePtr file = competitionstest::society();
    const GolfCoursePtr course = file->getCourseList()->getCourse(QStringLiteral("Ashby"));
    ASSERT_TRUE(course);
    // Count and entries are both taken before the deletion, since afterwards there is no listed
    // course left to compare with.
    const int found = foundOn(*file, QStringLiteral("Ashby"));
    const QStringList listed = CardSearchRules::courseEntries(*file);
    course->deleteCourse(*file->getCourseList(), *file->getCourseCardList());

    // The course list's names first, then the former ones.
    const QStringList entries = CardSearchRules::courseEntries(*file);
    // The size is unchanged because one name leaves the listed part and comes back among the
    // former ones: four entries with Ashby listed are still four with Ashby last.
    ASSERT_EQ(entries.size(), listed.size());
    EXPECT_EQ(entries.back(), QStringLiteral("Ashby"));
    EXPECT_EQ(CardSearchRules::formerCourseNames(*file), QStringList { QStringLiteral("Ashby") });
    EXPECT_EQ(foundOn(*file, QStringLiteral("Ashby")), found);
    // A listed course still finds its own cards: practice and competition
    // cards (round cards are no played cards).
    const QString other = file->getCourseList()->items().front()->getName();
    int played = 0;
    // Works out the expected number without the search rules. The whole || expression is a bool,
    // so each card adds 1 or 0: 1 if it has round number 0 or stands in some competition's card
    // list, 0 if it is a round card and nothing more.
    for (const GolfCardPtr &card : cardsOn(*file, other))
        played += card->getRound() == 0
            || std::any_of(file->getCompetitionList()->items().begin(),
                file->getCompetitionList()->items().end(), [&](const GolfCompetitionPtr &c) {
                    // Compared by pointer: the card itself must be in the list, not one that looks
                    // like it.
                    const auto &listed = c->getCompCardsList()->items();
                    return std::find(listed.begin(), listed.end(), card) != listed.end();
                });
    EXPECT_EQ(foundOn(*file, other), played);
}

TEST(PlayerDelete, TheRefusalNamesEveryOpenCompetitionAndHowToTakeHimOut)
{
    const GolfFilePtr file = competitionstest::society();
    const auto &all = file->getCompetitionList()->items();
    // The size condition makes the front() below valid, and the assertion after the search keeps
    // end() from being dereferenced.
    const auto found = std::find_if(all.begin(), all.end(),
        [](const GolfCompetitionPtr &c) { return !c->isClosed() && c->getCompPlayerList()->size() > 0; });
    ASSERT_NE(found, all.end());
    const GolfCompetitionPtr open = *found;
    const GolfPlayerPtr player = open->getCompPlayerList()->items().front();

    // Every competition not complete that holds him, stroke play and match
    // play, and none that is complete.
    QStringList expected;
    // Collected in file order, because the lines of the message are compared one by one in that
    // order.
    for (const GolfCompetitionPtr &c : file->getCompetitionList()->items()) {
        if (!c->isClosed() && c->getCompPlayerList()->alreadyInList(*player))
            expected << c->getName();
    }
    QStringList knockOuts;
    for (const GolfMatchPlayCompetitionPtr &m : file->getMatchPlayCompetitionList()->items()) {
        if (!m->getCompetitionComplete() && m->getCompetitors()->alreadyInList(*player))
            knockOuts << m->getName();
    }
    // A value in the optional is the refusal with its title and text; an empty one means that the
    // player was deleted.
    const auto refused = PlayerDialogRules::deletePlayer(player, *file);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->getTitle(), QStringLiteral("Player Cannot Be Deleted"));
    const QStringList lines = refused->getMessage().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 1 + expected.size() + knockOuts.size()) << qPrintable(refused->getMessage());
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[1 + i],
            QStringLiteral("\"%1\" (Competitions > Amend, its \"Competitors\" tab)").arg(expected[i]));
    }
    for (int i = 0; i < knockOuts.size(); ++i) {
        // The knock-outs follow the stroke play lines: with two of those, the first knock-out is
        // at 1 + 2 + 0 = 3.
        const QString line = lines[1 + expected.size() + i];
        // Only the beginning is fixed, as the rest of the line depends on whether the draw has
        // been made.
        EXPECT_TRUE(line.startsWith(QStringLiteral("\"%1\" (Competitions > Amend, ").arg(knockOuts[i])));
        // A drawn knock-out is reset before its competitors change.
        EXPECT_EQ(line.contains(QStringLiteral("\"Reset Competition\"")),
            file->getMatchPlayCompetitionList()->getCompetition(knockOuts[i])->getCompetitionDrawn());
    }
    EXPECT_TRUE(file->getPlayerList()->alreadyInList(*player));
}

TEST(PlayerDelete, APlayerOfFinishedCompetitionsOnlyGoesAndHisResultsStay)
{
    const GolfFilePtr file = competitionstest::society();
    const GolfCompetitionPtr finished = file->getCompetitionList()->items().front();
    ASSERT_TRUE(finished->isClosed());
    // Someone of the finished competition with cards in it; every other
    // competition lets him go.
    GolfPlayerPtr player;
    // Takes the player of the first card and stops. If there were no cards, the pointer would stay
    // null and the assertion after the loop would end the test.
    for (const GolfCardPtr &card : finished->getCompCardsList()->items()) {
        player = card->getPlayer();
        break;
    }
    ASSERT_TRUE(player);
    const auto takeOff = [&](GolfPlayerList &list) {
        auto &storage = *list.getStorage();
        // Walks from the end so that a removal shifts only rows already looked at. Going forwards,
        // the row after a removed one would slip into its place and be skipped.
        for (int i = storage.size() - 1; i >= 0; --i) {
            if (storage.at(i) == player)
                storage.removeAt(i);
        }
    };
    for (const GolfCompetitionPtr &c : file->getCompetitionList()->items()) {
        if (!c->isClosed()) {
            // The player leaves the list first, and the cards are tidied afterwards against the
            // list as it then stands.
            takeOff(*c->getCompPlayerList());
            c->removeUnwantedCards();
        }
    }
    for (const GolfMatchPlayCompetitionPtr &m : file->getMatchPlayCompetitionList()->items()) {
        if (!m->getCompetitionComplete())
            takeOff(*m->getCompetitors());
    }
    // Makes sure that the preparation worked. Otherwise the deletion below would be refused for a
    // reason this test is not about.
    ASSERT_FALSE(PlayerDialogRules::playsInCompetitions(*player, *file));
    const int hisCards = int(std::count_if(finished->getCompCardsList()->items().begin(),
        finished->getCompCardsList()->items().end(),
        [&](const auto &c) { return c->getPlayer() == player; }));
    ASSERT_GT(hisCards, 0);
    const int players = file->getPlayerList()->size();

    ASSERT_FALSE(PlayerDialogRules::deletePlayer(player, *file).has_value());
    EXPECT_EQ(file->getPlayerList()->size(), players - 1);
    EXPECT_FALSE(file->getPlayerList()->alreadyInList(*player));

    // His results stand in the finished competition under his name, after a
    // save and a new reading too.
    const auto resultsName = [&](const GolfCompetition &c) {
        for (const QStringList &row : c.getResultsList()->resultTable()) {
            if (row.join(QLatin1Char(' ')).contains(player->getSurname()))
                return true;
        }
        return false;
    };
    EXPECT_TRUE(resultsName(*finished));
    const GolfFilePtr again = savedAndReopened(*file);
    EXPECT_FALSE(again->getPlayerList()->alreadyInList(*player));
    const GolfCompetitionPtr reread = again->getCompetitionList()->getCompetition(finished->getName());
    ASSERT_TRUE(reread);
    // The reloaded file has player objects of its own, so his cards are counted by full name here,
    // where the count before the save could compare pointers.
    EXPECT_EQ(
        int(std::count_if(reread->getCompCardsList()->items().begin(),
            reread->getCompCardsList()->items().end(),
            [&](const auto &c) { return c->getPlayer()->getFullName(true) == player->getFullName(true); })),
        hisCards);
    EXPECT_TRUE(resultsName(*reread));
}

// Delete on a competition with cards asks first: "Cancel", the default
// with the focus, keeps it and its cards; "OK" deletes them.
TEST(CardLoss, DeletingACompetitionWithCardsAsksFirstNamingHowManyGo)
{
    const GolfFilePtr file = competitionstest::society();
    const GolfCompetitionPtr competition = file->getCompetitionList()->items().front();
    const int cards = competition->getCompCardsList()->size();
    ASSERT_GT(cards, 0);
    const int competitions = file->getCompetitionList()->size();

    CompetitionDelete dialog(nullptr, QStringLiteral("Delete Competition"), StandardDialog::Modality::Modal,
        0, 0, file, competition);
    // "Cancel" comes first, on the same dialog that is used for "OK" below: a refused deletion
    // must leave the dialog open to another try and must not report Accepted.
    const Question kept = answeringWith([&] { dialog.getActionButton()->click(); }, QStringLiteral("Cancel"));
    EXPECT_EQ(kept.titles, QStringList { QStringLiteral("Competition Has Score Cards") });
    EXPECT_TRUE(kept.text.contains(CardLossRules::cards(cards))) << qPrintable(kept.text);
    EXPECT_TRUE(kept.text.contains(competition->getName()));
    EXPECT_TRUE(kept.cancelIsDefault);
    EXPECT_TRUE(kept.cancelHasFocus);
    EXPECT_EQ(file->getCompetitionList()->size(), competitions);
    EXPECT_EQ(competition->getCompCardsList()->size(), cards);
    EXPECT_NE(dialog.result(), QDialog::Accepted);

    answeringWith([&] { dialog.getActionButton()->click(); }, QStringLiteral("OK"));
    EXPECT_EQ(file->getCompetitionList()->size(), competitions - 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The file returned is not needed; the checks inside the helper show that the file without the
    // competition can still be saved and read.
    savedAndReopened(*file);
}

TEST(CardLoss, DeletingARoundWithCardsAsksFirstAndCancelKeepsIt)
{
    const GolfFilePtr file = competitionstest::society();
    const GolfCompetitionPtr stored = file->getCompetitionList()->items().front();
    // The rounds are edited on a clone, so `stored` keeps its rounds and cards for comparison
    // until AmendCompetition is called.
    const GolfCompetitionPtr copy = stored->clone();
    competitionstest::Editor editor(copy);
    StandardRounds rounds(nullptr, file, copy, nullptr, &editor);
    // Rounds are numbered from 1 and list rows from 0, so round 1 is the row 0 selected below.
    const int roundCards = stored->getRoundCardList(1)->size();
    ASSERT_GT(roundCards, 0);
    const int noRounds = copy->getNoRounds();

    platform::Children<StandardRounds>::roundsListBox(rounds)->setCurrentRow(0);
    const Question kept = answeringWith(
        [&] { platform::Children<StandardRounds>::deleteButton(rounds)->click(); }, QStringLiteral("Cancel"));
    EXPECT_EQ(kept.titles, QStringList { QStringLiteral("Round Has Score Cards") });
    EXPECT_TRUE(
        kept.text.startsWith(QStringLiteral("Round 1 holds %1;").arg(CardLossRules::cards(roundCards))))
        << qPrintable(kept.text);
    EXPECT_TRUE(kept.cancelIsDefault);
    EXPECT_TRUE(kept.cancelHasFocus);
    EXPECT_EQ(copy->getNoRounds(), noRounds);

    answeringWith(
        [&] { platform::Children<StandardRounds>::deleteButton(rounds)->click(); }, QStringLiteral("OK"));
    ASSERT_EQ(copy->getNoRounds(), noRounds - 1);
    // The cards of the round deleted are counted by the round they came
    // from: the new first round is the old second.
    if (noRounds > 1) {
        platform::Children<StandardRounds>::roundsListBox(rounds)->setCurrentRow(0);
        // `stored` still has all its rounds. If they hold 10 and 12 cards, deleting the first must
        // make the copy's first round report 12 and not 10.
        EXPECT_EQ(copy->getCardCount(copy->getCompRoundList()->items().front()),
            stored->getRoundCardList(2)->size());
    }
    // Counted before the amendment, which takes the copy's rounds over into the stored
    // competition. The total must fall by exactly the cards of the deleted round: 22 with 10 in
    // that round leaves 12.
    const int cards = stored->getCompCardsList()->size();
    stored->AmendCompetition(*copy);
    EXPECT_EQ(stored->getCompCardsList()->size(), cards - roundCards);
}

TEST(CardLoss, CompetitorsTakenOffWithCardsAreAskedForAndCancelPutsThemBack)
{
    const GolfFilePtr file = competitionstest::society();
    const GolfCompetitionPtr copy = file->getCompetitionList()->items().front()->clone();
    competitionstest::Editor editor(copy);
    StandardCompetitors competitors(
        nullptr, nullptr, file->getPlayerList(), copy->getCompPlayerList(), &editor);
    // A copy of the list, needed to show that "Cancel" restores the same players in the same
    // order.
    const std::vector<GolfPlayerPtr> before = copy->getCompPlayerList()->items();
    const int cards = copy->getCompCardsList()->size();
    ASSERT_GT(cards, 0);
    // A set, so a player with several cards counts once: three cards held by two players give 2
    // competitors and 3 cards in the question.
    std::set<const GolfPlayer *> holders;
    for (const GolfCardPtr &card : copy->getCompCardsList()->items())
        holders.insert(card->getPlayer().get());

    // The order matters: "Cancel" has to put the competitors back, or the second pass would have
    // nobody to remove and no question to answer.
    for (const QString &press : { QStringLiteral("Cancel"), QStringLiteral("OK") }) {
        SCOPED_TRACE(qPrintable(press));
        Question question;
        const QStringList titles = competitionstest::answering(
            [&] { platform::Children<StandardCompetitors>::amend(competitors)->click(); },
            [&](QWidget &modal) {
                // The handler is called for two windows in turn. The first is the chooser, where
                // everyone is removed and the window closed; the second is the question about the
                // cards, which gets the press.
                if (auto *chooser = qobject_cast<PlayerListAmend *>(&modal)) {
                    platform::Children<PlayerListAmend>::removeAllButton(*chooser)->click();
                    chooser->close();
                    return;
                }
                question.text = competitionstest::messageOf(modal);
                competitionstest::clickButton(modal, press);
            });
        // One title for the chooser and one for the question. The test stops on any other number,
        // because titles[1] is read next.
        ASSERT_EQ(titles.size(), 2) << qPrintable(titles.join(QLatin1Char('|')));
        EXPECT_EQ(titles[1], QStringLiteral("Competitors Have Score Cards"));
        EXPECT_EQ(question.text, CardLossRules::removeCompetitors(int(holders.size()), cards).getMessage());
        if (press == QStringLiteral("Cancel")) {
            EXPECT_EQ(copy->getCompPlayerList()->items(), before);
        } else {
            EXPECT_TRUE(copy->getCompPlayerList()->items().empty());
        }
    }
}
