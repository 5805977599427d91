// A competition set up through the real widgets, kept through save, load and
// a cancelled amendment; and its standings printed with their details.

#include "CompetitionDialogSupport.h"
#include "CompetitionFixtures.h"
#include "PdfPages.h"
#include "golf/competitions/CompetitionAmend.h"
#include "golf/competitions/CompetitionCardNew.h"
#include "golf/competitions/CompetitionNew.h"
#include "golf/competitions/CompetitionPrinting.h"
#include "golf/competitions/PlayerListAmend.h"
#include "golf/competitions/StandardCompetition.h"
#include "golf/competitions/StandardCompetitionBasic.h"
#include "golf/competitions/StandardCompetitionListBox.h"
#include "golf/competitions/StandardCompetitionListBoxPanel.h"
#include "golf/competitions/StandardCompetitionResultTable.h"
#include "golf/competitions/StandardCompetitionResultTableModel.h"
#include "golf/competitions/StandardCompetitionRoundBasic.h"
#include "golf/competitions/StandardCompetitionType.h"
#include "golf/competitions/StandardCompetitors.h"
#include "golf/competitions/StandardRounds.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/print/CompetitionResultPages.h"
#include "golf/print/GolfPrint.h"
#include "golf/print/PrintTableCell.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardList.h"
#include "golf/ui/widgets/StandardRadioButton.h"
#include "golf/ui/widgets/StandardTabbedPane.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "tests/golf/competitions/CompetitionCardNewChildren.h"
#include "tests/golf/competitions/CompetitionNewChildren.h"
#include "tests/golf/competitions/PlayerListAmendChildren.h"
#include "tests/golf/competitions/StandardCompetitionBasicChildren.h"
#include "tests/golf/competitions/StandardCompetitionChildren.h"
#include "tests/golf/competitions/StandardCompetitionTypeChildren.h"
#include "tests/golf/competitions/StandardCompetitorsChildren.h"
#include "tests/golf/competitions/StandardRoundsChildren.h"
#include "tests/golf/screens/cards/StandardCardChildren.h"
#include "tests/golf/ui/widgets/UserInput.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace golf;
using userinput::clickRadio;
using userinput::typeAndLeave;

namespace workflowtest {

// 24 × 60 × 60 × 1000 milliseconds. The 64-bit type matters: 30 days come to 2,592,000,000, which
// is past the range of a 32-bit int.
constexpr qint64 day = 86'400'000;

// What a user sees of the competition: its settings, rounds and competitors.
QStringList summary(const GolfFile &file, const QString &name)
{
    // The search runs on after a match, so of several competitions with the same name the last one
    // listed is summarised.
    GolfCompetitionPtr c;
    for (const GolfCompetitionPtr &each : file.getCompetitionList()->items()) {
        if (each->getName() == name)
            c = each;
    }
    // A missing competition gives one line instead of a failure, so a test can compare against it
    // to show that a name is absent.
    if (!c)
        return { QStringLiteral("none") };
    // These six settings always fill positions 0 to 5, so the first round stands at position 6.
    // Tests index into the list on that basis, and a setting added here shifts them.
    QStringList lines { c->getName(), c->getTypeName(), c->getLeague(),
        QString::number(double(c->getHcapMultiplier())), QString::number(c->getHandicapApplied()),
        c->getTrophyPicture() && c->getTrophyPicture()->hasPhoto() ? QStringLiteral("trophy")
                                                                   : QStringLiteral("no trophy") };
    // Rounds keep the order of the competition's own list, so two summaries differ when the rounds
    // are swapped as well as when one is changed.
    for (const GolfCardPtr &round : c->getCompRoundList()->items())
        lines << round->getFullName() + QLatin1Char('|') + round->getCourseCard()->getName()
                + QLatin1Char('|') + round->getCompetitionRef();
    for (const GolfPlayerPtr &player : c->getCompPlayerList()->items())
        lines << player->getFullName(true);
    return lines;
}

} // namespace workflowtest

// Builds one competition by driving the dialog's own controls, then compares its summary after
// each trip through a file. The summary taken right after creation is the yardstick for both later
// loads.
TEST(CompetitionWorkflow, ASpringMedalSetUpThroughTheWidgetsSurvivesSaveLoadAndACancelledAmend)
{
    const GolfFilePtr file = competitionstest::society();
    // The new rounds are dated from 30 days after the last card in the file's list, which must
    // therefore not be empty.
    const qint64 first = file->getCardList()->items().back()->getDateTime() + 30 * workflowtest::day;
    {
        // The inner block destroys the dialog before the file is summarised and saved, so what is
        // checked afterwards lives in the file and not in the editor.
        CompetitionNew dialog(
            nullptr, QStringLiteral("New Competition"), StandardDialog::Modality::Modal, 0, 0, file);
        dialog.show();
        StandardCompetition &editor = *platform::Children<CompetitionNew>::editor(dialog);
        typeAndLeave(platform::Children<StandardCompetitionBasic>::compName(
                         *platform::Children<StandardCompetition>::basicCompetition(editor)),
            QStringLiteral("Spring Medal"));
        // The tabs are reached by position: 1 holds the type, 2 the competitors and 3 the rounds.
        // Reordering the tabs means changing these numbers.
        platform::Children<StandardCompetition>::tabbedPane(editor)->setCurrentIndex(1);
        // Between them the two radio clicks must leave a Stableford league, which is read back
        // below from positions 1 and 2 of the summary.
        clickRadio(platform::Children<StandardCompetitionType>::jRadioButton2(
            *platform::Children<StandardCompetition>::compType(editor)));
        clickRadio(platform::Children<StandardCompetitionType>::jRadioButton3(
            *platform::Children<StandardCompetition>::compType(editor)));
        platform::Children<StandardCompetition>::tabbedPane(editor)->setCurrentIndex(3);
        // The later round is entered first on purpose. Only if the competition orders its rounds
        // by date can the earlier one come out as round 1.
        for (const qint64 date : { first + 7 * workflowtest::day, first }) {
            // The first callable makes the click that opens a dialog, and the second is handed
            // that dialog to fill in and close.
            competitionstest::answering(
                [&] {
                    platform::Children<StandardRounds>::add(
                        *platform::Children<StandardCompetition>::competitionCards(editor))
                        ->click();
                },
                [&](QWidget &d) {
                    // A cast to a reference throws if some other dialog turns up, so the wrong
                    // window cannot be answered by mistake.
                    auto &round = dynamic_cast<CompetitionCardNew &>(d);
                    platform::Children<CompetitionCardNew>::cardPanel(round)->getCard()->setDateTime(date);
                    platform::Children<CompetitionCardNew>::addButton(round)->click();
                });
        }
        platform::Children<StandardCompetition>::tabbedPane(editor)->setCurrentIndex(2);
        competitionstest::answering(
            [&] {
                platform::Children<StandardCompetitors>::amend(
                    *platform::Children<StandardCompetition>::competitors(editor))
                    ->click();
            },
            [](QWidget &d) {
                auto &chooser = dynamic_cast<PlayerListAmend &>(d);
                // The top row is selected afresh for each pass, and each pass has to add one
                // competitor to reach the count of 3 checked below.
                for (int i = 0; i < 3; ++i) {
                    platform::Children<PlayerListAmend>::fromList(chooser)->setCurrentRow(0);
                    platform::Children<PlayerListAmend>::addButton(chooser)->click();
                }
                // The chooser is left by rejecting it, yet the three players are expected to stay:
                // adding takes effect at once and does not wait for the dialog to be accepted.
                chooser.reject();
            });
        EXPECT_EQ(platform::Children<StandardCompetitors>::competitorsListBox(
                      *platform::Children<StandardCompetition>::competitors(editor))
                      ->count(),
            3);
        platform::Children<CompetitionNew>::addButton(dialog)->click();
        // Stops the test here if the dialog did not accept, as everything below needs the
        // competition to be in the file.
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
    }
    const QStringList created = workflowtest::summary(*file, QStringLiteral("Spring Medal"));
    // Six settings, two rounds and three players make 11 lines. The size is asserted first because
    // the lookups at 1, 2 and 6 need those entries to exist.
    ASSERT_EQ(created.size(), 6 + 2 + 3) << qPrintable(created.join(QLatin1Char('\n')));
    EXPECT_EQ(created.at(1), QStringLiteral("Stableford"));
    EXPECT_EQ(created.at(2), QStringLiteral("League"));
    EXPECT_TRUE(created.at(6).contains(QStringLiteral(" - Round 1 - "))) << "the earlier round is round 1";

    QTemporaryDir dir;
    // The directory lasts until the test ends and is then deleted with its contents, so both saves
    // and both loads can share this one path.
    const QString path = dir.filePath(QStringLiteral("Spring.glf"));
    const golf::GolfFileOutcome saved = file->save(path);
    ASSERT_TRUE(saved) << saved.detail().toStdString();
    const auto loaded = std::make_shared<GolfFile>();
    const golf::GolfFileOutcome opened = loaded->load(path);
    ASSERT_TRUE(opened) << opened.detail().toStdString();
    EXPECT_EQ(workflowtest::summary(*loaded, QStringLiteral("Spring Medal")), created);
    // The bytes are taken from the loaded file, the same object that the amendment dialog edits,
    // so the comparison after the cancel has like against like.
    const QByteArray before = competitionstest::savedBytes(*loaded);
    {
        CompetitionAmend dialog(nullptr, QStringLiteral("Amend Competition"), StandardDialog::Modality::Modal,
            0, 0, loaded, nullptr);
        dialog.show();
        StandardCompetitionListBox *box = dialog.getChooser()->getNameBox();
        // The competition is chosen by its text. A name that is not in the box would give index -1
        // and leave nothing selected.
        box->setCurrentIndex(box->findText(QStringLiteral("Spring Medal")));
        typeAndLeave(platform::Children<StandardCompetitionBasic>::compName(
                         *platform::Children<StandardCompetition>::basicCompetition(*dialog.getEditor())),
            QStringLiteral("Autumn Medal"));
        // The new name has been typed and the field left by now, so the cancel has a real edit to
        // discard.
        dialog.getCancelButton()->click();
    }
    // Comparing bytes reaches further than the summary: a change to anything that is saved shows
    // up here, even where the summary has no line for it.
    EXPECT_EQ(competitionstest::savedBytes(*loaded), before);
    const golf::GolfFileOutcome savedAgain = loaded->save(path);
    ASSERT_TRUE(savedAgain) << savedAgain.detail().toStdString();
    // A fresh file object is loaded, so nothing held in memory from the first load can stand in
    // for what was written.
    GolfFile again;
    const golf::GolfFileOutcome openedAgain = again.load(path);
    ASSERT_TRUE(openedAgain) << openedAgain.detail().toStdString();
    EXPECT_EQ(workflowtest::summary(again, QStringLiteral("Spring Medal")), created);
    EXPECT_EQ(
        workflowtest::summary(again, QStringLiteral("Autumn Medal")), QStringList { QStringLiteral("none") });
}

// Prints the overall standings and one round, checks each page as widgets first, and then checks
// the PDF made from those same pages.
TEST(CompetitionWorkflow, PrintedStandingsCarryTheDetailsAboveTheScreensTable)
{
    registerCompetitionPrinting();
    const GolfCompetitionPtr c = fixtures::competition(
        GolfCompetition::STROKE_PLAY, { .name = QStringLiteral("Summer Medal"), .rounds = 2 });
    c->setTieSecondPlaceResolution(GolfCompetition::TIE_ALLOW_TIES);
    c->setTieOtherPlaceResolution(GolfCompetition::TIE_ALLOW_TIES);
    const GolfPlayerPtr ashe = fixtures::addPlayer(*c, QStringLiteral("Ashe"));
    const GolfPlayerPtr bell = fixtures::addPlayer(*c, QStringLiteral("Bell"));
    const GolfPlayerPtr cole = fixtures::addPlayer(*c, QStringLiteral("Cole"));
    for (int round = 1; round <= 2; ++round) {
        // Ashe's card is all fours, 72 over 18 holes, so two rounds total the 144 looked for
        // below. Bell and Cole each have a single five, which makes 73. Cole gets no second card,
        // and the empty round prints as "-".
        fixtures::addCard(*c, ashe, round, fixtures::allFours());
        fixtures::addCard(*c, bell, round, fixtures::fours({ { 1, 5 } }));
        if (round == 1)
            fixtures::addCard(*c, cole, round, fixtures::fours({ { 2, 5 } }));
    }
    c->setCompleteRounds(2);
    const CompetitionResultPages pages(c);
    // The leading true asks for the overall standings and the one true in the first list for round
    // 2. That makes two pages, the overall one first.
    const GolfCompetitionPrintObject selection(true, { false, true }, { false, false });
    ASSERT_EQ(pages.plan(selection).totalPages(), 2);

    GolfPrint job(QStringLiteral("Fairvale"));
    for (int p = 1; p <= 2; ++p) {
        SCOPED_TRACE(p);
        std::unique_ptr<QWidget> page = pages.page(selection, p);
        ASSERT_NE(page, nullptr);
        // The two panels are unrelated pointer types to the conditional operator, so both are cast
        // to the common base. Page 1 must carry the competition's details and page 2 the round's.
        QWidget *details = p == 1
            ? static_cast<QWidget *>(page->findChild<StandardCompetitionBasic *>())
            : static_cast<QWidget *>(page->findChild<StandardCompetitionRoundBasic *>());
        ASSERT_NE(details, nullptr);
        // Maps the panel's lower edge into the page's coordinates, since the panel may sit inside
        // another widget and its own y would then not be measured from the top of the page.
        EXPECT_LE(details->mapTo(page.get(), QPoint(0, details->height())).y(), 130);
        QStringList cells;
        // Texts are trimmed so that padding around a cell's words does not defeat the exact match
        // in contains().
        for (QLabel *label : page->findChildren<QLabel *>())
            cells << label->text().trimmed();
        if (p == 1) {
            for (const char *text : { "Pos", "Name", "R1", "R2", "Total", "2", "Ann Cole", "73", "-", "144" })
                EXPECT_TRUE(cells.contains(QString::fromLatin1(text))) << text;
        } else {
            EXPECT_TRUE(cells.contains(QStringLiteral("Total")));
            EXPECT_FALSE(cells.contains(QStringLiteral("R1"))) << "a round's table has no round columns";
        }
        // The page is handed over to the job and the pointer is empty afterwards, so every check
        // on its widgets has to come before this.
        job.addPage(std::move(page), QStringLiteral("Summer Medal"));
    }
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("standings.pdf"));
    const PrintOutcome outcome = job.printToPdf(pdf);
    ASSERT_TRUE(outcome.ok()) << outcome.detail().toStdString();
    EXPECT_EQ(printtest::pdfPageSizes(pdf).size(), 2u);
    EXPECT_FALSE(printtest::renderPdfPage(pdf, 1, 72).isNull());
    // The panel and table are set on the class and not on the pages object, so they would outlast
    // this test if they were not cleared.
    CompetitionResultPages::setDetailsPanel(nullptr);
    CompetitionResultPages::setResultTable(nullptr);
}

// The screen's name column is narrower than a long name; on paper the
// column takes the room the page leaves, and what still does not fit wraps.
TEST(CompetitionWorkflow, PrintedStandingsHoldLongNamesWhole)
{
    registerCompetitionPrinting();
    // A league's table: places and points beside the name.
    const GolfCompetitionPtr c = fixtures::leagueWithAThirdPoint();
    const QString longName = QStringLiteral("Fotheringham-Smythe-Worthington");
    c->getCompPlayerList()->get(0)->setSurname(longName);
    c->getCompPlayerList()->get(0)->setFirstName(QStringLiteral("Maximilian-Alexander"));
    c->setCompleteRounds(4);
    // The screen's table is built only to learn how wide its name column, column 1, is. The
    // printed column is measured against that width.
    const StandardCompetitionResultTable screen(c);
    const int screenWidth = screen.getModel()->columnWidths().at(1);
    const CompetitionResultPages pages(c);
    std::unique_ptr<QWidget> page = pages.page(GolfCompetitionPrintObject(true, { false }, { false }), 1);
    ASSERT_NE(page, nullptr);
    int named = 0;
    for (const PrintTableCell *cell : page->findChildren<PrintTableCell *>()) {
        // The wrapped lines, joined again, must equal the text without its first character, so
        // wrapping may neither drop nor repeat a letter.
        EXPECT_EQ(cell->shownLines().join(QString()), cell->text().mid(1));
        EXPECT_LE(cell->geometry().right(), 644);
        // The bool counts as 0 or 1. The total of exactly 1 expected below also fails if the page
        // has no cells at all, when the loop would check nothing.
        named += cell->text().contains(longName);
        if (cell->text().trimmed() == QStringLiteral("Name"))
            EXPECT_GT(cell->width(), screenWidth);
    }
    EXPECT_EQ(named, 1);
    CompetitionResultPages::setDetailsPanel(nullptr);
    CompetitionResultPages::setResultTable(nullptr);
}
