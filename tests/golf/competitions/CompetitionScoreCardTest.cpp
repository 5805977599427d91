// The competition card dialogs over a small file: what the add dialog
// offers, the handicaps and handicap dates after add, amend and delete, and
// cards whose competition the file does not hold.

#include "CardsTestSupport.h"
#include "CompetitionDialogSupport.h"
#include "CompetitionFixtures.h"
#include "golf/competitions/CompetitionScoreCardAmend.h"
#include "golf/competitions/CompetitionScoreCardDelete.h"
#include "golf/competitions/CompetitionScoreCardNew.h"
#include "golf/competitions/CompetitionScoreCardRules.h"
#include "golf/competitions/CompetitionScoreCardView.h"
#include "golf/competitions/StandardRoundListBox.h"
#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/screens/cards/PracticeCardRules.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/screens/courses/StandardCardNumberTextfield.h"
#include "golf/screens/players/StandardPlayerListBox.h"
#include "golf/ui/widgets/StandardButton.h"
#include "tests/golf/competitions/CompetitionScoreCardAmendChildren.h"
#include "tests/golf/competitions/CompetitionScoreCardChangeChildren.h"
#include "tests/golf/competitions/CompetitionScoreCardDeleteChildren.h"
#include "tests/golf/competitions/CompetitionScoreCardNewChildren.h"
#include "tests/golf/screens/cards/CardDisplayChildren.h"
#include "tests/golf/screens/cards/StandardCardProbe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

using namespace golf;

namespace scorecardtest {

// Ash, Birch and Cole (handicap 18) compete in a two-round "Spring Cup" a
// week apart; Ash has a practice card, counted for handicap, two days after
// round 2.
struct Society
{
    GolfFilePtr file = std::make_shared<GolfFile>();
    // The cup starts with two rounds, no competitors and no cards; each test adds the cards it
    // needs.
    GolfCompetitionPtr cup = fixtures::competition(GolfCompetition::STROKE_PLAY, { .rounds = 2 });
    GolfPlayerPtr ash, birch, cole;
    GolfCardPtr practice;

    Society()
    {
        // With this rule a card counts for handicap from its own date. One test below overrides it
        // for each of its cases.
        cup->setHandicapApplied(GolfCompetition::HCAP_APP_AFTER_ROUND);
        // The loop runs over the addresses of the three members, so that *p fills the member
        // itself; comparing the address picks the name.
        for (GolfPlayerPtr *p : { &ash, &birch, &cole }) {
            const QString name = p == &ash ? "Ash" : p == &birch ? "Birch" : "Cole";
            *p = fixtures::addPlayer(*cup, name);
            (*p)->set3CardRule(false);
            (*p)->setInitialHandicap(18.0f);
            file->getPlayerList()->add(*p);
        }
        // The file has to hold the cup, because dialogs opened without a competition find it
        // through the name on the card.
        file->getCompetitionList()->add(cup);
        practice = std::make_shared<GolfCard>();
        // The list counts from 0 while rounds are numbered from 1, so get(1) is round 2.
        const GolfCardPtr &round2 = cup->getCompRoundList()->get(1);
        practice->setPlayer(ash);
        practice->setCourse(*round2->getCourse());
        practice->setCard(*round2->getCourseCard());
        // Later than both rounds of the cup, so a competition card of Ash comes before this one
        // and can move the handicap it is played off.
        practice->setDateTime(round2->getDateTime() + 2 * fixtures::day);
        practice->setHandicapFrom(true);
        // Eighteen fives make 90 gross, and 90 less 18 is 72, the par. The card therefore gives no
        // reason to leave handicap 18.
        for (int h = 1; h <= 18; ++h)
            practice->getHoles()->setHoleScore(h, 5);
        ErrorMessage error;
        // EXPECT rather than ASSERT, since a fatal assertion cannot return from a constructor.
        EXPECT_TRUE(PracticeCardRules::add(*file, practice, error));
    }

    // A card of the player for the round, every hole the same score.
    GolfCardPtr card(const GolfPlayerPtr &p, int round, int score)
    {
        // Goes through the fixture and not through a dialog, so none of the add dialog's checks
        // run. A score of 4 gives 72 for the round.
        const GolfCardPtr c = fixtures::addCard(*cup, p, round, fixtures::every(score));
        // Set by hand to the date that HCAP_APP_AFTER_ROUND gives, as no dialog does it here.
        c->setApplyHandicapDate(c->getDateTime());
        return c;
    }
};

// Scores the panel's card in the model instead of typing into the fields. CopyCard() comes last,
// when all eighteen scores are in place.
void setScores(StandardCard &panel, int score)
{
    for (int h = 1; h <= 18; ++h)
        panel.getCard()->getHoles()->setHoleScore(h, score);
    panel.CopyCard();
}

// The texts in the order of the box; an empty box gives an empty list.
QStringList entries(const QComboBox &box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
        texts << box.itemText(i);
    return texts;
}

} // namespace scorecardtest

TEST(CompetitionScoreCard, TheAddDialogOffersTheOpenRoundsAndTheirMissingCompetitors)
{
    scorecardtest::Society s;
    s.card(s.ash, 1, 4);
    s.card(s.birch, 1, 4);
    s.card(s.ash, 2, 4);
    s.card(s.birch, 2, 4);
    // Round 1 is complete although Cole has no card in it.
    s.cup->setCompleteRounds(1);
    // The cards and the count of complete rounds are set before this line, because the dialog is
    // checked just as it opens, with nothing chosen by the test.
    CompetitionScoreCardNew dialog(nullptr, 0, 0, s.file, s.cup);
    const GolfCardPtr &round2 = s.cup->getCompRoundList()->get(1);
    // Completing round 1 closes it, so round 2 is the single entry although Cole could still lack
    // a card in round 1.
    EXPECT_EQ(scorecardtest::entries(*Children<CompetitionScoreCardNew>::roundBox(dialog)),
        QStringList { round2->getFullName() + QStringLiteral(" (18 Holes)") });
    // Ash and Birch already have a card in round 2, which leaves Cole. The list puts the surname
    // first.
    EXPECT_EQ(scorecardtest::entries(
                  *probe(*Children<CompetitionScoreCardNew>::cardPanel(dialog)).playerNameListBox),
        QStringList { QStringLiteral("Cole, Ann") });
    // The chosen player's card is a copy of round 2 with his handicap.
    const GolfCardPtr &card = Children<CompetitionScoreCardNew>::cardPanel(dialog)->getCard();
    EXPECT_EQ(card->getPlayer(), s.cole);
    EXPECT_EQ(card->getRound(), 2);
    EXPECT_EQ(card->getDateTime(), round2->getDateTime());
    EXPECT_EQ(card->getCompetitionRef(), s.cup->getName());
    EXPECT_EQ(card->getHandicap(), 18);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add Competition Card"));
    EXPECT_EQ(dialog.getHelpID(), QStringLiteral("StrokePlayCardAdd"));
}

TEST(CompetitionScoreCard, TheAllowanceOfTheCompetitionReachesTheNewCard)
{
    scorecardtest::Society s;
    // Must come before the dialog is built: the shots are read from the card it opens with.
    s.cup->setHcapMultiplier(0.5f);
    CompetitionScoreCardNew dialog(nullptr, 0, 0, s.file, s.cup);
    // Handicap 18 at half allowance: nine shots.
    EXPECT_EQ(
        Children<CompetitionScoreCardNew>::cardPanel(dialog)->getCard()->getHoles()->getShotsReceived(), 9);
}

TEST(CompetitionScoreCard, ReturnInAScorePressesNeitherHelpNorAddAndEscapeAddsNoCard)
{
    scorecardtest::Society s;
    CompetitionScoreCardNew dialog(nullptr, 0, 0, s.file, s.cup);
    // The dialog is shown and made active so that the score field can take the focus as it would
    // for a user.
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QApplication::processEvents();
    QStringList pressed;
    // findChildren() searches all levels, so the buttons inside the panels are watched too. The
    // text of each clicked button is noted in order.
    for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        QObject::connect(
            button, &QAbstractButton::clicked, &dialog, [&pressed, button] { pressed << button->text(); });
    StandardCardNumberTextfield *score
        = probe(*Children<CompetitionScoreCardNew>::cardPanel(dialog)).Score[0];
    score->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(score, QStringLiteral("4"));
    // Return in a QDialog normally presses the default button, which is what must not happen while
    // a score is being typed.
    QTest::keyClick(score, Qt::Key_Return);
    // The score is committed, nothing is pressed and the dialog stays.
    EXPECT_EQ(Children<CompetitionScoreCardNew>::cardPanel(dialog)->getCard()->getHoles()->getScore(), 4);
    // The total above is 4 because hole 1 is the only one scored.
    EXPECT_TRUE(pressed.isEmpty()) << pressed.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(dialog.isVisible());
    // Escape is expected to leave by way of the Cancel button, so exactly one click is noted and
    // the cup stays without cards.
    QTest::keyClick(score, Qt::Key_Escape);
    EXPECT_EQ(pressed, QStringList { QStringLiteral("Cancel") });
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(s.cup->getCompCardsList()->size(), 0);
}

// One card of Ash goes through add, amend and delete. After each step his later practice card
// shows whether the handicaps were worked out again.
TEST(CompetitionScoreCard, AddAmendAndDeleteGiveEveryCardOfThePlayerTheEnginesHandicap)
{
    scorecardtest::Society s;
    // The baseline: the comparisons below mean nothing unless the practice card starts at 18.
    ASSERT_EQ(s.practice->getHandicap(), 18);

    CompetitionScoreCardNew adding(nullptr, 0, 0, s.file, s.cup);
    // The dialog opens with Ash chosen, the first competitor without a card, so the test need not
    // pick a player.
    ASSERT_EQ(Children<CompetitionScoreCardNew>::cardPanel(adding)->getCard()->getPlayer(), s.ash);
    // 54 gross off 18 on a par 72: far under, so the later practice card drops.
    scorecardtest::setScores(*Children<CompetitionScoreCardNew>::cardPanel(adding), 3);
    // 54 less 18 is 36 net, half of par.
    Children<CompetitionScoreCardNew>::addButton(adding)->click();
    EXPECT_EQ(adding.result(), QDialog::Accepted);
    // Fatal, because get(0) below needs the card to be there.
    ASSERT_EQ(s.cup->getCompCardsList()->size(), 1);
    const GolfCardPtr stored = s.cup->getCompCardsList()->get(0);
    EXPECT_EQ(stored->getPlayer(), s.ash);
    // The one card in the file's own list is the practice card; competition cards are kept in the
    // cup.
    EXPECT_EQ(s.file->getCardList()->size(), 1);
    // The helper is expected to return an empty string, meaning that it found no card of Ash whose
    // handicap differs from the engine's.
    EXPECT_EQ(cardstest::cardWithoutEngineHandicap(*s.file, s.ash), QString());
    const int afterAdd = s.practice->getHandicap();
    EXPECT_LT(afterAdd, 18);

    CompetitionScoreCardAmend amending(nullptr, 0, 0, s.file, s.cup, stored);
    // The panel is reached through the Children of CompetitionScoreCardChange, to which the amend
    // dialog converts as its base class.
    scorecardtest::setScores(*Children<CompetitionScoreCardChange>::cardPanel(amending), 6);
    Children<CompetitionScoreCardAmend>::amendButton(amending)->click();
    EXPECT_EQ(amending.result(), QDialog::Accepted);
    // Eighteen sixes are 108, read from the stored card: amending changes that object and does not
    // put another in its place.
    EXPECT_EQ(stored->getHoles()->getScore(), 108);
    EXPECT_EQ(cardstest::cardWithoutEngineHandicap(*s.file, s.ash), QString());
    // 108 less 18 is 90, well over par, so the drop after the add must be gone. The check allows a
    // rise as well.
    EXPECT_GE(s.practice->getHandicap(), 18);

    // The window's way in: no competition given, the card names it.
    CompetitionScoreCardDelete deleting(nullptr, 0, 0, s.file, nullptr, stored);
    EXPECT_EQ(deleting.getCompetition(), s.cup);
    Children<CompetitionScoreCardDelete>::deleteButton(deleting)->click();
    EXPECT_EQ(deleting.result(), QDialog::Accepted);
    EXPECT_EQ(s.cup->getCompCardsList()->size(), 0);
    EXPECT_EQ(cardstest::cardWithoutEngineHandicap(*s.file, s.ash), QString());
    // With the cup's card deleted just the practice card is left, so the value is exactly the
    // baseline again.
    EXPECT_EQ(s.practice->getHandicap(), 18);
}

TEST(CompetitionScoreCard, AddedAndAmendedCardsCountForHandicapByTheCompetitionsRule)
{
    struct Case
    {
        GolfCompetition::HandicapApplied rule;
        const char *name;
    };
    // Each rule gets a new Society, so no card or handicap is carried from one case to the next.
    for (const Case &c : { Case { GolfCompetition::HCAP_APP_AFTER_ROUND, "after each round" },
             Case { GolfCompetition::HCAP_APP_NEVER, "never" },
             Case { GolfCompetition::HCAP_APP_AFTER_COMP, "after the competition" } }) {
        SCOPED_TRACE(c.name);
        scorecardtest::Society s;
        s.cup->setHandicapApplied(c.rule);
        // The date a card should count from: none under HCAP_APP_NEVER, the card's own date after
        // each round, or the end of the cup. The return type is written out because std::nullopt
        // and a qint64 would not deduce to one type.
        const auto expected = [&](const GolfCard &card) -> std::optional<qint64> {
            if (c.rule == GolfCompetition::HCAP_APP_NEVER)
                return std::nullopt;
            return c.rule == GolfCompetition::HCAP_APP_AFTER_ROUND ? card.getDateTime() : s.cup->getEndDate();
        };
        CompetitionScoreCardNew adding(nullptr, 0, 0, s.file, s.cup);
        scorecardtest::setScores(*Children<CompetitionScoreCardNew>::cardPanel(adding), 4);
        Children<CompetitionScoreCardNew>::addButton(adding)->click();
        ASSERT_EQ(s.cup->getCompCardsList()->size(), 1);
        const GolfCardPtr stored = s.cup->getCompCardsList()->get(0);
        EXPECT_EQ(stored->getApplyHandicapDate(), expected(*stored));

        // No competition is passed, so the rule has to be read from the cup that the card names.
        CompetitionScoreCardAmend amending(nullptr, 0, 0, s.file, nullptr, stored);
        scorecardtest::setScores(*Children<CompetitionScoreCardChange>::cardPanel(amending), 5);
        Children<CompetitionScoreCardAmend>::amendButton(amending)->click();
        EXPECT_EQ(stored->getHoles()->getScore(), 90);
        // Worked out again from the stored card, to show that amending keeps the date in line with
        // the rule. Five on every hole makes the 90 above.
        EXPECT_EQ(stored->getApplyHandicapDate(), expected(*stored));
    }
}

TEST(CompetitionScoreCard, AddWithoutAnOpenRoundAddsNoCard)
{
    scorecardtest::Society s;
    // Both rounds are complete, so none is open and the round list is empty.
    s.cup->setCompleteRounds(2);
    CompetitionScoreCardNew dialog(nullptr, 0, 0, s.file, s.cup);
    EXPECT_EQ(Children<CompetitionScoreCardNew>::roundBox(dialog)->count(), 0);
    // The click opens a message box that waits for an answer. answering() therefore takes both the
    // click and the function that presses OK, and gives back the titles of the boxes.
    const QStringList titles
        = competitionstest::answering([&] { Children<CompetitionScoreCardNew>::addButton(dialog)->click(); },
            [](QWidget &box) { competitionstest::clickButton(box, QStringLiteral("OK")); });
    EXPECT_EQ(titles, QStringList { QStringLiteral("Round is not valid") });
    EXPECT_EQ(s.cup->getCompCardsList()->size(), 0);
    // After the refusal the dialog has not ended as accepted.
    EXPECT_NE(dialog.result(), QDialog::Accepted);
}

TEST(CompetitionScoreCard, AnInvalidCardStaysInTheDialog)
{
    scorecardtest::Society s;
    CompetitionScoreCardNew dialog(nullptr, 0, 0, s.file, s.cup);
    scorecardtest::setScores(*Children<CompetitionScoreCardNew>::cardPanel(dialog), 4);
    // Done after setScores() and straight on the card, leaving seventeen fours and a 0. One hole
    // without a score is enough to refuse the card.
    Children<CompetitionScoreCardNew>::cardPanel(dialog)->getCard()->getHoles()->setHoleScore(7, 0);
    const QStringList titles
        = competitionstest::answering([&] { Children<CompetitionScoreCardNew>::addButton(dialog)->click(); },
            [](QWidget &box) { competitionstest::clickButton(box, QStringLiteral("OK")); });
    EXPECT_EQ(titles, QStringList { QStringLiteral("Score is not valid") });
    EXPECT_EQ(s.cup->getCompCardsList()->size(), 0);
}

TEST(CompetitionScoreCard, ACardWhoseCompetitionIsGoneIsShownButNeitherAmendedNorDeleted)
{
    scorecardtest::Society s;
    const GolfCardPtr card = s.card(s.birch, 1, 4);
    // The card stays in the Spring Cup's list and only the name on it changes, so looking up the
    // competition by name finds nothing.
    card->setCompetitionRef(QStringLiteral("Autumn Cup"));

    CompetitionScoreCardView view(nullptr, 0, 0, s.file, card);
    EXPECT_EQ(view.windowTitle(), QStringLiteral("View Competition Card"));
    // Viewing goes on without a competition: the panel holds null and still shows the card, 18
    // times 4.
    EXPECT_EQ(Children<ReadOnlyCardDialog>::getCardPanel(view)->getCompetition(), nullptr);
    EXPECT_EQ(Children<ReadOnlyCardDialog>::getCardPanel(view)->getCard()->getHoles()->getScore(), 72);

    CompetitionScoreCardAmend amending(nullptr, 0, 0, s.file, nullptr, card);
    // This would make 90 if it reached the stored card.
    scorecardtest::setScores(*Children<CompetitionScoreCardChange>::cardPanel(amending), 5);
    QStringList titles = competitionstest::answering(
        [&] { Children<CompetitionScoreCardAmend>::amendButton(amending)->click(); },
        [](QWidget &box) { competitionstest::clickButton(box, QStringLiteral("OK")); });
    EXPECT_EQ(titles, QStringList { QStringLiteral("Competition not found") });
    // Still 72, so the panel worked on a copy and the refused amend wrote nothing back.
    EXPECT_EQ(card->getHoles()->getScore(), 72);
    EXPECT_NE(amending.result(), QDialog::Accepted);

    CompetitionScoreCardDelete deleting(nullptr, 0, 0, s.file, nullptr, card);
    titles = competitionstest::answering(
        [&] { Children<CompetitionScoreCardDelete>::deleteButton(deleting)->click(); },
        [](QWidget &box) { competitionstest::clickButton(box, QStringLiteral("OK")); });
    EXPECT_EQ(titles, QStringList { QStringLiteral("Competition not found") });
    // The card is still in the cup that really holds it, although it names another.
    EXPECT_EQ(s.cup->getCompCardsList()->size(), 1);
}

TEST(CompetitionScoreCard, APracticeCardIsViewedAndDeletedFromTheFilesCards)
{
    scorecardtest::Society s;
    CompetitionScoreCardView view(nullptr, 0, 0, s.file, s.practice);
    // A practice card belongs to no competition, so null is the normal state here and not a failed
    // lookup.
    EXPECT_EQ(Children<ReadOnlyCardDialog>::getCardPanel(view)->getCompetition(), nullptr);
    EXPECT_EQ(Children<ReadOnlyCardDialog>::getCardPanel(view)->getCard()->getHoles()->getScore(), 90);
    EXPECT_TRUE(view.getPrintObject().has_value());

    CompetitionScoreCardDelete deleting(nullptr, 0, 0, s.file, nullptr, s.practice);
    // Not wrapped in answering(), as no message box is expected. Unlike the card above, this one
    // is deleted without a competition.
    Children<CompetitionScoreCardDelete>::deleteButton(deleting)->click();
    // The practice card was the only one in the file's list. The test's own shared pointer keeps
    // the object itself alive.
    EXPECT_EQ(s.file->getCardList()->size(), 0);
}
