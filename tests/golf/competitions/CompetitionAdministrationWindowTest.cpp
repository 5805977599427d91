// A competition run from the main window's tree through the real widgets:
// every card typed in, both rounds completed, the play-off answered, then
// the file saved and read back.

#include "CardsTestSupport.h"
#include "CompetitionFixtures.h"
#include "WindowTestSupport.h"
#include "golf/competitions/AmendPlayoffResult.h"
#include "golf/competitions/CompetitionCurrentStanding.h"
#include "golf/competitions/CompetitionScoreCardNew.h"
#include "golf/competitions/StandardStrokeplayCompetitionStandings.h"
#include "golf/model/GolfCardHoles.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/model/GolfCourseList.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/screens/courses/StandardCardNumberTextfield.h"
#include "golf/screens/players/StandardPlayerListBox.h"
#include "golf/screens/players/StandardPlayerListBoxPanel.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/tree/StandardTree.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/window/MenuEntry.h"
#include "tests/golf/competitions/AmendPlayoffResultChildren.h"
#include "tests/golf/competitions/CompetitionCurrentStandingChildren.h"
#include "tests/golf/competitions/CompetitionScoreCardNewChildren.h"
#include "tests/golf/competitions/StandardStrokeplayCompetitionStandingsChildren.h"
#include "tests/golf/screens/cards/StandardCardChildren.h"
#include "tests/golf/window/MainAppWindowChildren.h"

#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

using namespace golf;

namespace adminwindowtest {

// Ash and Birch (handicap 18) in a two-round "Spring Cup" whose cards count
// for handicap after each round and whose tie for first is played off.
QString writeSociety(const QString &path)
{
    GolfFile file;
    const auto tees = golf::fixtures::parFours();
    // The competition is saved together with the course and the tee card it is played on, so both
    // are entered in the file's own lists.
    file.getCourseList()->add(tees->getCourse());
    file.getCourseCardList()->add(tees);
    const GolfCompetitionPtr cup = fixtures::competition(GolfCompetition::STROKE_PLAY, { .rounds = 2 });
    cup->setHandicapApplied(GolfCompetition::HCAP_APP_AFTER_ROUND);
    cup->setTieFirstPlaceResolution(GolfCompetition::TIE_PLAY_OFF);
    for (const char *name : { "Ash", "Birch" }) {
        const GolfPlayerPtr p = fixtures::addPlayer(*cup, name);
        p->set3CardRule(false);
        // Both start at 18, which gives the last check of the long test a figure that round 1 has
        // to bring down.
        p->setInitialHandicap(18.0f);
        file.getPlayerList()->add(p);
    }
    file.getCompetitionList()->add(cup);
    const golf::GolfFileOutcome saved = file.save(path);
    // An assertion that returns early cannot be used in a function that returns a value, so a
    // failed save is only recorded and the path is still handed back.
    EXPECT_TRUE(saved) << saved.detail().toStdString();
    return path;
}

// Types the strokes of every hole into the panel's cells.
void typeScores(StandardCard &panel, int strokes)
{
    for (int h = 1; h <= 18; ++h) {
        // Holes count from 1 and cells from 0, so hole 18 is the cell at index 17.
        StandardCardNumberTextfield *cell = children(panel).Score[std::size_t(h - 1)];
        // Selecting the old text makes the typed digits replace it instead of being added to it.
        cell->selectAll();
        QTest::keyClicks(cell, QString::number(strokes));
        // The test hands each cell and its hole to the panel itself, so it does not depend on
        // moving the focus out of the cell.
        panel.setScore(cell, h);
    }
}

// Searches depth first and returns the first competition found, or null. One is enough here, since
// the file written above holds a single competition.
const StandardTreeNode *competitionNode(const StandardTreeNode &node)
{
    if (node.getUserObject().is<GolfCompetition>())
        return &node;
    for (int i = 0; i < node.getChildCount(); ++i) {
        if (const StandardTreeNode *found = competitionNode(*node.getChildAt(i)))
            return found;
    }
    return nullptr;
}

// What a card holds, for comparing before the save and after the load.
QString cardText(const GolfCard &card)
{
    // The text reads name, round, handicap and then 18 strokes, such as "round 1 handicap 18: 4 4
    // 4". The card must have a player, as it is used without a check.
    QStringList strokes;
    for (int h = 1; h <= 18; ++h)
        strokes << QString::number(card.getHoles()->getHoleScore(h));
    return card.getPlayer()->getFullName(true) + QStringLiteral(" round ") + QString::number(card.getRound())
        + QStringLiteral(" handicap ") + QString::number(card.getHandicap()) + QStringLiteral(": ")
        + strokes.join(QLatin1Char(' '));
}

} // namespace adminwindowtest

// Nested dialogs are answered from inside one another: the administration dialog stays open while
// score cards and the play-off question come and go above it.
TEST(CompetitionAdministrationWindow, ACompetitionRunFromTheTreeIsKeptThroughSaveAndLoad)
{
    // Declared before the window, so it is destroyed after it and outlasts everything the window
    // does with the file.
    const windowtest::Installation install;
    const QString path = adminwindowtest::writeSociety(install.path(QStringLiteral("Spring Cup.glf")));
    windowtest::ScriptedWindow window;
    window.paths = { path };
    platform::Children<golf::MainAppWindow>::action(window, MenuEntry::fileOpen)->trigger();
    ASSERT_NE(window.getCurrentFile(), nullptr);
    // A file just opened counts as unchanged, so the change seen later comes from running the
    // competition.
    ASSERT_FALSE(window.getCurrentFile()->hasChanged());
    StandardTree *tree = platform::Children<MainAppWindow>::getMainTree(window);
    const StandardTreeNode *node = adminwindowtest::competitionNode(*tree->getTreeModel()->getRoot());
    ASSERT_NE(node, nullptr);
    const QModelIndex index = tree->getTreeModel()->indexOf(node);
    // The row must be in view before its rectangle can give a point for the pop-up.
    tree->scrollTo(index);
    const std::unique_ptr<QMenu> popup = window.popupMenuAt(tree->visualRect(index).center());
    ASSERT_NE(popup, nullptr);
    // The entry is found by its text and not its position, so other entries may be added to the
    // menu. It stays null if the text is missing.
    QAction *administer = nullptr;
    for (QAction *action : popup->actions()) {
        if (action->text() == QStringLiteral("Administer Stroke Play Competition"))
            administer = action;
    }
    ASSERT_NE(administer, nullptr);

    QStringList cardTitles;
    QStringList questions;
    QStringList entered;
    const QStringList titles = windowtest::answeringDialogs([&] { administer->trigger(); },
        [&](QWidget &dialog) {
            auto *admin = qobject_cast<CompetitionCurrentStanding *>(&dialog);
            ASSERT_NE(admin, nullptr);
            StandardStrokeplayCompetitionStandings &panel
                = *platform::Children<CompetitionCurrentStanding>::standings(*admin);
            // Ash, Birch, then round 2 the same: the chooser offers them in turn.
            for (int i = 0; i < 4; ++i) {
                // Two players and two rounds make four cards. Each pass opens one card dialog and
                // adds its title, so a missing or extra dialog shows up in the list checked at the
                // end.
                cardTitles << windowtest::answeringDialogs(
                    [&] {
                        QTest::mouseClick(
                            platform::Children<StandardStrokeplayCompetitionStandings>::add(panel),
                            Qt::LeftButton);
                    },
                    [&](QWidget &cardDialog) {
                        auto *add = qobject_cast<CompetitionScoreCardNew *>(&cardDialog);
                        ASSERT_NE(add, nullptr);
                        // The player and the round are left as the dialog offers them; only the
                        // strokes are typed, a four on each hole.
                        adminwindowtest::typeScores(
                            *platform::Children<CompetitionScoreCardNew>::cardPanel(*add), 4);
                        QTest::mouseClick(
                            platform::Children<CompetitionScoreCardNew>::addButton(*add), Qt::LeftButton);
                    });
            }
            // With all four cards entered no one is left to add, which also shows that no player
            // was offered twice in a round.
            EXPECT_FALSE(platform::Children<StandardStrokeplayCompetitionStandings>::add(panel)->isEnabled());
            QTest::mouseClick(
                platform::Children<StandardStrokeplayCompetitionStandings>::completeRound(panel),
                Qt::LeftButton);
            // The first click completed round 1 and this one completes round 2.
            QTest::mouseClick(
                platform::Children<StandardStrokeplayCompetitionStandings>::completeRound(panel),
                Qt::LeftButton);
            EXPECT_FALSE(platform::Children<StandardStrokeplayCompetitionStandings>::completeRound(panel)
                             ->isEnabled());
            questions = windowtest::answeringDialogs(
                [&] {
                    QTest::mouseClick(
                        platform::Children<StandardStrokeplayCompetitionStandings>::completeCompetition(
                            panel),
                        Qt::LeftButton);
                },
                [&](QWidget &asked) {
                    auto *question = qobject_cast<AmendPlayoffResult *>(&asked);
                    ASSERT_NE(question, nullptr);
                    StandardPlayerListBox *names
                        = platform::Children<AmendPlayoffResult>::playerList(*question)->getNameBox();
                    // Birch is the second name, so the stored winner shows that the choice was
                    // used and not a default.
                    names->setCurrentIndex(names->findText(QStringLiteral("Birch, Ann")));
                    QTest::mouseClick(
                        platform::Children<AmendPlayoffResult>::okButton(*question), Qt::LeftButton);
                });
            // The cards are read after completion, so their text holds the final handicaps, and
            // before the dialog and its panel go away.
            for (const GolfCardPtr &card : panel.getCompetition()->getCompCardsList()->items())
                entered << adminwindowtest::cardText(*card);
            // Completing the competition leaves the dialog open. It has to be closed here before
            // the menu action that opened it can finish.
            dialog.close();
        });
    EXPECT_EQ(titles, QStringList { QStringLiteral("Administer Competition") });
    EXPECT_EQ(cardTitles, QStringList(4, QStringLiteral("Add Competition Card")));
    // Level in both rounds: the play-off decides.
    EXPECT_EQ(questions, QStringList { QStringLiteral("First Place Playoff") });
    EXPECT_TRUE(window.getCurrentFile()->hasChanged());
    // Stops the test if a card is missing, since a later check reads the third card.
    ASSERT_EQ(entered.size(), 4);

    platform::Children<golf::MainAppWindow>::action(window, MenuEntry::fileSave)->trigger();
    EXPECT_FALSE(window.getCurrentFile()->hasChanged());

    // Loading into a separate file object means the values below come from the saved file and not
    // from what the window still holds.
    GolfFile loaded;
    const golf::GolfFileOutcome opened = loaded.load(path);
    ASSERT_TRUE(opened) << opened.detail().toStdString();
    ASSERT_EQ(loaded.getCompetitionList()->size(), 1);
    const GolfCompetitionPtr cup = loaded.getCompetitionList()->get(0);
    EXPECT_TRUE(cup->isClosed());
    EXPECT_EQ(cup->getCompleteRounds(), 2);
    ASSERT_NE(cup->getWinnerPlayoff(), nullptr);
    // The loaded player is a new object, so the winner is compared by surname and not by pointer.
    EXPECT_EQ(cup->getWinnerPlayoff()->getWinner()->getSurname(), QStringLiteral("Birch"));
    QStringList kept;
    for (const GolfCardPtr &card : cup->getCompCardsList()->items())
        kept << adminwindowtest::cardText(*card);
    // Compares the order of the cards as well as their contents.
    EXPECT_EQ(kept, entered);
    for (const GolfPlayerPtr &player : loaded.getPlayerList()->items())
        EXPECT_EQ(cardstest::cardWithoutEngineHandicap(loaded, player), QString());
    // Round 1 counted for handicap before round 2 was played.
    EXPECT_LT(cup->getCompCardsList()->get(2)->getHandicap(), 18);
}

// Reaches the same dialog through the menu, where no competition is named and the chooser has to
// pick one.
TEST(CompetitionAdministrationWindow, TheMenuCommandOpensTheChooserOnTheFilesFirstCompetition)
{
    const windowtest::Installation install;
    windowtest::ScriptedWindow window;
    // The path is set before the open command is triggered, so the window can use it in place of a
    // user's choice.
    window.paths = { adminwindowtest::writeSociety(install.path(QStringLiteral("Spring Cup.glf"))) };
    platform::Children<golf::MainAppWindow>::action(window, MenuEntry::fileOpen)->trigger();
    ASSERT_NE(window.getCurrentFile(), nullptr);
    QString shown;
    const QStringList titles = windowtest::answeringDialogs(
        [&] {
            platform::Children<golf::MainAppWindow>::action(window, MenuEntry::competitionStrokeAdmin)
                ->trigger();
        },
        [&](QWidget &dialog) {
            auto *admin = qobject_cast<CompetitionCurrentStanding *>(&dialog);
            ASSERT_NE(admin, nullptr);
            EXPECT_NE(
                platform::Children<golf::CompetitionCurrentStanding>::getCompetitionSelectionPanel(*admin),
                nullptr);
            // If no competition is shown, `shown` stays empty and the comparison after the dialog
            // fails, instead of the test crashing here.
            if (platform::Children<CompetitionCurrentStanding>::standings(*admin)->getCompetition())
                shown = platform::Children<CompetitionCurrentStanding>::standings(*admin)
                            ->getCompetition()
                            ->getName();
            dialog.close();
        });
    EXPECT_EQ(titles, QStringList { QStringLiteral("Administer Competition") });
    EXPECT_EQ(shown, QStringLiteral("Spring Cup"));
    // Nothing was edited here, so the test expects the file to be marked as changed by opening and
    // closing the dialog alone.
    EXPECT_TRUE(window.getCurrentFile()->hasChanged());
}
