// The print options, the competition's printable path and the Print button.

#include "CompetitionFixtures.h"

#include "golf/print/GolfCompetitionPrintObject.h"
#include "golf/print/GolfPrint.h"
#include "golf/print/PrintJob.h"
#include "golf/print/PrintPageFrame.h"
#include "golf/print/PrintPreview.h"
#include "golf/print/StandardPrintPanel.h"
#include "golf/print/options/GolfCompetitionPrintable.h"
#include "golf/print/options/PrintKindTable.h"
#include "golf/print/options/PrintOptions.h"
#include "golf/print/options/PrintOptionsDialog.h"
#include "golf/print/options/StandardCompetitionPrintOptions.h"
#include "golf/print/options/StandardPrintRequest.h"
#include "golf/print/options/StandardPrinting.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/dialogs/ErrorBox.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardCheckBox.h"
#include "golf/ui/widgets/StandardLabel.h"
#include "golf/ui/widgets/StandardRadioButton.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "tests/golf/print/PrintPreviewChildren.h"
#include "tests/golf/print/StandardPrintPanelChildren.h"
#include "tests/golf/print/options/PrintOptionsDialogChildren.h"
#include "tests/golf/print/options/StandardCompetitionPrintOptionsChildren.h"
#include "tests/golf/ui/dialogs/ErrorBoxChildren.h"
#include "tests/golf/ui/dialogs/ModalAnswers.h"
#include "tests/golf/ui/dialogs/StandardDialogChildren.h"

#include <QApplication>
#include <QPrintDialog>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace golf;

namespace {

// A stroke-play competition of `players` competitors and `rounds` rounds,
// `complete` of them complete.
GolfCompetitionPtr cup(int players, int rounds, int complete, int handicapApplied)
{
    // Rounds and complete rounds are separate inputs: `rounds` sizes the competition, while
    // `complete` decides how many rounds get cards below. A competition with rounds still to be
    // played is made by passing complete < rounds.
    auto competition = fixtures::competition(GolfCompetition::STROKE_PLAY, { .rounds = rounds });
    for (int i = 0; i < players; ++i) {
        const auto p = fixtures::addPlayer(*competition, QStringLiteral("Player %1").arg(i));
        // Rounds are numbered from 1 here, while the option panel's boxes and the selection
        // vectors count from 0. The value given to every() alternates 4, 5, 4 for players 0, 1, 2,
        // so neighbouring players get different cards.
        for (int r = 1; r <= complete; ++r)
            fixtures::addCard(*competition, p, r, fixtures::every(4 + i % 2));
    }
    // Set explicitly rather than left to follow from the cards. With no players the loop adds no
    // card at all, yet cup(0, 2, 1) still has one round marked complete.
    competition->setCompleteRounds(complete);
    competition->setHandicapApplied(GolfCompetition::HandicapApplied(handicapApplied));
    return competition;
}

// Runs `step` on each modal dialog that opens, in turn, while `action` runs.
void whileModal(const std::function<void()> &action, const std::vector<std::function<void(QWidget *)>> &steps)
{
    // `next` is both the index of the step to run and the count of dialogs answered. It goes up
    // before the step's body runs, so a dialog opened from inside a step would get the following
    // step, not the same one again. Once the steps are used up it stays at steps.size().
    std::size_t next = 0;
    modalanswers::answering(action, [&](QWidget &modal) {
        if (next < steps.size())
            steps[next++](&modal);
    });
    // Catches a dialog that was expected but did not appear: with two steps and one dialog, next
    // is 1 and the message reports 1. The steps return void, so a failed ASSERT in one leaves only
    // that step, and the test body continues to its own checks.
    EXPECT_EQ(next, steps.size()) << steps.size() - next << " dialogs did not open";
}

} // namespace

TEST(StandardCompetitionPrintOptions, AnUnfinishedOneRoundCompetitionOffersItsBlankCards)
{
    StandardCompetitionPrintOptions options(cup(3, 1, 0, GolfCompetition::HCAP_APP_NEVER));
    // The panel checked next sits 5 pixels inside this size on each side: 5 + 290 + 5 = 300 wide
    // and 5 + 85 + 5 = 95 high.
    EXPECT_EQ(options.size(), QSize(300, 95));
    EXPECT_EQ(platform::Children<StandardCompetitionPrintOptions>::getRoundsPanel(options)->geometry(),
        QRect(5, 5, 290, 85));
    EXPECT_TRUE(
        platform::Children<StandardCompetitionPrintOptions>::getOverallStandings(options)->isChecked());
    EXPECT_EQ(platform::Children<StandardCompetitionPrintOptions>::getOverallStandings(options)->text(),
        QStringLiteral("Print Overall Standings"));
    // With no complete round there is no result to print, so the result box is disabled. The cards
    // box of the same round can still be chosen but starts cleared, which leaves the overall
    // standings as the default selection here.
    EXPECT_FALSE(
        platform::Children<golf::StandardCompetitionPrintOptions>::getRoundResult(options, 0)->isEnabled());
    EXPECT_TRUE(
        platform::Children<golf::StandardCompetitionPrintOptions>::getRoundCards(options, 0)->isEnabled());
    EXPECT_FALSE(
        platform::Children<golf::StandardCompetitionPrintOptions>::getRoundCards(options, 0)->isChecked());
    EXPECT_EQ(
        platform::Children<golf::StandardCompetitionPrintOptions>::getRoundCards(options, 0)->geometry(),
        QRect(105, 45, 200, 15));
}

TEST(StandardCompetitionPrintOptions, TheSelectionIsTheBoxesStateAndDisabledBoxesGiveFalse)
{
    // One of three rounds is complete and the handicap changes after each round. In this state the
    // cards of round 2 (index 1) can be selected but those of round 3 (index 2) cannot.
    StandardCompetitionPrintOptions options(cup(3, 3, 1, GolfCompetition::HCAP_APP_AFTER_ROUND));
    platform::Children<golf::StandardCompetitionPrintOptions>::getRoundResult(options, 0)->setChecked(true);
    platform::Children<golf::StandardCompetitionPrintOptions>::getRoundCards(options, 1)->setChecked(true);
    // Disabled: never part of the selection.
    platform::Children<golf::StandardCompetitionPrintOptions>::getRoundCards(options, 2)->setChecked(true);
    // Cleared by hand because this box starts checked; otherwise the false expected below would
    // not show that the box is read.
    platform::Children<StandardCompetitionPrintOptions>::getOverallStandings(options)->setChecked(false);
    const auto held = options.getPrintObject().as<GolfCompetitionPrintObject>();
    ASSERT_NE(held, nullptr);
    const GolfCompetitionPrintObject &selection = *held;
    EXPECT_FALSE(selection.printOverallStandings);
    // Each vector has one entry per round, so index 0 is round 1 and both have three entries,
    // whatever boxes are enabled.
    EXPECT_EQ(selection.printRoundResult, (std::vector<bool> { true, false, false }));
    // The last entry stays false although its box was set to checked above: being enabled counts
    // as well as being checked.
    EXPECT_EQ(selection.printPlayerCards, (std::vector<bool> { false, true, false }));
}

TEST(PrintOptionsDialog, OkReadsTheSelectionAndCancelLeavesNone)
{
    auto printable
        = std::make_shared<GolfCompetitionPrintable>(cup(5, 2, 0, GolfCompetition::HCAP_APP_NEVER));
    PrintOptionsDialog dialog(nullptr, QStringLiteral("Competition Print Options"),
        StandardDialog::Modality::Modal, 40, 60, printable->getPrintOptionPanel());
    // The position is used exactly as given. PrintOptions, tested further down, instead adds 40
    // pixels to both coordinates.
    EXPECT_EQ(dialog.pos(), QPoint(40, 60));
    EXPECT_EQ(platform::Children<PrintOptionsDialog>::getOkButton(dialog)->text(), QStringLiteral("OK"));
    // The dialog is never run modally here; the click goes straight to the button, and the
    // selection is read from the same object afterwards.
    QTest::mouseClick(platform::Children<PrintOptionsDialog>::getOkButton(dialog), Qt::LeftButton);
    ASSERT_TRUE(dialog.getPrintObject().has_value());
    const auto job = printable->getPrintJob(dialog.getPrintObject(), nullptr);
    ASSERT_NE(job, nullptr);
    EXPECT_EQ(job->getJobName(), QStringLiteral("Fairvale Print"));
    // The boxes were left at their defaults, so the job holds the overall standings alone, which
    // fit on one page for five competitors.
    EXPECT_EQ(job->getPages(), 1);
    EXPECT_EQ(job->getDetails().first(), QStringLiteral("Competition Details"));

    // Cancel is clicked on the dialog that already holds a selection from OK, so this shows that
    // Cancel clears a stored selection, not just that none was made. The order of the two clicks
    // matters.
    QTest::mouseClick(platform::Children<PrintOptionsDialog>::getCancelButton(dialog), Qt::LeftButton);
    EXPECT_FALSE(dialog.getPrintObject().has_value());
}

TEST(GolfCompetitionPrintable, StandingsAndBlankCardsOfTwoRoundsForFiveCompetitors)
{
    auto printable
        = std::make_shared<GolfCompetitionPrintable>(cup(5, 2, 0, GolfCompetition::HCAP_APP_NEVER));
    const PrintObject selection
        = PrintObject::of(GolfCompetitionPrintObject(true, { false, false }, { true, true }));
    // One page of standings plus six of blank cards. Cards go two to a page and each round starts
    // a new page, so five competitors need three pages a round: 1 + 2 * 3 = 7. Letting rounds
    // share pages would give 1 + 5 = 6.
    EXPECT_EQ(printable->getPrintTotalPages(selection, nullptr), 7);
    const auto job = printable->getPrintJob(selection, nullptr);
    // The total worked out without a job must agree with the job's own count. This is an ASSERT
    // because the loop below asks for pages up to index 6.
    ASSERT_EQ(job->getPages(), 7);
    EXPECT_TRUE(job->getPage(0)->hasHeader());
    // Page 0 is the standings page and carries the header; the card pages after it have neither
    // header nor page number.
    for (int i = 1; i < 7; ++i) {
        const auto frame = job->getPage(i);
        EXPECT_FALSE(frame->hasHeader()) << i;
        EXPECT_TRUE(frame->pageNumber().isEmpty()) << i;
    }
}

TEST(GolfCompetitionPrintable, ClearedBoxesOrNoCompetitorsGiveAJobWithoutPages)
{
    auto printable
        = std::make_shared<GolfCompetitionPrintable>(cup(5, 2, 1, GolfCompetition::HCAP_APP_NEVER));
    const PrintObject cleared
        = PrintObject::of(GolfCompetitionPrintObject(false, { false, false }, { false, false }));
    const auto none = printable->getPrintJob(cleared, nullptr);
    EXPECT_EQ(none->getPages(), 0);
    // An empty job and a missing job are different outcomes: a job with zero pages leads to the
    // nothing-to-print message, while a null job ends the request.
    EXPECT_EQ(StandardPrintRequest::next(none.get()), StandardPrintRequest::Next::NothingToPrint);
    EXPECT_EQ(StandardPrintRequest::next(nullptr), StandardPrintRequest::Next::Stop);

    // The opposite case: every box is set, but there are no competitors, so not even the standings
    // produce a page.
    auto empty = std::make_shared<GolfCompetitionPrintable>(cup(0, 2, 1, GolfCompetition::HCAP_APP_NEVER));
    const PrintObject everything
        = PrintObject::of(GolfCompetitionPrintObject(true, { true, true }, { true, true }));
    EXPECT_EQ(empty->getPrintJob(everything, nullptr)->getPages(), 0);
}

TEST(PrintOptions, OffersTheKindsOfTheObjectsClassWithTheFirstSelected)
{
    auto file = std::make_shared<GolfFile>();
    PrintOptions options(nullptr, QStringLiteral("Print Options"), StandardDialog::Modality::Modal, 100, 50,
        file->getPlayerList(), file);
    ASSERT_EQ(options.getButtons().size(), 1u);
    EXPECT_EQ(options.getButtonSelected(), QStringLiteral("Print Player List"));
    // The dialog is placed 40 pixels right of and below the position passed in: 100 + 40 = 140 and
    // 50 + 40 = 90.
    EXPECT_EQ(options.pos(), QPoint(140, 90));
    EXPECT_EQ(options.getButtons()[0]->geometry(), QRect(0, 5, 200, 20));

    // A competition has no kinds to offer here, so there are no buttons and the selected name is
    // empty.
    PrintOptions nothing(nullptr, QStringLiteral("Print Options"), StandardDialog::Modality::Modal, 0, 0,
        std::make_shared<GolfCompetition>(), file);
    EXPECT_TRUE(nothing.getButtons().empty());
    EXPECT_TRUE(nothing.getButtonSelected().isEmpty());
    // No check follows because returning normally is the result under test: asking for a preview
    // with no kind selected must do nothing harmful.
    nothing.printPreview_actionPerformed();
}

TEST(PrintButton, APlayerListPreviewsItsListFortyPixelsFromTheDialog)
{
    // The tests that click a dialog's Print button call this first. The last test does without it,
    // as it takes its job directly from PrintKindTable.
    registerStandardPrinting();
    auto file = std::make_shared<GolfFile>();
    file->getPlayerList()->add(golf::fixtures::player("Ann", QStringLiteral("Archer")));
    StandardDialog dialog(nullptr, QStringLiteral("Players"), StandardDialog::Modality::Modal, file,
        PrintObject(file->getPlayerList()), QString());
    auto *content = new StandardLabel(QStringLiteral("content"), &dialog);
    content->setBounds(0, 0, 100, 15);
    dialog.setBackgroundImage(QPixmap());
    // Only the position matters to this test: the preview is expected 40 pixels further along both
    // axes, at 240, 140.
    dialog.setBounds(200, 100, 0, 0);

    // Filled in by the step while the preview is open, since its widgets should not be read once
    // it has closed. The expectations then run after the click has returned.
    QString title;
    QString pageText;
    QPoint at;
    whileModal(
        [&] {
            QTest::mouseClick(platform::Children<StandardDialog>::getPrintButton(dialog), Qt::LeftButton);
        },
        { [&](QWidget *modal) {
            // The first dialog to open is already the preview: a player list goes there without an
            // options dialog in between.
            auto *preview = qobject_cast<PrintPreview *>(modal);
            ASSERT_NE(preview, nullptr);
            title = platform::Children<golf::StandardPrintPanel>::getPage(
                *platform::Children<PrintPreview>::getCanvas(*preview))
                        ->title();
            pageText = platform::Children<PrintPreview>::getPageLab(*preview)->text();
            at = preview->pos();
            // Closing the preview ends its modal loop, which lets the click on the Print button
            // return.
            preview->close();
        } });
    EXPECT_EQ(title, QStringLiteral("Player Details List"));
    EXPECT_EQ(pageText, QStringLiteral("Page 1 of 1"));
    EXPECT_EQ(at, QPoint(240, 140));
}

TEST(PrintButton, ACompetitionWithEveryBoxClearedEndsWithNothingToPrint)
{
    registerStandardPrinting();
    auto file = std::make_shared<GolfFile>();
    const auto competition = cup(4, 2, 1, GolfCompetition::HCAP_APP_NEVER);
    StandardDialog dialog(nullptr, QStringLiteral("Competition"), StandardDialog::Modality::Modal, file,
        PrintObject(competition), QString());
    auto *content = new StandardLabel(QStringLiteral("content"), &dialog);
    content->setBounds(0, 0, 100, 15);
    dialog.setBackgroundImage(QPixmap());
    dialog.setBounds(200, 100, 0, 0);

    QString optionsTitle;
    QString message;
    whileModal(
        [&] {
            QTest::mouseClick(platform::Children<StandardDialog>::getPrintButton(dialog), Qt::LeftButton);
        },
        {
            [&](QWidget *modal) {
                auto *options = qobject_cast<PrintOptionsDialog *>(modal);
                ASSERT_NE(options, nullptr);
                optionsTitle = options->windowTitle();
                auto *panel = dynamic_cast<StandardCompetitionPrintOptions *>(options->getPrintOptionPanel());
                ASSERT_NE(panel, nullptr);
                // Clearing this one box is enough, because the boxes for the rounds start cleared.
                // OK then yields a selection with nothing in it, and its job has no pages.
                platform::Children<StandardCompetitionPrintOptions>::getOverallStandings(*panel)->setChecked(
                    false);
                QTest::mouseClick(
                    platform::Children<PrintOptionsDialog>::getOkButton(*options), Qt::LeftButton);
            },
            [&](QWidget *modal) {
                // The second step sees the dialog that follows the options dialog. It must be
                // dismissed too, or the Print click would keep waiting.
                auto *box = qobject_cast<ErrorBox *>(modal);
                ASSERT_NE(box, nullptr);
                message = box->windowTitle();
                QTest::mouseClick(platform::Children<ErrorBox>::getOkButton(*box), Qt::LeftButton);
            },
        });
    EXPECT_EQ(optionsTitle, QStringLiteral("Competition Print Options"));
    EXPECT_EQ(message, QStringLiteral("Nothing to Print"));
}

TEST(PrintButton, CancellingTheCompetitionOptionsEndsTheRequestSilently)
{
    registerStandardPrinting();
    auto file = std::make_shared<GolfFile>();
    StandardDialog dialog(nullptr, QStringLiteral("Competition"), StandardDialog::Modality::Modal, file,
        PrintObject(cup(4, 1, 0, GolfCompetition::HCAP_APP_NEVER)), QString());
    auto *content = new StandardLabel(QStringLiteral("content"), &dialog);
    content->setBounds(0, 0, 100, 15);
    dialog.setBackgroundImage(QPixmap());
    dialog.setBounds(0, 0, 0, 0);
    whileModal(
        [&] {
            QTest::mouseClick(platform::Children<StandardDialog>::getPrintButton(dialog), Qt::LeftButton);
        },
        { [](QWidget *modal) {
            auto *options = qobject_cast<PrintOptionsDialog *>(modal);
            ASSERT_NE(options, nullptr);
            // Cancel leaves the options dialog without a selection, unlike the previous test,
            // where OK gave a selection that was present but empty.
            QTest::mouseClick(
                platform::Children<PrintOptionsDialog>::getCancelButton(*options), Qt::LeftButton);
        } });
    // The click has returned by now, so no dialog of the request may still be open.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(PrintButton, CancellingThePrinterDialogPrintsNothingAndIsNoFailure)
{
    GolfFile file;
    // The temporary table lives until the end of this full statement, so the kind that find()
    // returns can still be used by build(). `file` is declared first and therefore outlives the
    // job built from its address.
    auto job = PrintKindTable()
                   .find(file.getPlayerList(), QStringLiteral("Print Player List"))
                   ->build(file.getPlayerList(), &file);
    PrintOutcome outcome;
    bool asked = false;
    whileModal([&] { outcome = job->print(); }, { [&](QWidget *modal) {
        // The type is recorded instead of asserted, so that reject() still runs if another kind of
        // dialog appears; an ASSERT would leave the step with the dialog open.
        asked = qobject_cast<QPrintDialog *>(modal) != nullptr;
        qobject_cast<QDialog *>(modal)->reject();
    } });
    EXPECT_TRUE(asked);
    // Cancelling has a cause of its own, so a caller can tell the user's choice from a print that
    // went wrong.
    EXPECT_EQ(outcome.cause(), golf::PrintCause::Cancelled);
}
