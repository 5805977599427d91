// The stroke-play competition dialogs over a society the reference classes
// wrote: what "Cancel" leaves, what "Amend", "Add" and "Delete" commit.

#include "CardsTestSupport.h"
#include "CompetitionDialogSupport.h"
#include "golf/competitions/AmendLeagueScoringSystem.h"
#include "golf/competitions/CompetitionAmend.h"
#include "golf/competitions/CompetitionCardAmend.h"
#include "golf/competitions/CompetitionCardNew.h"
#include "golf/competitions/CompetitionDelete.h"
#include "golf/competitions/CompetitionNew.h"
#include "golf/competitions/PlayerListAmend.h"
#include "golf/competitions/StandardCompetition.h"
#include "golf/competitions/StandardCompetitionBasic.h"
#include "golf/competitions/StandardCompetitionListBox.h"
#include "golf/competitions/StandardCompetitionListBoxPanel.h"
#include "golf/competitions/StandardCompetitionSponsor.h"
#include "golf/competitions/StandardCompetitionType.h"
#include "golf/competitions/StandardCompetitors.h"
#include "golf/competitions/StandardLeagueScoringSystem.h"
#include "golf/competitions/StandardRounds.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfCourseCardList.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/ui/pictures/StandardEditablePicture.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardList.h"
#include "golf/ui/widgets/StandardRadioButton.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTabbedPane.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "tests/golf/competitions/AmendLeagueScoringSystemChildren.h"
#include "tests/golf/competitions/CompetitionCardAmendChildren.h"
#include "tests/golf/competitions/CompetitionCardNewChildren.h"
#include "tests/golf/competitions/CompetitionNewChildren.h"
#include "tests/golf/competitions/PlayerListAmendChildren.h"
#include "tests/golf/competitions/StandardCompetitionBasicChildren.h"
#include "tests/golf/competitions/StandardCompetitionChildren.h"
#include "tests/golf/competitions/StandardCompetitionSponsorChildren.h"
#include "tests/golf/competitions/StandardCompetitionTypeChildren.h"
#include "tests/golf/competitions/StandardCompetitorsChildren.h"
#include "tests/golf/competitions/StandardLeagueScoringSystemChildren.h"
#include "tests/golf/competitions/StandardRoundsChildren.h"
#include "tests/golf/screens/cards/StandardCardChildren.h"
#include "tests/golf/ui/pictures/StandardEditablePictureChildren.h"
#include "tests/golf/ui/widgets/UserInput.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

using namespace golf;
using userinput::clickRadio;
using userinput::typeAndLeave;

namespace editortest {

// One day in milliseconds, the unit of the card dates: 24 * 60 * 60 * 1000 = 86,400,000. Half a
// day is thus 43,200,000.
constexpr qint64 day = 86'400'000;
// The checks count on this competition having three rounds and two competitors in the written
// society.
const QString chosenName = QStringLiteral("Competition 2");

// Finds the tab by its title, so the order of the tabs does not matter. A title that matches none
// leaves the current tab in place and reports nothing.
void showTab(StandardCompetition &editor, const QString &title)
{
    for (int i = 0; i < platform::Children<StandardCompetition>::tabbedPane(editor)->count(); ++i) {
        if (platform::Children<StandardCompetition>::tabbedPane(editor)->tabText(i) == title)
            platform::Children<StandardCompetition>::tabbedPane(editor)->setCurrentIndex(i);
    }
}

// What an edit changed, for the checks after "Amend".
struct Expected
{
    // Also the key by which `expectAmended` looks up the stored competition, so an edit that
    // renames must set it.
    QString name = chosenName;
    // Null unless an edit removes someone. The check against it then asks that each card has a
    // player at all.
    GolfPlayerPtr removed;
    // The date identifies a deleted round, because its number passes to the round that moves up.
    std::optional<qint64> deletedRoundDate;
    // Starts at the three rounds of the chosen competition. Edits that add or delete adjust it, so
    // the combined run goes from 3 to 4 and back to 3.
    int rounds = 3;
    // Complete rounds now after a new one: the amend names them.
    bool completeAgain = false;
};

// One step on an open editor. It works on the edited competition, checks what must show at once,
// and notes in `Expected` what should be found after the amend. The same steps serve the cancel
// test, where nothing of them may remain.
struct Edit
{
    const char *what;
    std::function<void(StandardCompetition &, GolfFile &, Expected &)> apply;
};

// Reads the list from the edited competition on each call, so a check after a dialog sees the
// current order.
const GolfCardList &roundsOf(StandardCompetition &editor)
{
    return *editor.getEditedCompetition()->getCompRoundList();
}

// Runs `answer` on the dialog that `opener` brings up and expects exactly one. A further message
// would make the count 2 and print all the titles. The league scoring dialog goes through here as
// well.
void answerRoundDialog(StandardButton *opener, const std::function<void(QWidget &)> &answer)
{
    const QStringList titles = competitionstest::answering([&] { opener->click(); }, answer);
    EXPECT_EQ(titles.size(), 1) << qPrintable(titles.join(QStringLiteral(", ")));
}

// The order matters when all edits run in one dialog, as each works on what the one before left.
// With rounds A, B, C a new N gives N, A, B, C; re-dating the first gives A, N, B, C; the course
// card change and the deletion then both hit N at index 1, which leaves A, B, C. A new edit must
// fit into this chain as well as run alone.
const std::vector<Edit> &edits()
{
    static const std::vector<Edit> all {
        { "rename",
            [](StandardCompetition &e, GolfFile &, Expected &x) {
                showTab(e, QStringLiteral("Basic Details"));
                typeAndLeave(platform::Children<StandardCompetitionBasic>::compName(
                                 *platform::Children<StandardCompetition>::basicCompetition(e)),
                    QStringLiteral("Autumn Cup"));
                x.name = QStringLiteral("Autumn Cup");
            } },
        { "a round added before the others",
            [](StandardCompetition &e, GolfFile &, Expected &x) {
                showTab(e, QStringLiteral("Rounds"));
                // Five days before the current first round, so the new one must sort to the front.
                // It is worked out before the dialog opens, while the list still has its old
                // order.
                const qint64 early = roundsOf(e).items().front()->getDateTime() - 5 * day;
                answerRoundDialog(platform::Children<StandardRounds>::add(
                                      *platform::Children<StandardCompetition>::competitionCards(e)),
                    [&](QWidget &d) {
                        // The cast to a reference throws `std::bad_cast` if some other dialog
                        // opens, so a wrong dialog cannot be answered by mistake.
                        auto &dialog = dynamic_cast<CompetitionCardNew &>(d);
                        // The date is set on the dialog's card directly, without going through its
                        // date widgets; the add button then commits it.
                        platform::Children<CompetitionCardNew>::cardPanel(dialog)->getCard()->setDateTime(
                            early);
                        platform::Children<CompetitionCardNew>::addButton(dialog)->click();
                    });
                EXPECT_EQ(roundsOf(e).items().front()->getDateTime(), early);
                // Rounds are numbered by date, so the newcomer takes number 1 from the round that
                // had it.
                EXPECT_EQ(roundsOf(e).items().front()->getRound(), 1);
                // The list box has to follow the edited competition at once. `x.rounds` is raised
                // only after this check, hence the + 1.
                EXPECT_EQ(platform::Children<StandardRounds>::roundsListBox(
                              *platform::Children<StandardCompetition>::competitionCards(e))
                              ->count(),
                    x.rounds + 1);
                ++x.rounds;
                // The new first round is not complete, so rounds that were complete now follow an
                // open one. With none complete before, there is nothing to name.
                x.completeAgain = e.getEditedCompetition()->getCompleteRounds() > 0;
            } },
        { "a round re-dated past another",
            [](StandardCompetition &e, GolfFile &, Expected &) {
                showTab(e, QStringLiteral("Rounds"));
                // Half a day on: the society's rounds are a day apart.
                const qint64 late = roundsOf(e).items().at(1)->getDateTime() + day / 2;
                // Held as a pointer so that the same round can be recognised after it has moved.
                const GolfCardPtr first = roundsOf(e).items().front();
                // The amend button works on the selected row, so the row is set before the dialog
                // opens.
                platform::Children<StandardRounds>::roundsListBox(
                    *platform::Children<StandardCompetition>::competitionCards(e))
                    ->setCurrentRow(0);
                answerRoundDialog(platform::Children<StandardRounds>::amend(
                                      *platform::Children<StandardCompetition>::competitionCards(e)),
                    [&](QWidget &d) {
                        auto &dialog = dynamic_cast<CompetitionCardAmend &>(d);
                        platform::Children<CompetitionCardAmend>::cardPanel(dialog)->getCard()->setDateTime(
                            late);
                        platform::Children<CompetitionCardAmend>::amendButton(dialog)->click();
                    });
                // The very same object must have moved to index 1 and taken number 2; a
                // replacement with equal values would fail.
                EXPECT_EQ(roundsOf(e).items().at(1), first);
                EXPECT_EQ(first->getRound(), 2);
            } },
        { "a round's course card changed",
            [](StandardCompetition &e, GolfFile &f, Expected &) {
                showTab(e, QStringLiteral("Rounds"));
                // Kept across the dialog, since the check at the end expects the change on this
                // object and not on a new one.
                const GolfCardPtr round = roundsOf(e).items().at(1);
                const auto &cards = f.getCourseCardList()->items();
                // Looks for a card under another name, because the name is what tells the two
                // apart afterwards. The society must therefore hold at least two names among its
                // course cards.
                const auto other = std::find_if(cards.begin(), cards.end(), [&](const GolfCourseCardPtr &c) {
                    return c->getName() != round->getCourseCard()->getName();
                });
                // A fatal check leaves only this lambda, not the test that runs it. It keeps the
                // end iterator from being dereferenced below.
                ASSERT_NE(other, cards.end());
                platform::Children<StandardRounds>::roundsListBox(
                    *platform::Children<StandardCompetition>::competitionCards(e))
                    ->setCurrentRow(1);
                answerRoundDialog(platform::Children<StandardRounds>::amend(
                                      *platform::Children<StandardCompetition>::competitionCards(e)),
                    [&](QWidget &d) {
                        auto &dialog = dynamic_cast<CompetitionCardAmend &>(d);
                        // The first star goes through the iterator and the second through the
                        // pointer it holds.
                        platform::Children<CompetitionCardAmend>::cardPanel(dialog)->setCourseCard(**other);
                        platform::Children<CompetitionCardAmend>::amendButton(dialog)->click();
                    });
                EXPECT_EQ(round->getCourseCard()->getName(), (*other)->getName());
            } },
        { "a round deleted",
            [](StandardCompetition &e, GolfFile &, Expected &x) {
                showTab(e, QStringLiteral("Rounds"));
                // Read before the deletion, after which index 1 belongs to the next round.
                x.deletedRoundDate = roundsOf(e).items().at(1)->getDateTime();
                platform::Children<StandardRounds>::roundsListBox(
                    *platform::Children<StandardCompetition>::competitionCards(e))
                    ->setCurrentRow(1);
                // A round holding cards asks first; "OK" deletes it.
                const int cards = e.getEditedCompetition()->getCardCount(roundsOf(e).items().at(1));
                const QStringList asked = competitionstest::answering(
                    [&] {
                        platform::Children<StandardRounds>::deleteButton(
                            *platform::Children<StandardCompetition>::competitionCards(e))
                            ->click();
                    },
                    [](QWidget &box) { competitionstest::clickButton(box, QStringLiteral("OK")); });
                // A round without cards must go without any question, so the list of titles is
                // then empty.
                EXPECT_EQ(asked,
                    cards > 0 ? QStringList { QStringLiteral("Round Has Score Cards") } : QStringList {});
                --x.rounds;
                // Fatal, so that the access to index 1 below happens only with the expected number
                // of rounds.
                ASSERT_EQ(roundsOf(e).size(), x.rounds);
                EXPECT_EQ(roundsOf(e).items().at(1)->getRound(), 2) << "the next round moves up at once";
            } },
        { "a competitor with cards removed",
            [](StandardCompetition &e, GolfFile &, Expected &x) {
                showTab(e, QStringLiteral("Competitors"));
                // Holding the pointer keeps the player comparable after he has left the list of
                // competitors.
                x.removed = e.getEditedCompetition()->getCompPlayerList()->items().front();
                // His cards go: asked after the chooser, "OK" takes him off.
                const QStringList asked = competitionstest::answering(
                    [&] {
                        platform::Children<StandardCompetitors>::amend(
                            *platform::Children<StandardCompetition>::competitors(e))
                            ->click();
                    },
                    [](QWidget &d) {
                        // The same answer function gets two dialogs in turn, first the chooser and
                        // then the question about the score cards. The cast gives null for the
                        // second, which is answered with "OK".
                        auto *chooser = qobject_cast<PlayerListAmend *>(&d);
                        if (!chooser) {
                            competitionstest::clickButton(d, QStringLiteral("OK"));
                            return;
                        }
                        // The selected list must have a current row before the remove button is
                        // pressed; row 0 is the competitor noted in `removed`.
                        platform::Children<PlayerListAmend>::selectedList(*chooser)->setCurrentRow(0);
                        platform::Children<PlayerListAmend>::removeButton(*chooser)->click();
                        // Closing the chooser through `reject` does not undo the removal: the
                        // checks below still expect the question and one competitor fewer.
                        chooser->reject();
                    });
                // Fatal, as the next line reads the second title. The first belongs to the
                // chooser.
                ASSERT_EQ(asked.size(), 2);
                EXPECT_EQ(asked[1], QStringLiteral("Competitors Have Score Cards"));
                // Two competitors less the removed one.
                EXPECT_EQ(e.getEditedCompetition()->getCompPlayerList()->size(), 1);
            } },
        { "a league row added",
            [](StandardCompetition &e, GolfFile &, Expected &) {
                showTab(e, QStringLiteral("Type"));
                clickRadio(platform::Children<StandardCompetitionType>::jRadioButton3(
                    *platform::Children<StandardCompetition>::compType(e)));
                answerRoundDialog(platform::Children<StandardCompetitionType>::amendScoring(
                                      *platform::Children<StandardCompetition>::compType(e)),
                    [](QWidget &d) {
                        // The panel with the fields is a child of this dialog, so the dialog's
                        // type is settled first and the panel taken from it.
                        auto &league = dynamic_cast<AmendLeagueScoringSystem &>(d);
                        StandardLeagueScoringSystem &panel
                            = *platform::Children<AmendLeagueScoringSystem>::panel(league);
                        clickRadio(platform::Children<StandardLeagueScoringSystem>::userRadio(panel));
                        // The row to be added covers positions 1 to 2 with 15 points.
                        typeAndLeave(platform::Children<StandardLeagueScoringSystem>::fromPos(panel),
                            QStringLiteral("1"));
                        typeAndLeave(platform::Children<StandardLeagueScoringSystem>::toPos(panel),
                            QStringLiteral("2"));
                        typeAndLeave(platform::Children<StandardLeagueScoringSystem>::points(panel),
                            QStringLiteral("15"));
                        // `add` takes the typed row into the list and `okButton` then ends the
                        // dialog. Without the second click the dialog would stay open and hold up
                        // `answering`.
                        QTest::mouseClick(
                            platform::Children<StandardLeagueScoringSystem>::add(panel), Qt::LeftButton);
                        QTest::mouseClick(
                            platform::Children<AmendLeagueScoringSystem>::okButton(league), Qt::LeftButton);
                    });
            } },
        { "a sponsor text",
            [](StandardCompetition &e, GolfFile &, Expected &) {
                showTab(e, QStringLiteral("Sponsor"));
                typeAndLeave(platform::Children<StandardCompetitionSponsor>::sponsorName(
                                 *platform::Children<StandardCompetition>::sponsorPanelInner(e)),
                    QStringLiteral("Fairway Motors"));
            } },
        { "the type",
            [](StandardCompetition &e, GolfFile &, Expected &) {
                showTab(e, QStringLiteral("Type"));
                clickRadio(platform::Children<StandardCompetitionType>::jRadioButton2(
                    *platform::Children<StandardCompetition>::compType(e)));
                // The edited competition changes with the click itself, before anything is
                // amended.
                EXPECT_EQ(e.getEditedCompetition()->getType(), GolfCompetition::STABLEFORD);
            } },
        { "a trophy loaded",
            [](StandardCompetition &e, GolfFile &, Expected &) {
                // The directory is removed with its file when this lambda ends, so nothing later
                // in the dialog can go back to the path.
                QTemporaryDir dir;
                const QString path = dir.filePath(QStringLiteral("cup.jpg"));
                QImage image(30, 40, QImage::Format_RGB32);
                // A plain fill is enough, as the edit needs a picture that can be loaded and no
                // particular content.
                image.fill(QColor(200, 160, 40));
                ASSERT_TRUE(image.save(path, "JPEG"));
                // The loader reports failure through its result, so a picture that was not taken
                // fails here and not later as a missing photo.
                ASSERT_TRUE(platform::Children<StandardCompetition>::photoPanel(e)->loadPicture(path));
            } },
    };
    return all;
}

// Opens "Amend Competition" from the menu's chooser on the chosen competition.
void chooseCompetition(CompetitionAmend &dialog)
{
    StandardCompetitionListBox *box = dialog.getChooser()->getNameBox();
    // `findText` gives -1 for a name that is not there. Setting the index has to bring the
    // competition into the editor straight away, which the next check confirms before any edit
    // runs.
    box->setCurrentIndex(box->findText(chosenName));
    ASSERT_EQ(dialog.getAmendedCompetition()->getName(), chosenName);
}

// Every card of the competition on its round and named after it; none of a
// removed competitor or of a deleted round; every card of its players, past
// and present, with the engine's handicap.
void expectAmended(const GolfFile &file, const Expected &x, const std::vector<GolfPlayerPtr> &players)
{
    // Looked up by the expected name, so a rename that did not reach the stored list gives null
    // here.
    const GolfCompetitionPtr c = file.getCompetitionList()->getCompetition(x.name);
    ASSERT_NE(c, nullptr) << qPrintable(x.name);
    const auto &rounds = c->getCompRoundList()->items();
    ASSERT_EQ(int(rounds.size()), x.rounds);
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        // Numbers start at 1 and have no gaps, whatever was added, moved or deleted: index 0 holds
        // round 1, index 1 round 2.
        EXPECT_EQ(rounds[i]->getRound(), int(i) + 1);
        EXPECT_EQ(rounds[i]->getCompetitionRef(), x.name);
        // The first round has no predecessor to compare with; equal dates are accepted.
        if (i > 0) {
            EXPECT_LE(rounds[i - 1]->getDateTime(), rounds[i]->getDateTime());
        }
    }
    const auto &competitors = c->getCompPlayerList()->items();
    for (const GolfCardPtr &card : c->getCompCardsList()->items()) {
        SCOPED_TRACE(card->getFullName().toStdString());
        EXPECT_EQ(card->getCompetitionRef(), x.name);
        // Both bounds are fatal because the number becomes an index just below.
        ASSERT_GE(card->getRound(), 1);
        ASSERT_LE(card->getRound(), x.rounds);
        // A card of round 2 is compared with `rounds[1]`. A card left with its old date or old
        // number after a round was moved would differ here.
        EXPECT_EQ(card->getDateTime(), rounds[std::size_t(card->getRound() - 1)]->getDateTime());
        // Compares pointers, so the card must refer to the very player object in the list of
        // competitors.
        EXPECT_NE(std::find(competitors.begin(), competitors.end(), card->getPlayer()), competitors.end());
        EXPECT_NE(card->getPlayer(), x.removed);
        if (x.deletedRoundDate) {
            // Complements the check of round numbers: a card of the deleted round could carry a
            // number that is valid again, but its date would give it away.
            EXPECT_NE(card->getDateTime(), *x.deletedRoundDate);
        }
    }
    // `players` was copied before the edits and so still includes a removed competitor, whose
    // handicap changes too when his cards go. An empty string is the good result.
    for (const GolfPlayerPtr &player : players)
        EXPECT_EQ(cardstest::cardWithoutEngineHandicap(file, player), QString())
            << qPrintable(player->getFullName(true));
}

} // namespace editortest

TEST(CompetitionEditor, EveryEditCancelledLeavesTheSavedFileByteForByte)
{
    for (const editortest::Edit &edit : editortest::edits()) {
        SCOPED_TRACE(edit.what);
        // Loaded anew for each edit, so that one edit's traces cannot show up in the comparison of
        // the next.
        const GolfFilePtr file = competitionstest::society();
        // Comparing the whole saved file also catches changes outside the competition, such as in
        // players or their cards.
        const QByteArray before = competitionstest::savedBytes(*file);
        {
            // The inner block destroys the dialog before the file is saved again, so whatever
            // closing it does is covered as well. The null at the end is the competition: none is
            // given, so the dialog offers its chooser.
            CompetitionAmend dialog(nullptr, QStringLiteral("Amend Competition"),
                StandardDialog::Modality::Modal, 0, 0, file, nullptr);
            dialog.show();
            editortest::chooseCompetition(dialog);
            // Needed only because each edit writes to it; after a cancel nothing is read from it.
            editortest::Expected expected;
            edit.apply(*dialog.getEditor(), *file, expected);
            dialog.getCancelButton()->click();
        }
        EXPECT_EQ(competitionstest::savedBytes(*file), before);
    }
}

TEST(CompetitionEditor, NewAndDeleteCancelledLeaveTheSavedFileByteForByte)
{
    const GolfFilePtr file = competitionstest::society();
    const QByteArray before = competitionstest::savedBytes(*file);
    {
        CompetitionNew dialog(
            nullptr, QStringLiteral("New Competition"), StandardDialog::Modality::Modal, 0, 0, file);
        dialog.show();
        // Something has to be typed, so that the cancel has a change to throw away.
        typeAndLeave(platform::Children<StandardCompetitionBasic>::compName(
                         *platform::Children<StandardCompetition>::basicCompetition(
                             *platform::Children<CompetitionNew>::editor(dialog))),
            QStringLiteral("Spring Medal"));
        platform::Children<CompetitionNew>::cancelButton(dialog)->click();
    }
    {
        CompetitionDelete dialog(nullptr, QStringLiteral("Delete Competition"),
            StandardDialog::Modality::Modal, 0, 0, file, nullptr);
        dialog.show();
        StandardCompetitionListBox *box = dialog.getChooser()->getNameBox();
        // Choosing puts the competition into the editor, and this alone must not alter it.
        box->setCurrentIndex(box->findText(editortest::chosenName));
        dialog.getCancelButton()->click();
    }
    // One comparison covers both dialogs, since each had to leave the same file untouched.
    EXPECT_EQ(competitionstest::savedBytes(*file), before);
}

TEST(CompetitionEditor, EveryEditAmendedReachesTheStoredCompetitionWithItsCardsAndHandicaps)
{
    // Each edit alone, then all of them in one dialog.
    std::vector<std::vector<const editortest::Edit *>> runs;
    std::vector<const editortest::Edit *> all;
    // The pointers stay valid because `edits` returns a static vector that is not changed after it
    // is built.
    for (const editortest::Edit &edit : editortest::edits()) {
        runs.push_back({ &edit });
        all.push_back(&edit);
    }
    // Ten runs with one edit each are followed by an eleventh with all ten in their listed order.
    runs.push_back(all);
    for (const auto &run : runs) {
        SCOPED_TRACE(run.size() == 1 ? run.front()->what : "every edit");
        // Each run amends its own copy of the society, so the name and the counts in `Expected`
        // start from the same state.
        const GolfFilePtr file = competitionstest::society();
        const GolfCompetitionPtr stored = file->getCompetitionList()->getCompetition(editortest::chosenName);
        ASSERT_NE(stored, nullptr);
        // A copy of the list, taken before the edits, since the amend may take a player out of the
        // stored one.
        const std::vector<GolfPlayerPtr> players = stored->getCompPlayerList()->items();
        editortest::Expected expected;
        CompetitionAmend dialog(nullptr, QStringLiteral("Amend Competition"), StandardDialog::Modality::Modal,
            0, 0, file, nullptr);
        dialog.show();
        editortest::chooseCompetition(dialog);
        for (const editortest::Edit *edit : run)
            edit->apply(*dialog.getEditor(), *file, expected);
        // Complete rounds that now follow one not complete are named.
        const bool again
            = !stored->roundsNoLongerComplete(*dialog.getEditor()->getEditedCompetition()).empty();
        // Only for single edits. In the combined run the added round sets `completeAgain`, then
        // the deletion takes that same round out again and nothing resets the flag, so the value
        // worked out from the two competitions is used alone.
        if (run.size() == 1)
            EXPECT_EQ(again, expected.completeAgain);
        // The comparison of stored and edited rounds had to come before this click, which brings
        // the stored competition up to the edited one.
        const QStringList messages = competitionstest::answering([&] { dialog.getActionButton()->click(); },
            [](QWidget &box) { competitionstest::clickButton(box, QStringLiteral("OK")); });
        // The message must come when it is due and must stay away otherwise; "OK" lets the amend
        // go on.
        EXPECT_EQ(
            messages, again ? QStringList { QStringLiteral("Round To Be Completed Again") } : QStringList {});
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        editortest::expectAmended(*file, expected, players);
    }
}

TEST(CompetitionEditor, NewRefusesTheDefaultNameTwiceAndAcceptsAnEmptyCompetition)
{
    const GolfFilePtr file = competitionstest::society();
    // Taken before the first add, to show at the end of the refusal that only one competition came
    // in.
    const int before = file->getCompetitionList()->size();
    {
        CompetitionNew dialog(
            nullptr, QStringLiteral("New Competition"), StandardDialog::Modality::Modal, 0, 0, file);
        // The dialog proposes a name by itself, so the click below adds a competition without any
        // typing.
        EXPECT_EQ(platform::Children<StandardCompetitionBasic>::compName(
                      *platform::Children<StandardCompetition>::basicCompetition(
                          *platform::Children<CompetitionNew>::editor(dialog)))
                      ->text(),
            QStringLiteral("New Golf Competition"));
        platform::Children<CompetitionNew>::addButton(dialog)->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    const GolfCompetitionPtr added
        = file->getCompetitionList()->getCompetition(QStringLiteral("New Golf Competition"));
    ASSERT_NE(added, nullptr);
    // No rounds and no competitors are valid; the dialog must not insist on either.
    EXPECT_EQ(added->getNoRounds(), 0);
    EXPECT_EQ(added->getCompPlayerList()->size(), 0);
    // The picture objects exist even when no photo was chosen, so code that reads them can ask
    // `hasPhoto` without a null check first. The same holds for the sponsor and its picture.
    ASSERT_NE(added->getTrophyPicture(), nullptr);
    EXPECT_FALSE(added->getTrophyPicture()->hasPhoto());
    ASSERT_NE(added->getSponsor(), nullptr);
    ASSERT_NE(added->getSponsor()->getPicture(), nullptr);
    EXPECT_FALSE(added->getSponsor()->getPicture()->hasPhoto());

    // Opens with the same proposed name, which the first dialog has just taken.
    CompetitionNew again(
        nullptr, QStringLiteral("New Competition"), StandardDialog::Modality::Modal, 0, 0, file);
    QString message;
    const QStringList titles
        = competitionstest::answering([&] { platform::Children<CompetitionNew>::addButton(again)->click(); },
            [&](QWidget &box) {
                // The text is read before the click, which closes the box.
                message = competitionstest::messageOf(box);
                competitionstest::clickButton(box, QStringLiteral("OK"));
            });
    EXPECT_EQ(titles, QStringList { QStringLiteral("Competition Already Exists") });
    EXPECT_EQ(message, QStringLiteral("Please enter a new competition name"));
    // The refused dialog stays usable; the rest of the test goes on with it.
    EXPECT_NE(again.result(), QDialog::Accepted);
    // One more than at the start, from the first dialog; the refused add contributed nothing.
    EXPECT_EQ(file->getCompetitionList()->size(), before + 1);

    // A name typed and followed at once by "Add" counts.
    platform::Children<StandardCompetitionBasic>::compName(
        *platform::Children<StandardCompetition>::basicCompetition(
            *platform::Children<CompetitionNew>::editor(again)))
        ->end(false);
    // The cursor was put at the end without a selection, so the keys add to the proposed name and
    // give "New Golf Competition 2". The field is not left before the click, so the dialog has to
    // take over the text itself.
    QTest::keyClicks(platform::Children<StandardCompetitionBasic>::compName(
                         *platform::Children<StandardCompetition>::basicCompetition(
                             *platform::Children<CompetitionNew>::editor(again))),
        QStringLiteral(" 2"));
    platform::Children<CompetitionNew>::addButton(again)->click();
    EXPECT_EQ(again.result(), QDialog::Accepted);
    EXPECT_NE(file->getCompetitionList()->getCompetition(QStringLiteral("New Golf Competition 2")), nullptr);
}

TEST(CompetitionEditor, AmendRefusesAnotherCompetitionsNameAndKeepsItsOwn)
{
    const GolfFilePtr file = competitionstest::society();
    const GolfCompetitionPtr stored = file->getCompetitionList()->getCompetition(editortest::chosenName);
    ASSERT_NE(stored, nullptr);
    // With a competition handed in there is nothing to choose, so the chooser must be null.
    CompetitionAmend dialog(
        nullptr, QStringLiteral("Amend Competition"), StandardDialog::Modality::Modal, 0, 0, file, stored);
    EXPECT_EQ(dialog.getChooser(), nullptr);
    StandardTextField *name = platform::Children<StandardCompetitionBasic>::compName(
        *platform::Children<StandardCompetition>::basicCompetition(*dialog.getEditor()));
    // The name of another competition in the same society.
    name->setText(QStringLiteral("Competition 1"));
    QString message;
    const QStringList titles = competitionstest::answering([&] { dialog.getActionButton()->click(); },
        [&](QWidget &box) {
            message = competitionstest::messageOf(box);
            competitionstest::clickButton(box, QStringLiteral("OK"));
        });
    EXPECT_EQ(titles, QStringList { QStringLiteral("Competition Already Exists") });
    EXPECT_EQ(message, QStringLiteral("This competition name is already taken, please choose another"));
    // The editor works apart from the stored competition, so a refused name must not have reached
    // it.
    EXPECT_EQ(stored->getName(), editortest::chosenName);

    // An emptied name shows the previous one again.
    name->setText(QString());
    // Calls the handler directly, because setting the text does not move the focus.
    dialog.getEditor()->CompName_focusLost();
    // The name that comes back is the refused "Competition 1", not the stored "Competition 2": the
    // editor had taken it over at the attempt to amend.
    EXPECT_EQ(name->text(), QStringLiteral("Competition 1"));
    // Its own name is in the list of competitions as well, so the test for duplicates has to leave
    // out the competition being amended.
    name->setText(editortest::chosenName);
    dialog.getActionButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(stored->getName(), editortest::chosenName);
}

TEST(CompetitionEditor, AnEmptyTrophyStaysEmptyThroughAmendAndDelete)
{
    const GolfFilePtr file = competitionstest::society();
    const GolfCompetitionPtr stored
        = file->getCompetitionList()->getCompetition(QStringLiteral("Competition 1"));
    ASSERT_NE(stored, nullptr);
    ASSERT_NE(stored->getTrophyPicture(), nullptr);
    // A precondition: the rest of the test means something only if the trophy starts out empty.
    ASSERT_FALSE(stored->getTrophyPicture()->hasPhoto());
    {
        CompetitionAmend dialog(nullptr, QStringLiteral("Amend Competition"), StandardDialog::Modality::Modal,
            0, 0, file, stored);
        // Amended without any edit, so all that happens is the passage of the data through the
        // editor and back.
        dialog.getActionButton()->click();
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
    }
    // The amend may replace the picture object, so the pointer is fetched and checked again.
    ASSERT_NE(stored->getTrophyPicture(), nullptr);
    EXPECT_FALSE(stored->getTrophyPicture()->hasPhoto());
    CompetitionDelete dialog(
        nullptr, QStringLiteral("Delete Competition"), StandardDialog::Modality::Modal, 0, 0, file, stored);
    // The delete dialog must not offer to change the picture.
    EXPECT_FALSE(platform::Children<StandardEditablePicture>::getChangePicture(
        *platform::Children<StandardCompetition>::photoPanel(*dialog.getEditor()))
                     ->isEnabled());
    // Showing the competition in the delete dialog must not give it a photo either.
    EXPECT_FALSE(stored->getTrophyPicture()->hasPhoto());
}

TEST(CompetitionEditor, DeleteShowsTheCompetitionReadOnlyAndRemovesItWithItsPlayersRecomputed)
{
    const GolfFilePtr file = competitionstest::society();
    const GolfCompetitionPtr stored = file->getCompetitionList()->getCompetition(editortest::chosenName);
    ASSERT_NE(stored, nullptr);
    // Copied before the deletion, because these players' handicaps are checked when the
    // competition is gone.
    const std::vector<GolfPlayerPtr> players = stored->getCompPlayerList()->items();
    const int before = file->getCompetitionList()->size();
    CompetitionDelete dialog(
        nullptr, QStringLiteral("Delete Competition"), StandardDialog::Modality::Modal, 0, 0, file, nullptr);
    dialog.show();
    StandardCompetitionListBox *box = dialog.getChooser()->getNameBox();
    EXPECT_EQ(box->currentIndex(), 0) << "the first competition is shown at once";
    box->setCurrentIndex(box->findText(editortest::chosenName));
    StandardCompetition &editor = *dialog.getEditor();
    // Unlike the amend dialog, which keeps the stored competition untouched until it commits, this
    // one shows the stored object directly. An input left open here would change it without any
    // confirmation, hence the checks that follow.
    EXPECT_EQ(editor.getEditedCompetition(), stored.get()) << "the stored competition itself";
    EXPECT_FALSE(platform::Children<StandardCompetitionBasic>::compName(
        *platform::Children<StandardCompetition>::basicCompetition(editor))
                     ->isEditable());
    EXPECT_FALSE(platform::Children<StandardCompetitionType>::jRadioButton1(
        *platform::Children<StandardCompetition>::compType(editor))
                     ->isEnabled());
    EXPECT_FALSE(platform::Children<StandardCompetitionType>::amendScoring(
        *platform::Children<StandardCompetition>::compType(editor))
                     ->isEnabled());
    // `isHidden` is true only for a widget hidden on purpose. `isVisible` would also be false for
    // a button that merely sits on a tab not shown, and would prove nothing here.
    for (StandardButton *button : { platform::Children<StandardRounds>::add(
                                        *platform::Children<StandardCompetition>::competitionCards(editor)),
             platform::Children<StandardRounds>::amend(
                 *platform::Children<StandardCompetition>::competitionCards(editor)),
             platform::Children<StandardRounds>::deleteButton(
                 *platform::Children<StandardCompetition>::competitionCards(editor)),
             platform::Children<StandardCompetitors>::amend(
                 *platform::Children<StandardCompetition>::competitors(editor)) })
        EXPECT_TRUE(button->isHidden()) << qPrintable(button->text());
    // The rounds are still listed for reading; only the buttons to change them are gone.
    EXPECT_EQ(platform::Children<StandardRounds>::roundsListBox(
                  *platform::Children<StandardCompetition>::competitionCards(editor))
                  ->count(),
        3);
    // Its cards go with it: asked first, "OK" deletes.
    EXPECT_EQ(competitionstest::answering([&] { dialog.getActionButton()->click(); },
                  [](QWidget &box) { competitionstest::clickButton(box, QStringLiteral("OK")); }),
        QStringList { QStringLiteral("Competition Has Score Cards") });
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // Exactly one competition fewer, and the next line shows that it was the chosen one.
    EXPECT_EQ(file->getCompetitionList()->size(), before - 1);
    EXPECT_EQ(file->getCompetitionList()->getCompetition(editortest::chosenName), nullptr);
    // The deleted cards no longer count, so each former competitor's remaining cards must carry
    // the handicaps worked out without them.
    for (const GolfPlayerPtr &player : players)
        EXPECT_EQ(cardstest::cardWithoutEngineHandicap(*file, player), QString());
}

TEST(CompetitionEditor, AmendAndDeleteWithNothingChosenDoNothing)
{
    const GolfFilePtr file = competitionstest::society();
    while (file->getCompetitionList()->size() > 0) {
        // `deleteCurrent` takes no index, so the first item is fetched before it on each pass. The
        // loop ends with an empty list, which leaves the dialogs nothing to choose.
        file->getCompetitionList()->getItem(0);
        file->getCompetitionList()->deleteCurrent();
    }
    // Presses "OK" on any box that should appear, so an unexpected message ends in a failed check
    // and does not block the test.
    const auto noMessages = [](QWidget &box) { competitionstest::clickButton(box, QStringLiteral("OK")); };
    CompetitionAmend amend(
        nullptr, QStringLiteral("Amend Competition"), StandardDialog::Modality::Modal, 0, 0, file, nullptr);
    // No title may be collected: the click has to pass without a message as well as without
    // effect.
    EXPECT_TRUE(competitionstest::answering([&] { amend.getActionButton()->click(); }, noMessages).isEmpty());
    EXPECT_NE(amend.result(), QDialog::Accepted);
    CompetitionDelete remove(
        nullptr, QStringLiteral("Delete Competition"), StandardDialog::Modality::Modal, 0, 0, file, nullptr);
    // Clicked outside `answering`, so the test relies on no modal dialog opening here.
    remove.getActionButton()->click();
    EXPECT_NE(remove.result(), QDialog::Accepted);
    // Neither button may have put a competition into the emptied list.
    EXPECT_EQ(file->getCompetitionList()->size(), 0);
}
