/*
 * Drives the score-card panel and the practice-card dialogs through their widgets and compares
 * what they show with the card records underneath. Scores are keyed into cells and handed to the
 * panel by one helper, and a second helper reads every cell and total back against the records.
 * Most tests begin with a society file from the test support code, whose course cards, players and
 * competitions feed the panels, so that file has to outlive them. The dialog test takes a single
 * card through adding, amending and deleting, and each stage depends on the one before.
 */
#include "tests/golf/screens/cards/PracticeCardNewChildren.h"
#include "tests/golf/screens/cards/PracticeCardSelectionChildren.h"

#include "CardsTestSupport.h"
#include "golf/model/GolfSponsor.h"
#include "golf/screens/cards/CardDisplay.h"
#include "golf/screens/cards/CardView.h"
#include "golf/screens/cards/PracticeCardAmend.h"
#include "golf/screens/cards/PracticeCardDelete.h"
#include "golf/screens/cards/PracticeCardNew.h"
#include "golf/screens/cards/StandardCard.h"
#include "golf/screens/cards/StandardCardLayout.h"
#include "golf/screens/cards/StandardCardListBox.h"
#include "golf/screens/courses/CardFocusTraversalPolicy.h"
#include "golf/screens/courses/StandardCardNumberTextfield.h"
#include "golf/screens/courses/StandardCardTitleTextfield.h"
#include "golf/screens/courses/StandardCourseListBox.h"
#include "golf/screens/players/StandardPlayerListBox.h"
#include "golf/ui/skin/StandardApplicationSkin.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardCheckBox.h"
#include "golf/ui/widgets/StandardComboBox.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "tests/golf/screens/cards/CardViewChildren.h"
#include "tests/golf/screens/cards/StandardCardChildren.h"

#include <QFontInfo>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace golf;

namespace {

// Selecting the old text first makes the typed digits replace it instead of joining it. The key
// events only change the cell, so setScore has to follow them: it receives the cell, not the text,
// together with the hole number counted from 1.
void type(StandardCard &panel, StandardCardNumberTextfield *cell, int hole, const QString &text)
{
    cell->selectAll();
    QTest::keyClicks(cell, text);
    panel.setScore(cell, hole);
}

// Every cell and sum the panel shows, against the records' own values.
void expectPanelShowsTheRecords(const StandardCard &panel)
{
    const GolfCardHoles &holes = *panel.getCard()->getHoles();
    for (int h = 1; h <= 18; ++h) {
        SCOPED_TRACE(h);
        // Holes count from 1 in the records but from 0 in the widget arrays, so hole 18 is
        // Score[17].
        const std::size_t i = std::size_t(h - 1);
        // toInt() gives 0 for empty or non-numeric text, so a blank cell and a shown "0" both
        // match a record value of 0.
        EXPECT_EQ(children(panel).Score[i]->text().toInt(), holes.getHoleScore(h));
        // A hole without a score must show a net score of 0. The record's net figure is only
        // consulted once there is a gross score to take shots from.
        EXPECT_EQ(children(panel).NetScore[i]->text().toInt(),
            holes.getHoleScore(h) == 0 ? 0 : holes.getHoleNetScore(h));
        EXPECT_EQ(children(panel).StablefordScore[i]->text().toInt(), holes.getHoleStableford(h));
        // isHidden() reads the cell's own hidden flag, so it works on a panel that was never
        // shown. isVisible() would be false for every cell here.
        EXPECT_EQ(children(panel).Score[i]->isHidden(), !holes.getHoleEnabled(h));
    }
    // The sums are read from the records rather than added up here, so these lines prove that the
    // panel and the records agree, not that the arithmetic itself is right.
    EXPECT_EQ(children(panel).STDScr->text().toInt(), holes.getScore());
    EXPECT_EQ(children(panel).STDOutScr->text().toInt(), holes.getOutScore());
    EXPECT_EQ(children(panel).STDInScr->text().toInt(), holes.getInScore());
    EXPECT_EQ(children(panel).STDNetScr->text().toInt(), holes.getNetScore());
    EXPECT_EQ(children(panel).STDOutNet->text().toInt(), holes.getOutNetScore());
    EXPECT_EQ(children(panel).STDInNet->text().toInt(), holes.getInNetScore());
    EXPECT_EQ(children(panel).STDStb->text().toInt(), holes.getStableford());
    EXPECT_EQ(children(panel).STDOutStb->text().toInt(), holes.getStablefordOut());
    EXPECT_EQ(children(panel).STDInStb->text().toInt(), holes.getStablefordIn());
    EXPECT_EQ(children(panel).Shots->text().toInt(), holes.getShotsReceived());
    EXPECT_EQ(children(panel).STDHandicap->text().toInt(), holes.getHandicap());
    EXPECT_EQ(children(panel).STDPar->text().toInt(), holes.getPar());
    EXPECT_EQ(children(panel).STDYards->text().toInt(), holes.getYards());
}

} // namespace

TEST(StandardCard, ScoringThroughThePanelShowsTheRecordsOwnFigures)
{
    const std::unique_ptr<GolfFile> file = cardstest::jdkSociety();
    ASSERT_TRUE(file);
    const GolfCourseCardPtr tees = file->getCourseCardList()->items().front();
    // Each case plays every hole at the same distance from par: with over = 2 a par 4 is entered
    // as 6, and with over = -1 as 3. A negative handicap stands for a plus player.
    const struct
    {
        const char *name;
        int handicap;
        float allowance;
        std::vector<int> excluded;
        bool nineHoles;
        int over;
    } cases[] = {
        { "scratch, level par", 0, 1.0f, {}, false, 0 },
        { "handicap 18, bogey golf", 18, 1.0f, {}, false, 1 },
        { "handicap 24 at seven eighths", 24, 0.875f, {}, false, 2 },
        { "handicap 10, holes 3 and 12 switched off", 10, 1.0f, { 3, 12 }, false, 1 },
        { "nine holes off handicap 14", 14, 1.0f, {}, true, 1 },
        { "plus two under par", -2, 1.0f, {}, false, -1 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh panel for each case keeps switched-off holes and scores from leaking into the
        // next one.
        StandardCard panel(
            nullptr, DialogMode::Add, file->getCompetitionList(), StandardCard::CardType::Practice);
        panel.setCourseCard(*tees);
        // The allowance goes straight into the records while the handicap goes through the panel
        // afterwards. 24 x 0.875 is exactly 21, so that case does not hang on how a fraction is
        // rounded.
        panel.getCard()->getHoles()->setMultiplier(c.allowance);
        panel.setHandicap(c.handicap);
        // click() toggles, so this switches a hole off only because its box starts out checked.
        // The check on getHoleEnabled further down would catch a box that started the other way.
        for (int hole : c.excluded)
            children(panel).Include[std::size_t(hole - 1)]->click();
        // Here the back nine is cleared with setChecked(false), which gives the same end state
        // whatever the boxes held before. It emits toggled but not clicked, so the panel must also
        // react when a box changes without a click.
        if (c.nineHoles) {
            for (int hole = 10; hole <= 18; ++hole)
                children(panel).Include[std::size_t(hole - 1)]->setChecked(false);
        }
        // Scores are typed into the switched-off holes too, so the panel and the records also have
        // to agree on cards where a disabled hole was given an entry.
        for (int h = 1; h <= 18; ++h)
            type(panel, children(panel).Score[std::size_t(h - 1)], h,
                QString::number(panel.getCard()->getHoles()->getHolePar(h) + c.over));
        for (int hole : c.excluded)
            EXPECT_FALSE(panel.getCard()->getHoles()->getHoleEnabled(hole));
        // With holes 3 and 12 excluded this expects 18 - 2 = 16, and 9 for the nine-hole case.
        EXPECT_EQ(
            panel.getCard()->getHoles()->getEnabledHoles(), c.nineHoles ? 9 : 18 - int(c.excluded.size()));
        expectPanelShowsTheRecords(panel);
        // A refused entry puts the stored value back.
        type(panel, children(panel).Score[0], 1, QStringLiteral("120"));
        // Hole 1 is never among the excluded holes, so its stored value is still the par plus over
        // entered by the loop above.
        EXPECT_EQ(children(panel).Score[0]->text(),
            QString::number(panel.getCard()->getHoles()->getHolePar(1) + c.over));
    }
}

// Three under par is an eagle on the panel as on the course card's legend.
TEST(StandardCard, ThreeUnderParShowsTheEagleMarker)
{
    const std::unique_ptr<GolfFile> file = cardstest::jdkSociety();
    ASSERT_TRUE(file);
    StandardCard panel(
        nullptr, DialogMode::Add, file->getCompetitionList(), StandardCard::CardType::Practice);
    panel.setCourseCard(*file->getCourseCardList()->items().front());
    // Looks for the first hole of par 4 or more, because three under a par 3 would be a score of
    // 0. The search stops at 18 to stay in range, and the assertion below fails if even that hole
    // is too short.
    int hole = 1;
    while (hole < 18 && panel.getCard()->getHoles()->getHolePar(hole) < 4)
        ++hole;
    const int par = panel.getCard()->getHoles()->getHolePar(hole);
    ASSERT_GE(par, 4);
    // The second entry needs a different hole, or it would overwrite the eagle: hole 1 normally,
    // hole 2 when hole 1 is already taken.
    const int other = hole == 1 ? 2 : 1;
    const std::size_t at = std::size_t(hole - 1);
    // A par 4 is entered as 1 and a par 5 as 2. The other hole goes three over, past double bogey,
    // so that the two extremes get different markers.
    type(panel, children(panel).Score[at], hole, QString::number(par - 3));
    type(panel, children(panel).Score[std::size_t(other - 1)], other,
        QString::number(panel.getCard()->getHoles()->getHolePar(other) + 3));
    EXPECT_EQ(children(panel).Score[at]->getType(), StandardCardNumberTextfield::EAGLE);
    EXPECT_EQ(children(panel).Score[std::size_t(other - 1)]->getType(), StandardCardNumberTextfield::OTHER);
}

TEST(StandardCard, TheTabPolicysFirstLastAndDefaultAreTheYardsOfHoleOne)
{
    auto competitions = std::make_shared<GolfCompetitionList>();
    // An empty competition list and no course card are enough here, since the policy is asked for
    // cells, not values. The same answers are expected in both modes.
    for (const DialogMode mode : { DialogMode::Add, DialogMode::View }) {
        StandardCard panel(nullptr, mode, competitions, StandardCard::CardType::Practice);
        const CardFocusTraversalPolicy &policy = *children(panel).focusPolicy;
        EXPECT_EQ(policy.getFirstComponent(), children(panel).Yards[0]) << int(mode);
        EXPECT_EQ(policy.getLastComponent(), children(panel).Yards[0]) << int(mode);
        EXPECT_EQ(policy.getDefaultComponent(), children(panel).Yards[0]) << int(mode);
    }
}

TEST(StandardCard, AStablefordCompetitionCardShowsItsOwnRecords)
{
    const std::unique_ptr<GolfFile> file = cardstest::jdkSociety();
    ASSERT_TRUE(file);
    // Goes through every card of every competition, so stroke play cards are checked along with
    // the Stableford ones.
    for (const auto &competition : file->getCompetitionList()->items()) {
        for (const GolfCardPtr &card : competition->getCompCardsList()->items()) {
            // viewPanel returns a raw pointer that the caller owns, so the unique_ptr destroys
            // each panel before the next card is opened.
            std::unique_ptr<StandardCard> panel(CardDisplay::viewPanel(nullptr, *card, *file, nullptr));
            expectPanelShowsTheRecords(*panel);
            EXPECT_FALSE(children(*panel).Score[0]->isEditable());
            // The Stableford total is hidden for stroke play and for no other type. A hidden label
            // keeps its text, which is why the comparison with the records above still covers it.
            EXPECT_EQ(
                children(*panel).STDStb->isHidden(), competition->getType() == GolfCompetition::STROKE_PLAY);
            EXPECT_EQ(children(*panel).competitionLab->text(),
                QStringLiteral("%1 - Round %2").arg(competition->getName()).arg(card->getRound()));
        }
    }
}

TEST(PracticeCardDialogs, ACardEnteredThroughTheWidgetsRecomputesThePlayersHandicaps)
{
    const std::unique_ptr<GolfFile> loaded = cardstest::jdkSociety();
    ASSERT_TRUE(loaded);
    // The dialogs take a shared pointer while the unique_ptr stays the real owner, hence the
    // deleter that does nothing. Locals are destroyed in reverse order, so the dialogs and this
    // pointer are gone before the file is freed.
    const GolfFilePtr file(loaded.get(), [](GolfFile *) {});
    // Index 1 has to match the row picked in the player box below, and the assertion after that
    // selection confirms it.
    const GolfPlayerPtr player = file->getPlayerList()->items()[1];
    const std::size_t count = file->getCardList()->items().size();
    // The player's handicaps in list order, taken before anything is added, to compare with the
    // same cards afterwards.
    std::vector<int> before;
    for (const GolfCardPtr &card : file->getCardList()->items()) {
        if (card->getPlayer() == player)
            before.push_back(card->getHandicap());
    }

    PracticeCardNew add(nullptr, 0, 0, file);
    StandardCard &panel = *platform::Children<PracticeCardNew>::cardPanel(add);
    EXPECT_EQ(children(panel).competitionLab->text(), QStringLiteral("Practice Card"));
    // The dialog is never shown, so plain isVisible() would be false. isVisibleTo() asks whether
    // the box would appear if the panel did.
    EXPECT_TRUE(children(panel).playerNameListBox->isVisibleTo(&panel));
    children(panel).playerNameListBox->setCurrentIndex(1);
    ASSERT_EQ(panel.getCard()->getPlayer(), player);
    children(panel).courseNameListBox->setCurrentIndex(0);
    ASSERT_FALSE(panel.getCard()->getCourseCard()->getName().isEmpty());
    // The day before the player's first card, far over par.
    panel.getCard()->setDateTime(file->getCardList()->items().front()->getDateTime() - 86400000);
    // Four over on every hole, so a par 4 is entered as 8.
    for (int h = 1; h <= 18; ++h)
        type(panel, children(panel).Score[std::size_t(h - 1)], h,
            QString::number(panel.getCard()->getHoles()->getHolePar(h) + 4));
    // click() would clear a box that is already checked, so it is pressed only when needed. The
    // assertion then makes sure the choice reached the card and not just the box.
    if (!children(panel).useForHandicap->isChecked())
        children(panel).useForHandicap->click();
    ASSERT_TRUE(panel.getCard()->getHandicapFrom());
    QTest::mouseClick(platform::Children<PracticeCardNew>::addButton(add), Qt::LeftButton);
    EXPECT_EQ(add.result(), QDialog::Accepted);
    ASSERT_EQ(file->getCardList()->items().size(), count + 1);
    // Repeated after each of the three dialogs, so a failure points to the stage that caused it.
    EXPECT_EQ(cardstest::cardWithoutEngineHandicap(*file, player), QString());
    std::vector<int> after;
    GolfCardPtr added;
    // Takes the player's first card in the list as the new one, which relies on it having been
    // dated a day before the list's first card. The remaining cards are collected in the same
    // order as before.
    for (const GolfCardPtr &card : file->getCardList()->items()) {
        if (card->getPlayer() != player)
            continue;
        if (!added)
            added = card;
        else
            after.push_back(card->getHandicap());
    }
    // The new card is left out, so both lists cover the same old cards. A difference therefore
    // means that at least one earlier card's handicap was recalculated.
    EXPECT_NE(after, before);

    PracticeCardAmend amend(nullptr, 0, 0, file);
    // Picks the player by displayed name rather than by row, so the test does not assume that this
    // box is ordered like the file's player list.
    platform::Children<PracticeCardSelection>::playerSelection(amend)->setCurrentIndex(
        platform::Children<PracticeCardSelection>::playerSelection(amend)->findText(
            player->getFullName(true)));
    platform::Children<PracticeCardSelection>::cardSelection(amend)->setCurrentIndex(0);
    // Must hold before any typing, or the loop below would overwrite one of the player's original
    // cards.
    ASSERT_EQ(platform::Children<PracticeCardSelection>::cardSelection(amend)->getSelectedCard(), added);
    StandardCard &amended = *platform::Children<PracticeCardSelection>::cardPanel(amend);
    for (int h = 1; h <= 18; ++h)
        type(amended, children(amended).Score[std::size_t(h - 1)], h,
            QString::number(amended.getCard()->getHoles()->getHolePar(h) - 1));
    QTest::mouseClick(platform::Children<PracticeCardSelection>::commitButton(amend), Qt::LeftButton);
    EXPECT_EQ(amend.result(), QDialog::Accepted);
    // Reads through the pointer taken before the amendment, so the new score has to land in that
    // same record and not in a replacement.
    EXPECT_EQ(added->getHoles()->getHoleScore(1), added->getHoles()->getHolePar(1) - 1);
    EXPECT_EQ(cardstest::cardWithoutEngineHandicap(*file, player), QString());

    PracticeCardDelete remove(nullptr, 0, 0, file);
    platform::Children<PracticeCardSelection>::playerSelection(remove)->setCurrentIndex(
        platform::Children<PracticeCardSelection>::playerSelection(remove)->findText(
            player->getFullName(true)));
    platform::Children<PracticeCardSelection>::cardSelection(remove)->setCurrentIndex(0);
    EXPECT_EQ(
        platform::Children<PracticeCardSelection>::playerSelection(remove)->getSelectedPlayer(), player);
    // The delete dialog only displays the card, so its score cells must refuse input.
    EXPECT_FALSE(
        children(*platform::Children<PracticeCardSelection>::cardPanel(remove)).Score[0]->isEditable());
    // Both choice boxes wear the two-pixel blue line.
    for (QWidget *box :
        std::initializer_list<QWidget *> { platform::Children<PracticeCardSelection>::playerSelection(remove),
            platform::Children<PracticeCardSelection>::cardSelection(remove) }) {
        // grab() renders a widget that was never shown. Index 1 is the second pixel in from the
        // edge, which a border only one pixel wide would not reach.
        const QImage face = box->grab().toImage();
        EXPECT_EQ(face.pixelColor(1, face.height() / 2), StandardComboBox::BORDER);
        EXPECT_EQ(face.pixelColor(face.width() / 2, 1), StandardComboBox::BORDER);
    }
    QTest::mouseClick(remove.getActionButton(), Qt::LeftButton);
    // Back to the starting count: the one card added above is gone and no other went with it.
    EXPECT_EQ(file->getCardList()->items().size(), count);
    EXPECT_EQ(cardstest::cardWithoutEngineHandicap(*file, player), QString());
}

TEST(CardView, FindLiesInsideTheCriteriaFrame)
{
    const std::unique_ptr<GolfFile> loaded = cardstest::jdkSociety();
    ASSERT_TRUE(loaded);
    const GolfFilePtr file(loaded.get(), [](GolfFile *) {});
    CardView view(nullptr, QStringLiteral("Find Cards"), StandardDialog::Modality::Modal, 0, 0, file);
    const QWidget *find = platform::Children<CardView>::getFindButton(view);
    // A widget's geometry is given in its parent's coordinates, so the button can be compared
    // directly with the rectangle of the frame that holds it.
    const QWidget *frame = find->parentWidget();
    // The frame's etched border is two pixels wide.
    EXPECT_TRUE(frame->rect().adjusted(2, 2, -2, -2).contains(find->geometry()))
        << find->y() << " + " << find->height() << " in " << frame->height();
    const QWidget *above = platform::Children<CardView>::getCompetitionBox(view)->parentWidget();
    // QRect::bottom() is the last row inside the rectangle. A row at y 40 and 25 high ends at 64,
    // so the button may start at 65 at the earliest.
    EXPECT_GT(find->y(), above->geometry().bottom());
}

TEST(StandardCard, LongNamesShowTheirStartAndLongSponsorLinesStayBetweenTheTrophyAndThePhoto)
{
    const std::unique_ptr<GolfFile> file = cardstest::jdkSociety();
    ASSERT_TRUE(file);
    const GolfCompetitionPtr competition = file->getCompetitionList()->items().at(1);
    // The rest of the test edits this sponsor in place, so a competition without one must stop it
    // here.
    ASSERT_TRUE(competition->getSponsor());
    GolfSponsor &sponsor = *competition->getSponsor();
    sponsor.setName(QStringLiteral("Market Harborough Building Society Group"));
    sponsor.setWebsite(QStringLiteral("https://www.marketharboroughbuildingsocietygroup.co.uk/"));
    sponsor.setEmail(QStringLiteral("sponsorship.enquiries@marketharboroughbuildingsocietygroup.co.uk"));
    sponsor.setTelephone(QStringLiteral("01632 961 102"));
    const GolfCardPtr card = competition->getCompCardsList()->items().at(0);
    card->getCourse()->setName(QStringLiteral("Market Harborough Meadows Golf Centre 18"));
    // The shrinking face stops at its floor: Qt is never asked for a size
    // at or below nothing, even for a line too long for the floor.
    static QStringList warnings;
    // The list is static because a message handler is a plain function pointer and its lambda
    // cannot capture a local. Being static it survives a repeated run in the same process, hence
    // the clearing.
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &message) { warnings << message; });
    {
        // Sixty copies of a 14-character string make a line of 840 characters, far too long at any
        // readable size. The real number is put back at the end of the block because the later
        // checks expect a telephone line that fits.
        const QString telephone = sponsor.getTelephone();
        sponsor.setTelephone(QString(QStringLiteral("01632 961 102 ")).repeated(60));
        std::unique_ptr<StandardCard> tooLong(CardDisplay::viewPanel(nullptr, *card, *file, nullptr));
        // QFontInfo reports the font actually used, which can differ from the size that was
        // requested.
        EXPECT_GE(QFontInfo(children(*tooLong).sponsorTelephoneLab->font()).pointSizeF(),
            StandardCardLayout::sponsorLineSmallestPoints);
        sponsor.setTelephone(telephone);
    }
    // Restored before the results are examined, so later messages go to the usual handler again.
    // Other messages may have been collected, and only those about the point size count as
    // failures.
    qInstallMessageHandler(previous);
    for (const QString &warning : warnings)
        EXPECT_FALSE(warning.contains(QStringLiteral("Point size"))) << warning.toStdString();
    std::unique_ptr<StandardCard> panel(CardDisplay::viewPanel(nullptr, *card, *file, nullptr));
    // A name longer than its field shows its start, also after a refresh.
    panel->CopyCard();
    EXPECT_EQ(children(*panel).CourseName->text(), card->getCourse()->getName());
    // QLineEdit::setText leaves the cursor at the end, which scrolls a long text to its tail.
    // Position 0 is what keeps the start in view.
    EXPECT_EQ(children(*panel).CourseName->cursorPosition(), 0);

    // The website and email are too long for the normal label font and must shrink, while the
    // telephone line fits and must keep it.
    const struct
    {
        const QLabel *label;
        bool shrunk;
    } lines[] = { { children(*panel).sponsorWebsiteLab, true }, { children(*panel).sponsorEmailLab, true },
        { children(*panel).sponsorTelephoneLab, false } };
    for (const auto &line : lines) {
        SCOPED_TRACE(line.label->text().toStdString());
        ASSERT_FALSE(line.label->text().isEmpty());
        // Centred across the card: clear of the trophy's box (5, 83 wide)
        // and of the photo.
        const int advance = line.label->fontMetrics().horizontalAdvance(line.label->text());
        // The text can be wider or narrower than its label, so its edges are worked out from the
        // centre. With the centre at 250 and an advance of 300 it runs from 100 to 400, and 100
        // clears the trophy's right edge at 88.
        const QRect drawn = line.label->geometry();
        EXPECT_GE(drawn.center().x() - advance / 2, 5 + 83);
        EXPECT_LE(drawn.center().x() + advance / 2, StandardCardLayout::photoAt.x());
        // Comparing the two conditions tests both directions: a long line must have left the
        // normal font, and a short one must not have.
        EXPECT_EQ(line.label->font() == StandardApplicationSkin::LABELFONT(), !line.shrunk);
        EXPECT_GE(QFontInfo(line.label->font()).pointSizeF(), StandardCardLayout::sponsorLineSmallestPoints);
        // Whole, above the details block the panel lays over it.
        EXPECT_GE(drawn.height(), line.label->fontMetrics().ascent() + line.label->fontMetrics().descent());
        EXPECT_LT(drawn.bottom(), StandardCardLayout::CardDet1.top());
    }
}
