/*
 * Drives the match play dialogs, result panels and printed draws through their own buttons and
 * fields, then checks both what is shown and what the competition holds. A typical test builds a
 * competition with the support helpers, opens a screen on it, reaches the child widgets through
 * the Children accessors, and runs clicks that open modal boxes inside answering(), which returns
 * the box titles. Rounds count down: 1 is the final, 2 the semi-finals, 3 the quarter-finals. Ties
 * sit in one list with the final at index 0, and their sides refer to competitors by position in
 * the competitors list.
 */
#include "MatchPlayTestSupport.h"
#include "golf/competitions/StandardCompetitors.h"
#include "golf/competitions/StandardHcapMultSelector.h"
#include "golf/competitions/matchplay/MatchPlayCompetitionAmend.h"
#include "golf/competitions/matchplay/MatchPlayCompetitionDelete.h"
#include "golf/competitions/matchplay/MatchPlayCompetitionEnter.h"
#include "golf/competitions/matchplay/MatchPlayCompetitionNew.h"
#include "golf/competitions/matchplay/MatchPlayCompetitionView.h"
#include "golf/competitions/matchplay/MatchPlayManualTie.h"
#include "golf/competitions/matchplay/MatchPlayPrintOut.h"
#include "golf/competitions/matchplay/MatchPlayRoundDraw.h"
#include "golf/competitions/matchplay/StandardDrawCompetition.h"
#include "golf/competitions/matchplay/StandardMatchPlayCompetition.h"
#include "golf/competitions/matchplay/StandardMatchPlayCompetitionBasic.h"
#include "golf/competitions/matchplay/StandardMatchPlayResults.h"
#include "golf/competitions/matchplay/StandardMatchPlayTie.h"
#include "golf/competitions/matchplay/StandardMatchplayLinesPanel.h"
#include "golf/competitions/matchplay/StandardTieWinnerLabel.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "golf/model/GolfPlayer.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/print/GolfPrint.h"
#include "golf/print/PageRenderer.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/pictures/StandardEditablePicture.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardComboBox.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardRadioButton.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "tests/golf/competitions/StandardCompetitorsChildren.h"
#include "tests/golf/competitions/StandardHcapMultSelectorChildren.h"
#include "tests/golf/competitions/matchplay/MatchPlayCompetitionAmendChildren.h"
#include "tests/golf/competitions/matchplay/MatchPlayCompetitionNewChildren.h"
#include "tests/golf/competitions/matchplay/MatchPlayCompetitionShowChildren.h"
#include "tests/golf/competitions/matchplay/MatchPlayManualTieChildren.h"
#include "tests/golf/competitions/matchplay/StandardDrawCompetitionChildren.h"
#include "tests/golf/competitions/matchplay/StandardMatchPlayCompetitionBasicChildren.h"
#include "tests/golf/competitions/matchplay/StandardMatchPlayCompetitionChildren.h"
#include "tests/golf/competitions/matchplay/StandardMatchPlayResultsChildren.h"
#include "tests/golf/competitions/matchplay/StandardMatchPlayTieChildren.h"
#include "tests/golf/ui/pictures/StandardEditablePictureChildren.h"

#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace golf;
using matchplaytest::answering;
using matchplaytest::click;

namespace {

using Tie = GolfMatchPlayTie;

// Clears the field before typing, as the keys would otherwise join the old text. They go in as key
// events, so the field's own input handling runs as it would for a user.
void retypeField(StandardTextField *field, const QString &text)
{
    field->selectAll();
    field->del();
    QTest::keyClicks(field, text);
}

// Enters "up & left" for a side of the shown tie and presses OK.
void enterResult(StandardMatchPlayTie &panel, int side, int up, int left)
{
    (side == 1 ? platform::Children<StandardMatchPlayTie>::player1(panel)
               : platform::Children<StandardMatchPlayTie>::player2(panel))
        ->setChecked(true);
    // The score goes in as typed text, so a negative number sends its minus sign too; that is how
    // a test offers a score the panel has to refuse.
    retypeField(platform::Children<StandardMatchPlayTie>::wonBy(panel), QString::number(up));
    retypeField(platform::Children<StandardMatchPlayTie>::toPlay(panel), QString::number(left));
    // Pressed last, since the click takes up the chosen side and both numbers. A refused score
    // opens a box, so a call expected to fail has to run inside answering().
    platform::Children<StandardMatchPlayTie>::okButton(panel)->click();
}

// Matches by pointer, so it works only for a tie that the screen shares with the competition and
// that is among the panels now shown. Otherwise it returns null, which callers assert against
// first.
StandardMatchPlayTie *panelOf(StandardMatchPlayResults &results, const GolfMatchPlayTiePtr &tie)
{
    for (StandardMatchPlayTie *panel : results.getTiePanels()) {
        if (panel->getTie() == tie)
            return panel;
    }
    return nullptr;
}

// Answers the message boxes with OK and the tie dialogs with their first
// pair.
void okToAll(QWidget &dialog)
{
    // click() returns false when the dialog has no such button, and only then is "Add Tie" tried.
    // One handler can therefore see a whole manual draw through.
    if (!click(dialog, QStringLiteral("OK")))
        click(dialog, QStringLiteral("Add Tie"));
}

} // namespace

// Eight competitors fill the draw without byes: four quarter-finals, two semi-finals and a final.
// One press shows the first of these rounds and leaves the draw button visible for the next.
TEST(StandardMatchPlayResults, TheFirstDrawOfEightRoundByRound)
{
    auto c = matchplaytest::competition(8);
    const GolfFilePtr file = matchplaytest::fileWith(c);
    StandardMatchPlayResults results(nullptr, DialogMode::Amend, file);
    results.setCompetition(c, file);
    EXPECT_EQ(platform::Children<StandardMatchPlayResults>::drawRound(results)->text(),
        QStringLiteral("Auto Draw Next Round"));
    EXPECT_FALSE(platform::Children<StandardMatchPlayResults>::drawRound(results)->isHidden());
    platform::Children<StandardMatchPlayResults>::drawRound(results)->click();

    // The first press builds all three rounds (4, 2 and 1 ties), though only the quarter-finals
    // are on show.
    EXPECT_EQ(c->getRoundsBuilt(), 3);
    EXPECT_EQ(platform::Children<StandardMatchPlayResults>::currRoundLab(results)->text(),
        QStringLiteral("Quarter-Finals"));
    ASSERT_EQ(results.getTiePanels().size(), 4u);
    // Keeps the order of getTiePanels(), so the comparison below fixes both the 71 pixel step and
    // the order from top to bottom.
    std::vector<int> ys;
    for (const StandardMatchPlayTie *panel : results.getTiePanels()) {
        ys.push_back(panel->y());
        EXPECT_EQ(panel->x(), 313);
        EXPECT_FALSE(platform::Children<StandardMatchPlayTie>::okButton(*panel)->isHidden());
    }
    EXPECT_EQ(ys, (std::vector<int> { 0, 71, 142, 213 }));
    // With a single round on show there are no ties to join, so no lines panel is expected.
    EXPECT_TRUE(platform::Children<StandardMatchPlayResults>::mainPanel(results)
                    ->findChildren<StandardMatchplayLinesPanel *>()
                    .isEmpty());
    // The quarter-finals are the first round and no later one is drawn yet, so there is nowhere to
    // step in either direction.
    EXPECT_TRUE(platform::Children<StandardMatchPlayResults>::prevRound(results)->isHidden());
    EXPECT_TRUE(platform::Children<StandardMatchPlayResults>::nextRound(results)->isHidden());
    EXPECT_FALSE(platform::Children<StandardMatchPlayResults>::drawRound(results)->isHidden());

    // A view shows the same without a way to change it.
    StandardMatchPlayResults view(nullptr, DialogMode::View, file);
    // The view opens on the competition already drawn above, so the loop really has panels to
    // check.
    view.setCompetition(c, file);
    EXPECT_TRUE(platform::Children<StandardMatchPlayResults>::drawRound(view)->isHidden());
    for (const StandardMatchPlayTie *panel : view.getTiePanels()) {
        EXPECT_TRUE(platform::Children<StandardMatchPlayTie>::okButton(*panel)->isHidden());
        EXPECT_TRUE(platform::Children<StandardMatchPlayTie>::resetButton(*panel)->isHidden());
    }
}

// Takes each mode through no competition, a competition, and none again. In Amend both draw
// buttons show only in the middle state; in View they stay hidden throughout.
TEST(StandardMatchPlayResults, DrawButtonsWaitForACompetition)
{
    for (const DialogMode mode : { DialogMode::Amend, DialogMode::View }) {
        // Puts the mode into a failure message, as both passes run the same checks.
        SCOPED_TRACE(int(mode));
        StandardMatchPlayResults results(nullptr, mode, nullptr);
        EXPECT_TRUE(platform::Children<StandardMatchPlayResults>::drawRound(results)->isHidden());
        EXPECT_TRUE(platform::Children<StandardMatchPlayResults>::manDrawRound(results)->isHidden());
        auto c = matchplaytest::competition(4);
        results.setCompetition(c, nullptr);
        EXPECT_EQ(platform::Children<StandardMatchPlayResults>::drawRound(results)->isHidden(),
            mode == DialogMode::View);
        EXPECT_EQ(platform::Children<StandardMatchPlayResults>::manDrawRound(results)->isHidden(),
            mode == DialogMode::View);
        // A screen that showed the buttons but did not hide them again would pass everything above
        // and fail here.
        results.setCompetition(nullptr, nullptr);
        EXPECT_TRUE(platform::Children<StandardMatchPlayResults>::drawRound(results)->isHidden());
        EXPECT_TRUE(platform::Children<StandardMatchPlayResults>::manDrawRound(results)->isHidden());
    }
}

// Two competitors make the final the only tie, so it can be won on the model and handed to a bare
// panel. Storing the result moves the winner to side 1, so the player 1 label reads as the winner
// although PLAYER2 won.
TEST(StandardMatchPlayTie, TheWinnerReadsInTheTextColourInBold)
{
    auto c = matchplaytest::competition(2);
    MatchPlayRoundDraw::autoDraw(*c, 0);
    const GolfMatchPlayTiePtr final = c->getTies()->at(0);
    final->setWinner(Tie::PLAYER2, 2, 1);
    StandardMatchPlayTie panel;
    panel.setTie(final, c, nullptr);
    // The number is read after setWinner(), so it is already the winner's.
    EXPECT_EQ(platform::Children<StandardMatchPlayTie>::player1Lab(panel)->text(),
        c->getCompetitors()->items().at(final->getPlayer1No())->getFullName(false));
    EXPECT_EQ(
        platform::Children<StandardMatchPlayTie>::player1Lab(panel)->palette().color(QPalette::WindowText),
        StandardApplicationSkin::LABELFOREGROUNDCOLOR);
    EXPECT_TRUE(platform::Children<StandardMatchPlayTie>::player1Lab(panel)->font().bold());
    EXPECT_TRUE(platform::Children<StandardMatchPlayTie>::player1Lab2(panel)->isHidden())
        << "no shadow blurs the name";
    EXPECT_EQ(
        platform::Children<StandardMatchPlayTie>::player2Lab(panel)->palette().color(QPalette::WindowText),
        StandardApplicationSkin::TIELOSER);
    EXPECT_EQ(platform::Children<StandardMatchPlayTie>::vs2Lab(panel)->text(), QStringLiteral("beat"));

    // Reset, the same panel reads both sides as not yet won.
    c->resetTie(final);
    // The reset was made on the model, behind the panel's back; refresh() makes the panel read its
    // tie again before the colours are compared.
    panel.refresh();
    EXPECT_EQ(
        platform::Children<StandardMatchPlayTie>::player1Lab(panel)->palette().color(QPalette::WindowText),
        StandardApplicationSkin::TIELOSER);
}

// Gives side 2 of a tie competitor 3, then cuts the list to three (positions 0 to 2), so the
// number points past its end. The panel has to read that as a bye instead of looking up a name.
TEST(StandardMatchPlayTie, ASidePastTheCompetitorsReadsByeAndTakesNoResult)
{
    auto c = matchplaytest::competition(4);
    // Four competitors start in round 2, and that number is what applyPairings() takes. Pairing by
    // hand makes sure that the last competitor lands in the second tie.
    ASSERT_EQ(MatchPlayRoundDraw::startManualDraw(*c, 0), 2);
    MatchPlayRoundDraw::applyPairings(*c, 2, { { 0, 1 }, { 2, 3 } });
    const GolfMatchPlayTiePtr last = c->getRound(2).at(1);
    GolfPlayerList &competitors = *c->getCompetitors();
    // getItem() makes item 3 the current one and deleteCurrent() removes it. The delete takes no
    // position, so this call has to come first.
    ASSERT_TRUE(competitors.getItem(3));
    competitors.deleteCurrent();
    StandardMatchPlayTie panel;
    panel.setTie(last, c, nullptr);
    EXPECT_EQ(platform::Children<StandardMatchPlayTie>::player2Lab(panel)->text(), QStringLiteral("Bye"));
    EXPECT_TRUE(platform::Children<StandardMatchPlayTie>::okButton(panel)->isHidden());
    EXPECT_TRUE(platform::Children<StandardMatchPlayTie>::wonBy(panel)->isHidden());
    // The other tie, between competitors 0 and 1, still takes a result, which shows that the
    // hiding is decided tie by tie.
    StandardMatchPlayTie playable;
    playable.setTie(c->getRound(2).at(0), c, nullptr);
    EXPECT_FALSE(platform::Children<StandardMatchPlayTie>::okButton(playable)->isHidden());
}

// Covers the smallest fields. Two competitors need one final, after which no round is left to
// draw; one competitor cannot make a tie, so a box refuses the draw and the competition stays
// undrawn.
TEST(StandardMatchPlayResults, TwoPlayOneFinalAndOneIsRefused)
{
    auto two = matchplaytest::competition(2);
    StandardMatchPlayResults results(nullptr, DialogMode::Amend, nullptr);
    results.setCompetition(two, nullptr);
    platform::Children<StandardMatchPlayResults>::drawRound(results)->click();
    EXPECT_EQ(
        platform::Children<StandardMatchPlayResults>::currRoundLab(results)->text(), QStringLiteral("Final"));
    EXPECT_EQ(results.getTiePanels().size(), 1u);
    EXPECT_TRUE(platform::Children<StandardMatchPlayResults>::drawRound(results)->isHidden());

    auto one = matchplaytest::competition(1);
    StandardMatchPlayResults lone(nullptr, DialogMode::Amend, nullptr);
    lone.setCompetition(one, nullptr);
    const QStringList titles
        = answering([&] { platform::Children<StandardMatchPlayResults>::drawRound(lone)->click(); }, okToAll);
    // Comparing the whole list also shows that exactly one box opened.
    EXPECT_EQ(titles, QStringList { QStringLiteral("Not Enough Competitors") });
    EXPECT_FALSE(one->getCompetitionDrawn());
    EXPECT_TRUE(lone.getTiePanels().empty());
}

// Follows one semi-final through a refused score, a win for side 2, the draw of the final, and a
// reset made after stepping back a round.
TEST(StandardMatchPlayResults, AResultForSideTwoAndItsReset)
{
    auto c = matchplaytest::competition(4);
    StandardMatchPlayResults results(nullptr, DialogMode::Amend, nullptr);
    results.setCompetition(c, nullptr);
    platform::Children<StandardMatchPlayResults>::drawRound(results)->click();
    // Both numbers are kept before any result goes in, because a win for side 2 swaps the sides:
    // afterwards getPlayer1No() gives the winner and getPlayer2No() the loser.
    const GolfMatchPlayTiePtr semi = c->getRound(2).at(0);
    const int loser = semi->getPlayer1No();
    const int winner = semi->getPlayer2No();
    StandardMatchPlayTie *panel = panelOf(results, semi);
    ASSERT_NE(panel, nullptr);

    // An impossible score is refused and changes nothing.
    const QStringList refused = answering([&] { enterResult(*panel, 2, 1, -1); }, okToAll);
    // The score typed was 1 up with -1 to play. The tie has to stay open, as the same panel takes
    // a valid score next.
    EXPECT_EQ(refused, QStringList { QStringLiteral("Invalid Field/Fields") });
    EXPECT_FALSE(semi->getTieComplete());

    enterResult(*panel, 2, 3, 2);
    EXPECT_EQ(semi->getPlayer1No(), winner);
    EXPECT_EQ(semi->getPlayer2No(), loser);
    EXPECT_EQ(platform::Children<StandardMatchPlayTie>::scoreWon(*panel)->text(), QStringLiteral("3 & 2"));
    EXPECT_EQ(platform::Children<StandardMatchPlayTie>::vs2Lab(*panel)->text(), QStringLiteral("beat"));
    EXPECT_FALSE(platform::Children<StandardMatchPlayTie>::resetButton(*panel)->isHidden());

    // The final takes the winner once the semi-finals' round is drawn on.
    platform::Children<StandardMatchPlayResults>::drawRound(results)->click();
    // A reference to the tie itself, so the last two checks read the final as it stands after the
    // reset. The winner may come in on either side, hence both are compared.
    const auto &final = *c->getTies()->at(0);
    EXPECT_TRUE(final.getPlayer1No() == winner || final.getPlayer2No() == winner);
    platform::Children<StandardMatchPlayResults>::prevRound(results)->click();
    // Looked up afresh, since the screen has gone on to the final and back since the first lookup.
    panel = panelOf(results, semi);
    ASSERT_NE(panel, nullptr);
    platform::Children<StandardMatchPlayTie>::resetButton(*panel)->click();
    EXPECT_FALSE(semi->getTieComplete());
    // Undoing the semi-final also has to take its winner out of the final already drawn, or a side
    // with no win would stand there.
    EXPECT_NE(final.getPlayer1No(), winner);
    EXPECT_NE(final.getPlayer2No(), winner);
}

// One competitor and three byes go in, but the list offers only two byes: enough to pair a bye
// with a bye, while a third would be a repeat. The byes come first although the competitor heads
// the slips.
TEST(MatchPlayManualTie, OffersTwoByesAndNeverTheSameEntryTwice)
{
    MatchPlayRoundDraw::Slips remaining {
        { QStringLiteral("Smith, A"), 0, 0, 0 },
        { QStringLiteral("Bye"), Tie::BYE, -1, -1 },
        { QStringLiteral("Bye"), Tie::BYE, -1, -1 },
        { QStringLiteral("Bye"), Tie::BYE, -1, -1 },
    };
    MatchPlayRoundDraw::Slips chosen;
    MatchPlayManualTie dialog(nullptr, QStringLiteral("Match Play Tie"), StandardDialog::Modality::Modal, 100,
        100, remaining, chosen, 1);
    ASSERT_EQ(platform::Children<MatchPlayManualTie>::player1(dialog)->count(), 3);
    EXPECT_EQ(platform::Children<MatchPlayManualTie>::player1(dialog)->itemText(0), QStringLiteral("Bye"));
    EXPECT_EQ(platform::Children<MatchPlayManualTie>::player1(dialog)->itemText(1), QStringLiteral("Bye"));
    EXPECT_EQ(
        platform::Children<MatchPlayManualTie>::player1(dialog)->itemText(2), QStringLiteral("Smith, A"));
    // The dialog opens on its first two entries, so accepting it untouched pairs those. The manual
    // draws below count on this.
    EXPECT_EQ(platform::Children<MatchPlayManualTie>::player1(dialog)->currentIndex(), 0);
    EXPECT_EQ(platform::Children<MatchPlayManualTie>::player2(dialog)->currentIndex(), 1);
    // Pick 1 hits the entry that player 2 starts on; each pass then gives player 2 the entry just
    // given to player 1. Whichever box is changed, the two must end up on different entries.
    for (const int pick : { 1, 2, 0 }) {
        platform::Children<MatchPlayManualTie>::player1(dialog)->setCurrentIndex(pick);
        EXPECT_NE(platform::Children<MatchPlayManualTie>::player1(dialog)->currentIndex(),
            platform::Children<MatchPlayManualTie>::player2(dialog)->currentIndex());
        platform::Children<MatchPlayManualTie>::player2(dialog)->setCurrentIndex(pick);
        EXPECT_NE(platform::Children<MatchPlayManualTie>::player1(dialog)->currentIndex(),
            platform::Children<MatchPlayManualTie>::player2(dialog)->currentIndex());
    }
    // Leaving without adding a tie must put nothing in the caller's list.
    dialog.close();
    EXPECT_TRUE(chosen.empty());
}

// Nine competitors need sixteen places, so the first round is round 4, with eight ties and seven
// byes. The test declines the question once, then draws two rounds by hand, accepting the first
// pair offered each time.
TEST(StandardMatchPlayResults, ManualDraws)
{
    auto c = matchplaytest::competition(9);
    StandardMatchPlayResults results(nullptr, DialogMode::Amend, nullptr);
    results.setCompetition(c, nullptr);

    // "Cancel" at the question: nothing drawn.
    const QStringList asked
        = answering([&] { platform::Children<StandardMatchPlayResults>::manDrawRound(results)->click(); },
            [](QWidget &d) { click(d, QStringLiteral("Cancel")); });
    // Only the question opens: cancelling has to stop the draw before a tie dialog appears or a
    // round is built.
    EXPECT_EQ(asked, QStringList { QStringLiteral("Do you really wish to draw this round") });
    EXPECT_FALSE(c->getCompetitionDrawn());
    EXPECT_EQ(c->getRoundsBuilt(), 0);

    // The first round: seven byes among sixteen entries, never more than two
    // offered, every tie paired from the top.
    QStringList tieTitles;
    answering([&] { platform::Children<StandardMatchPlayResults>::manDrawRound(results)->click(); },
        [&](QWidget &d) {
            // The question and the tie dialogs reach the same handler. The cast tells them apart,
            // so byes are counted only where there is a list to count.
            if (auto *tie = qobject_cast<MatchPlayManualTie *>(&d)) {
                int byes = 0;
                for (int i = 0; i < platform::Children<MatchPlayManualTie>::player1(*tie)->count(); ++i)
                    byes += platform::Children<MatchPlayManualTie>::player1(*tie)->itemText(i)
                            == QStringLiteral("Bye")
                        ? 1
                        : 0;
                EXPECT_LE(byes, 2);
                tieTitles << tie->windowTitle();
            }
            // Comes last because it closes the dialog whose list has just been read; the question
            // box is answered here too.
            okToAll(d);
        });
    // One dialog for each tie, even for the last pair, when no choice is left.
    EXPECT_EQ(tieTitles.size(), 8);
    EXPECT_TRUE(c->getCompetitionDrawn());
    const auto first = c->getRound(4);
    // Byes were paired while two were left: three ties of two byes.
    const auto byeVBye = std::count_if(first.begin(), first.end(),
        [](const auto &t) { return t->getPlayer1No() == Tie::BYE && t->getPlayer2No() == Tie::BYE; });
    // Traced through: the first pair offered is two byes while two remain, so seven byes give
    // three such ties. The seventh meets a competitor and the other eight competitors make four
    // ties: 3 + 1 + 4 = 8.
    EXPECT_EQ(byeVBye, 3);
    // A multiset, because the bye is expected seven times; a plain set would hide one lost or
    // added.
    std::multiset<int> placed;
    for (const auto &tie : first) {
        placed.insert(tie->getPlayer1No());
        placed.insert(tie->getPlayer2No());
    }
    EXPECT_EQ(placed,
        (std::multiset<int> { Tie::BYE, Tie::BYE, Tie::BYE, Tie::BYE, Tie::BYE, Tie::BYE, Tie::BYE, 0, 1, 2,
            3, 4, 5, 6, 7, 8 }));

    // The quarter-finals by hand: three feeders pass a bye on, and each of
    // the eight feeders is placed once.
    EXPECT_EQ(results.getCurrentRound(), 4);
    answering([&] { platform::Children<StandardMatchPlayResults>::manDrawRound(results)->click(); }, okToAll);
    std::multiset<int> feeders;
    for (const auto &tie : c->getRound(3)) {
        feeders.insert(tie->getParent1());
        feeders.insert(tie->getParent2());
    }
    // Round 4 sits at list positions 7 to 14, after the 1 + 2 + 4 = 7 ties of the later rounds. A
    // draw by hand may pair the feeders in any order, so they are compared as a collection.
    EXPECT_EQ(feeders, (std::multiset<int> { 7, 8, 9, 10, 11, 12, 13, 14 }));
    EXPECT_EQ(c->getRoundDrawn(), 3);
}

// Opens three dialogs in turn on the same competition: one is cancelled, one is accepted after the
// draw, and one is used only for its reset.
TEST(MatchPlayCompetitionAmend, EditsACopyUntilAmend)
{
    auto c = matchplaytest::competition(4);
    const GolfFilePtr file = matchplaytest::fileWith(c);
    // Puts a second name in the file for the rename to clash with.
    auto other = std::make_shared<GolfMatchPlayCompetition>();
    other->setName(QStringLiteral("Other"));
    file->getMatchPlayCompetitionList()->add(other);

    {
        MatchPlayCompetitionAmend dialog(
            nullptr, QStringLiteral("Amend Matchplay Knockout Competition"), 0, 0, file, c);
        StandardMatchPlayCompetition *editor = dialog.getEditor();
        retypeField(platform::Children<StandardMatchPlayCompetitionBasic>::compName(
                        *platform::Children<StandardMatchPlayCompetition>::basicCompetition(*editor)),
            QStringLiteral("Other"));
        // Typing does not move the focus, so the handler for leaving the name field is called
        // directly.
        editor->competitionName_focusLost();
        const QStringList titles = answering([&] { dialog.getActionButton()->click(); }, okToAll);
        EXPECT_EQ(titles, QStringList { QStringLiteral("Competition Already Exists") });
        // The refused name leaves the dialog open, so a draw setting can be changed as well before
        // Cancel has to drop both edits.
        platform::Children<StandardDrawCompetition>::onceAtStart(
            *platform::Children<StandardMatchPlayCompetition>::allowTie(*editor))
            ->click();
        dialog.getCancelButton()->click();
    }
    EXPECT_EQ(c->getName(), QStringLiteral("Knockout"));
    EXPECT_EQ(other->getName(), QStringLiteral("Other"));
    EXPECT_EQ(c->getWhenDrawn(), GolfMatchPlayCompetition::ROUNDBYROUND);

    // A drawn competition keeps its competitors and draw settings.
    ASSERT_EQ(c->setTies(), GolfMatchPlayCompetition::DrawOutcome::Drawn);
    // The ties are built above, but the test marks the competition as drawn itself; the dialog
    // opened next then locks the competitors and draw settings.
    c->setCompetitionDrawn(true);
    MatchPlayCompetitionAmend dialog(nullptr, QStringLiteral("Amend"), 0, 0, file, c);
    StandardMatchPlayCompetition *editor = dialog.getEditor();
    EXPECT_TRUE(platform::Children<StandardCompetitors>::amend(
        *platform::Children<StandardMatchPlayCompetition>::competitors(*editor))
                    ->isHidden());
    EXPECT_FALSE(platform::Children<StandardDrawCompetition>::roundByRound(
        *platform::Children<StandardMatchPlayCompetition>::allowTie(*editor))
                     ->isEnabled());
    EXPECT_FALSE(platform::Children<StandardDrawCompetition>::dis(
        *platform::Children<StandardMatchPlayCompetition>::allowTie(*editor))
                     ->isEnabled());
    // Unlike the draw settings, the handicap multiplier stays open after the draw. The choice
    // clicked next has to move it off 1.0 once the change is accepted.
    EXPECT_TRUE(platform::Children<StandardHcapMultSelector>::jRadioButton3(
        *platform::Children<StandardMatchPlayCompetition>::handicap(*editor))
                    ->isEnabled());
    platform::Children<StandardHcapMultSelector>::jRadioButton3(
        *platform::Children<StandardMatchPlayCompetition>::handicap(*editor))
        ->click();
    retypeField(platform::Children<StandardMatchPlayCompetitionBasic>::compName(
                    *platform::Children<StandardMatchPlayCompetition>::basicCompetition(*editor)),
        QStringLiteral("Renamed"));
    dialog.getActionButton()->click();
    EXPECT_EQ(c->getName(), QStringLiteral("Renamed"));
    EXPECT_NE(c->getHcapMultiplier(), 1.0f);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // Reset, confirmed, undraws it at once.
    MatchPlayCompetitionAmend again(nullptr, QStringLiteral("Amend"), 0, 0, file, c);
    // The action button is not pressed in this dialog, so the reset has to reach the competition
    // itself and not just the edited copy. Its question is answered with OK.
    answering([&] { platform::Children<MatchPlayCompetitionAmend>::resetButton(again)->click(); }, okToAll);
    EXPECT_FALSE(c->getCompetitionDrawn());
    EXPECT_FALSE(platform::Children<MatchPlayCompetitionAmend>::resetButton(again)->isEnabled());
}

// The file's competition is given the name that the new dialog starts with, so pressing the add
// button on an untouched form has to clash.
TEST(MatchPlayCompetitionNew, AddsUnderANewNameOnly)
{
    auto c = matchplaytest::competition(2);
    c->setName(QStringLiteral("New Competition"));
    const GolfFilePtr file = matchplaytest::fileWith(c);
    MatchPlayCompetitionNew dialog(nullptr, QStringLiteral("New Matchplay Competition Knockout"), 0, 0, file);
    EXPECT_TRUE(platform::Children<StandardEditablePicture>::getChangePicture(
        *platform::Children<StandardMatchPlayCompetition>::photoPanel(
            *platform::Children<MatchPlayCompetitionNew>::editor(dialog)))
                    ->isEnabled());
    const QStringList titles = answering(
        [&] { platform::Children<MatchPlayCompetitionNew>::addButton(dialog)->click(); }, okToAll);
    EXPECT_EQ(titles, QStringList { QStringLiteral("Competition Already Exists") });
    // The refusal adds nothing and leaves the dialog open, so the same form can go on with another
    // name.
    EXPECT_EQ(file->getMatchPlayCompetitionList()->size(), 1);
    retypeField(platform::Children<StandardMatchPlayCompetitionBasic>::compName(
                    *platform::Children<StandardMatchPlayCompetition>::basicCompetition(
                        *platform::Children<MatchPlayCompetitionNew>::editor(dialog))),
        QStringLiteral("Spring"));
    platform::Children<MatchPlayCompetitionNew>::addButton(dialog)->click();
    ASSERT_EQ(file->getMatchPlayCompetitionList()->size(), 2);
    const auto added = file->getMatchPlayCompetitionList()->getCompetition(QStringLiteral("Spring"));
    EXPECT_EQ(added->getName(), QStringLiteral("Spring"));
    // A new competition has a picture object even when no photo was chosen, so hasPhoto(), not a
    // null test, tells whether there is one.
    ASSERT_TRUE(added->getTrophyPicture());
    EXPECT_FALSE(added->getTrophyPicture()->hasPhoto());
}

// Given no competition, the dialog offers a chooser and starts on the one in the file. It shows
// the competition without letting its picture be changed.
TEST(MatchPlayCompetitionDelete, RemovesTheChosenCompetition)
{
    auto c = matchplaytest::competition(2);
    const GolfFilePtr file = matchplaytest::fileWith(c);
    MatchPlayCompetitionDelete dialog(
        nullptr, QStringLiteral("Delete Matchplay Knockout Competition"), 0, 0, file, nullptr);
    ASSERT_NE(dialog.getChooser(), nullptr);
    EXPECT_EQ(dialog.getCompetition(), c);
    EXPECT_FALSE(platform::Children<StandardEditablePicture>::getChangePicture(
        *platform::Children<StandardMatchPlayCompetition>::photoPanel(*dialog.getEditor()))
                     ->isEnabled());
    dialog.getActionButton()->click();
    EXPECT_EQ(file->getMatchPlayCompetitionList()->size(), 0);

    // Nothing to delete: nothing happens.
    MatchPlayCompetitionDelete empty(nullptr, QStringLiteral("Delete"), 0, 0, file, nullptr);
    // The delete above emptied the list, so this dialog has nothing chosen when its button is
    // pressed.
    empty.getActionButton()->click();
    EXPECT_EQ(file->getMatchPlayCompetitionList()->size(), 0);
}

// Five competitors drawn round by round and played to the final through the
// administration dialog, saved and loaded again.
TEST(MatchPlayCompetitionEnter, AKnockoutPlayedToTheFinalSurvivesASave)
{
    auto c = matchplaytest::competition(5);
    const GolfFilePtr file = matchplaytest::fileWith(c);
    {
        MatchPlayCompetitionEnter dialog(nullptr, 0, 0, file, c);
        StandardMatchPlayResults &results = *platform::Children<MatchPlayCompetitionShow>::results(dialog);
        // Five competitors in eight places leave three byes and need three rounds, from 3 down to
        // the final. Each round is finished before the next is drawn, and the draw button has to
        // be on show each time.
        for (int round = 3; round >= 1; --round) {
            ASSERT_FALSE(platform::Children<StandardMatchPlayResults>::drawRound(results)->isHidden());
            platform::Children<StandardMatchPlayResults>::drawRound(results)->click();
            ASSERT_EQ(results.getCurrentRound(), round);
            for (const auto &tie : c->getRound(round)) {
                // A tie with a bye is complete once drawn and offers no OK button, so it is passed
                // over.
                if (tie->getTieComplete())
                    continue;
                StandardMatchPlayTie *panel = panelOf(results, tie);
                ASSERT_NE(panel, nullptr);
                ASSERT_FALSE(platform::Children<StandardMatchPlayTie>::okButton(*panel)->isHidden());
                // Side and score change with the round, so that a mix-up would show after loading:
                // side 1 wins 4 & 3 in round 3, side 2 wins 3 & 2 in round 2, and side 1 wins the
                // final 2 & 1.
                enterResult(*panel, round % 2 == 0 ? 2 : 1, round + 1, round);
            }
        }
        EXPECT_EQ(platform::Children<StandardMatchPlayCompetitionBasic>::complete(
                      *platform::Children<MatchPlayCompetitionShow>::details(dialog))
                      ->text(),
            QStringLiteral("Yes"));
    }
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("society.glf"));
    ASSERT_TRUE(file->save(path));
    // Loads into a fresh file, so the values compared below come from the disk and not from the
    // objects still in memory.
    auto loaded = std::make_shared<GolfFile>();
    ASSERT_TRUE(loaded->load(path));
    ASSERT_EQ(loaded->getMatchPlayCompetitionList()->size(), 1);
    const GolfMatchPlayCompetitionPtr back = loaded->getMatchPlayCompetitionList()->items().front();
    // Asserted first because the loop reads both lists at the same positions.
    ASSERT_EQ(back->getTies()->size(), c->getTies()->size());
    for (int i = 0; i < c->getTies()->size(); ++i) {
        const Tie &was = *c->getTies()->at(i);
        const Tie &now = *back->getTies()->at(i);
        // Each competition names its own tie, so equal names also show that the tie's numbers
        // still lead to the right competitors.
        EXPECT_EQ(back->getTieName(now), c->getTieName(was));
        EXPECT_EQ(now.getUpBy(), was.getUpBy());
        EXPECT_EQ(now.getHolesToPlay(), was.getHolesToPlay());
        EXPECT_EQ(now.getWinner(), was.getWinner());
    }
    MatchPlayCompetitionView view(nullptr, QStringLiteral("View Match Play Competition"),
        StandardDialog::Modality::Modal, 0, 0, loaded, back);
    EXPECT_EQ(platform::Children<StandardMatchPlayCompetitionBasic>::complete(
                  *platform::Children<MatchPlayCompetitionShow>::details(view))
                  ->text(),
        QStringLiteral("Yes"));
    EXPECT_EQ(platform::Children<StandardMatchPlayCompetitionBasic>::rounds(
                  *platform::Children<MatchPlayCompetitionShow>::details(view))
                  ->text(),
        QStringLiteral("3"));
    EXPECT_TRUE(platform::Children<StandardMatchPlayResults>::drawRound(
        *platform::Children<MatchPlayCompetitionShow>::results(view))
                    ->isHidden());
}

// The turned, scaled draw prints its names as whole words: the PDF's text,
// as the distribution's pdftotext reads it, holds every name unbroken.
TEST(MatchPlayPrintOut, ThePrintedDrawsNamesAreWholeWords)
{
    const char *const names[][2] = { { "Thomas", "Brennan" }, { "Margaret", "Holloway" },
        { "David", "Pritchard" }, { "Eleanor", "Whitfield" }, { "Rajesh", "Patel" }, { "Graham", "Dunmore" },
        { "Renée", "Lefèvre" } };
    // Starts without the generated competitors. The named ones have to be set before fileWith(),
    // which adds the competition's competitors to the file's players.
    auto c = matchplaytest::competition(0);
    GolfPlayerList players;
    for (const auto &name : names) {
        auto player = std::make_shared<GolfPlayer>();
        player->setFirstName(QString::fromUtf8(name[0]));
        player->setSurname(QString::fromUtf8(name[1]));
        players.add(player);
    }
    c->setCompetitors(players);
    const GolfFilePtr file = matchplaytest::fileWith(c);
    MatchPlayRoundDraw::autoDraw(*c, 0);
    const auto job = MatchPlayPrintOut::getPrintOut(c, file);
    ASSERT_TRUE(job->isLandscape());

    const QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("draw.pdf"));
    ASSERT_TRUE(job->printToPdf(pdf).ok());
    QProcess pdftotext;
    // The last "-" sends the text to standard output, and UTF-8 matches the decoding below, which
    // the accented name needs. The wait of up to 30 seconds also fails if the tool cannot start.
    pdftotext.start(QStringLiteral("pdftotext"),
        { QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-") });
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const auto &name : names) {
        // First name, one space, surname: a name broken into pieces in the PDF would not be found
        // in this form.
        const QString whole = QString::fromUtf8(name[0]) + QLatin1Char(' ') + QString::fromUtf8(name[1]);
        EXPECT_TRUE(text.contains(whole)) << whole.toStdString() << " in\n" << text.toStdString();
    }
}

// Paper shows no tool tip: a long name prints whole in a face that still
// reads, the competition's name wrapped in its box where it needs to be.
TEST(MatchPlayPrintOut, LongNamesPrintWholeInAFaceThatReads)
{
    auto c = matchplaytest::competition(0);
    c->setName(QStringLiteral("Ladies' Matchplay Trophy 2021 Spring Meeting"));
    GolfPlayerList players;
    for (const char *surname : { "Wolstenholme-Hughes", "Featherstonehaugh", "Oppenheimer-Lloyd", "Bell" }) {
        auto player = std::make_shared<GolfPlayer>();
        player->setFirstName(QStringLiteral("Maximilian-Alexander"));
        player->setSurname(QString::fromLatin1(surname));
        players.add(player);
    }
    c->setCompetitors(players);
    const GolfFilePtr file = matchplaytest::fileWith(c);
    MatchPlayRoundDraw::autoDraw(*c, 0);
    const auto job = MatchPlayPrintOut::getPrintOut(c, file);
    ASSERT_EQ(job->pageCount(), 1);
    // Held to the end of the test, since the panels and labels found below belong to this frame.
    const auto frame = job->getPage(0);
    // Drawn as on paper: the fields take their printed face.
    PageRenderer::record(frame.get());
    const auto ties = frame->findChildren<StandardMatchPlayTie *>();
    ASSERT_FALSE(ties.empty());
    int named = 0;
    for (const StandardMatchPlayTie *tie : ties) {
        for (QLabel *label :
            { static_cast<QLabel *>(platform::Children<StandardMatchPlayTie>::player1Lab(*tie)),
                static_cast<QLabel *>(platform::Children<StandardMatchPlayTie>::player2Lab(*tie)) }) {
            // Skips a side without a competitor, such as one in the final before the semi-finals
            // are played; the shared first name marks the labels that count.
            if (!label->text().startsWith(QStringLiteral("Maximilian")))
                continue;
            ++named;
            // U+2026 is the ellipsis that stands for cut text. The name has to be whole, and also
            // fit 150 pixels in a face of at least 7.
            EXPECT_FALSE(label->text().contains(QChar(0x2026))) << label->text().toStdString();
            EXPECT_GE(label->font().pixelSize(), 7);
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), 150);
        }
    }
    // Four competitors each appear in a semi-final, so a lower count would mean that the checks
    // above passed over some names.
    EXPECT_GE(named, 4);
    const auto basics = frame->findChildren<StandardMatchPlayCompetitionBasic *>();
    ASSERT_EQ(basics.size(), 1u);
    const StandardTextField &name
        = *platform::Children<StandardMatchPlayCompetitionBasic>::compName(*basics.front());
    EXPECT_GE(name.font().pixelSize(), PageRenderer::SmallestFacePixels);
    // Joined with nothing between them, the lines have to give back the exact name, so the wrap
    // may not drop even the space at the break.
    const QStringList lines = PageRenderer::printedLines(name);
    EXPECT_EQ(lines.join(QString()), c->getName());
    EXPECT_EQ(lines.size(), 2);
}

TEST(MatchPlayPrintOut, APrintedDraw)
{
    auto c = matchplaytest::competition(5);
    const GolfFilePtr file = matchplaytest::fileWith(c);
    MatchPlayRoundDraw::autoDraw(*c, 0);
    const auto job = MatchPlayPrintOut::getPrintOut(c, file);
    ASSERT_EQ(job->pageCount(), 1);
    EXPECT_TRUE(job->isLandscape());
    // Asks for rounds 3 to 1 with ties 0 to 3 of the first, which is the whole draw for five
    // competitors: 4 + 2 + 1 = 7 ties.
    const auto page = MatchPlayPrintOut::getPrint(c, file, 3, 1, 0, 3, QStringList(), QStringList());
    // All the turned page's content area holds.
    EXPECT_EQ(page->size(), QSize(1419, 983));
    // Seven ties in three rounds, four pairs joined.
    EXPECT_EQ(page->findChildren<StandardMatchPlayTie *>().size(), 7);
    QStringList titles;
    // findChildren() returns every label on the page, so the round titles are picked out by their
    // width of 227 pixels. If that width changes, the list comes out empty and the comparison
    // fails.
    for (const QLabel *label : page->findChildren<QLabel *>()) {
        if (label->width() == 227)
            titles << label->text();
    }
    EXPECT_EQ(titles,
        (QStringList {
            QStringLiteral("Quarter-Finals"), QStringLiteral("Semi-Finals"), QStringLiteral("Final") }));

    const QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("draw.pdf"));
    job->printToPdf(pdf);
    EXPECT_GT(QFileInfo(pdf).size(), 0);

    // Undrawn: the details alone; 33 drawn at the start take three pages.
    auto big = matchplaytest::competition(33, true);
    // One more than 32 competitors needs 64 places and six rounds. The draw has not been made
    // here, so the page count already allows for it while a print of round 6 holds no ties.
    EXPECT_EQ(MatchPlayPrintOut::getPrintOut(big, nullptr)->pageCount(), 3);
    EXPECT_TRUE(MatchPlayPrintOut::getPrint(big, nullptr, 6, 6, 0, 15, {}, {})
                    ->findChildren<StandardMatchPlayTie *>()
                    .isEmpty());
}
