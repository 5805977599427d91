/*
 * Drives the blocks of the competition editor one at a time with clicks and typed text, then
 * checks both what the widgets show and what reached the model. Inner widgets are reached through
 * platform::Children, and an Editor from the test support stands in for the surrounding dialog and
 * counts its refreshes. Some blocks just hold a value behind a setter and a getter, while others
 * edit the competition, scoring system, player list or sponsor they are given in place. Text is
 * entered either confirmed with typeAndReturn or left unconfirmed with replaceText, and the two
 * can take different paths into the model.
 */
#include "CompetitionsTestSupport.h"
#include "RecordBuilders.h"
#include "golf/competitions/AmendLeagueScoringSystem.h"
#include "golf/competitions/PlayerListAmend.h"
#include "golf/competitions/StandardCompetitionBasic.h"
#include "golf/competitions/StandardCompetitionListBox.h"
#include "golf/competitions/StandardCompetitionListBoxPanel.h"
#include "golf/competitions/StandardCompetitionSponsor.h"
#include "golf/competitions/StandardCompetitionType.h"
#include "golf/competitions/StandardCompetitors.h"
#include "golf/competitions/StandardHcapAppSelector.h"
#include "golf/competitions/StandardHcapMultSelector.h"
#include "golf/competitions/StandardLeagueScoringSystem.h"
#include "golf/competitions/StandardLeagueScoringSystemTable.h"
#include "golf/competitions/StandardTieResolutionSelector.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfPlayer.h"
#include "golf/ui/dialogs/StandardPanel.h"
#include "golf/ui/pictures/StandardEditablePicture.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardList.h"
#include "golf/ui/widgets/StandardRadioButton.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "tests/golf/competitions/AmendLeagueScoringSystemChildren.h"
#include "tests/golf/competitions/PlayerListAmendChildren.h"
#include "tests/golf/competitions/StandardCompetitionBasicChildren.h"
#include "tests/golf/competitions/StandardCompetitionSponsorChildren.h"
#include "tests/golf/competitions/StandardCompetitionTypeChildren.h"
#include "tests/golf/competitions/StandardCompetitorsChildren.h"
#include "tests/golf/competitions/StandardHcapAppSelectorChildren.h"
#include "tests/golf/competitions/StandardHcapMultSelectorChildren.h"
#include "tests/golf/competitions/StandardLeagueScoringSystemChildren.h"
#include "tests/golf/competitions/StandardLeagueScoringSystemTableChildren.h"
#include "tests/golf/competitions/StandardTieResolutionSelectorChildren.h"
#include "tests/golf/ui/pictures/StandardEditablePictureChildren.h"
#include "tests/golf/ui/widgets/UserInput.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace golf;
using competitionstest::Editor;
using golf::fixtures::player;
using userinput::clickRadio;
using userinput::replaceText;
using userinput::typeAndReturn;

namespace {

// Writes each line of the table as first-last:points, joined by spaces, so one comparison covers
// ranges, points and order. A line for places 7 to 10 worth 2 points gives 7-10:2, and an empty
// table gives an empty string.
QString rows(const GolfLeagueScoringSystem &system)
{
    QStringList lines;
    for (const GolfLeagueScoringTableLinePtr &line : system.getSystemTable())
        lines << QStringLiteral("%1-%2:%3").arg(line->getFirst()).arg(line->getLast()).arg(line->getPoints());
    return lines.join(QLatin1Char(' '));
}

// Collects the item texts in row order, so comparing the result also checks the sorting. The list
// must not be null.
QStringList shown(const StandardList *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

// Follows the selector through its fixed allowances and its typed one. Under a fixed choice the
// field is disabled, and under the typed choice the last accepted number counts.
TEST(StandardHcapMultSelector, ShowsStoredAllowancesAndTakesOnlyAllowancesTyped)
{
    StandardHcapMultSelector selector;
    EXPECT_TRUE(platform::Children<StandardHcapMultSelector>::jRadioButton1(selector)->isChecked());
    EXPECT_FALSE(platform::Children<StandardHcapMultSelector>::multiplierField(selector)->isEnabled());
    EXPECT_EQ(selector.getMultiplier(), 1.0f);

    // 0.875 is one of the fixed allowances, so setting it moves the choice to the second button
    // and leaves the field disabled.
    selector.setMultiplier(0.875f);
    EXPECT_TRUE(platform::Children<StandardHcapMultSelector>::jRadioButton2(selector)->isChecked());
    EXPECT_FALSE(platform::Children<StandardHcapMultSelector>::multiplierField(selector)->isEnabled());
    EXPECT_EQ(selector.getMultiplier(), 0.875f);

    clickRadio(platform::Children<StandardHcapMultSelector>::jRadioButton4(selector));
    EXPECT_TRUE(platform::Children<StandardHcapMultSelector>::multiplierField(selector)->isEnabled());
    // The widget is not on screen and gets no real focus change, so the handler for leaving the
    // field is called directly. It rewrites the text in decimal form.
    selector.Multiplier_focusLost();
    EXPECT_EQ(platform::Children<StandardHcapMultSelector>::multiplierField(selector)->text(),
        QStringLiteral("1.0"))
        << "the initial 1 left shows 1.0";
    EXPECT_EQ(selector.getMultiplier(), 1.0f);

    // Return trims the spaces and writes the accepted number back to the field.
    typeAndReturn(
        platform::Children<StandardHcapMultSelector>::multiplierField(selector), QStringLiteral(" 0.9 "));
    EXPECT_EQ(platform::Children<StandardHcapMultSelector>::multiplierField(selector)->text(),
        QStringLiteral("0.9"));
    EXPECT_EQ(selector.getMultiplier(), 0.9f);
    // Each of these is refused as an allowance: one is no number, one is negative and two name
    // special float values. The text stays in the field for the user to correct, while the getter
    // goes on giving the 0.9 accepted before.
    for (const char *text : { "abc", "NaN", "-1", "Infinity" }) {
        typeAndReturn(platform::Children<StandardHcapMultSelector>::multiplierField(selector),
            QString::fromLatin1(text));
        EXPECT_EQ(platform::Children<StandardHcapMultSelector>::multiplierField(selector)->text(),
            QString::fromLatin1(text))
            << "kept as typed";
        EXPECT_EQ(selector.getMultiplier(), 0.9f) << text;
    }

    // 0.9 matches none of the fixed allowances, so the setter falls to the typed choice and fills
    // and enables its field.
    selector.setMultiplier(0.9f);
    EXPECT_TRUE(platform::Children<StandardHcapMultSelector>::jRadioButton4(selector)->isChecked());
    EXPECT_TRUE(platform::Children<StandardHcapMultSelector>::multiplierField(selector)->isEnabled());
    EXPECT_EQ(platform::Children<StandardHcapMultSelector>::multiplierField(selector)->text(),
        QStringLiteral("0.9"));
    // A fixed choice overrides the 0.9 still held for the field: the getter gives 0.75 and the
    // field is disabled again.
    clickRadio(platform::Children<StandardHcapMultSelector>::jRadioButton3(selector));
    EXPECT_EQ(selector.getMultiplier(), 0.75f);
    EXPECT_FALSE(platform::Children<StandardHcapMultSelector>::multiplierField(selector)->isEnabled());

    // Read-only mode disables the buttons but makes the field non-editable, so the two are checked
    // through different properties.
    selector.setEditable(false);
    EXPECT_FALSE(platform::Children<StandardHcapMultSelector>::jRadioButton1(selector)->isEnabled());
    EXPECT_FALSE(platform::Children<StandardHcapMultSelector>::multiplierField(selector)->isEditable());
}

TEST(StandardHcapMultSelector, ATextTypedAndNotConfirmedStillCounts)
{
    StandardHcapMultSelector selector;
    selector.setMultiplier(0.9f);
    replaceText(
        platform::Children<StandardHcapMultSelector>::multiplierField(selector), QStringLiteral("0.8"));
    // The getter parses the text as it stands, so an allowance counts even if the user commits the
    // editor without leaving the field.
    EXPECT_EQ(selector.getMultiplier(), 0.8f);
    replaceText(
        platform::Children<StandardHcapMultSelector>::multiplierField(selector), QStringLiteral("NaN"));
    // The fallback is 0.9, the value last set, and not 0.8. Reading the unconfirmed 0.8 returned
    // it without storing it.
    EXPECT_EQ(selector.getMultiplier(), 0.9f);
}

TEST(StandardTieResolutionSelector, SettersAndGettersPerBox)
{
    StandardTieResolutionSelector ties;
    EXPECT_TRUE(platform::Children<StandardTieResolutionSelector>::jRadioButton1(ties)->isChecked());
    // First place starts with a choice, code 1, but buttons 4 to 8 all start unchecked until a
    // setter or a click picks one.
    for (StandardRadioButton *other :
        { platform::Children<StandardTieResolutionSelector>::jRadioButton4(ties),
            platform::Children<StandardTieResolutionSelector>::jRadioButton5(ties),
            platform::Children<StandardTieResolutionSelector>::jRadioButton6(ties),
            platform::Children<StandardTieResolutionSelector>::jRadioButton7(ties),
            platform::Children<StandardTieResolutionSelector>::jRadioButton8(ties) })
        EXPECT_FALSE(other->isChecked());
    EXPECT_EQ(ties.getFirstPlace(), 1);
    // The two captions differ by a space, and each is pinned exactly as it is shown.
    EXPECT_EQ(platform::Children<StandardTieResolutionSelector>::jRadioButton7(ties)->text(),
        QStringLiteral("By CountBack"));
    EXPECT_EQ(platform::Children<StandardTieResolutionSelector>::jRadioButton5(ties)->text(),
        QStringLiteral("By Count Back"));

    // One stored code with what each box should give back. The place value applies to first and
    // second place, which share the same codes, and the other value to the remaining places.
    struct Case
    {
        int stored;
        int place;
        int other;
    };
    // Codes 0 and 2 come back unchanged in all three boxes. Code 1 survives for first and second
    // place but becomes 2 for the other places, which offer no play-off. The unknown code 3 falls
    // to 2 everywhere.
    for (const Case &c : { Case { 0, 0, 0 }, Case { 1, 1, 2 }, Case { 2, 2, 2 }, Case { 3, 2, 2 } }) {
        SCOPED_TRACE(c.stored);
        ties.setFirstPlace(c.stored);
        ties.setSecondPlace(c.stored);
        ties.setOtherPlace(c.stored);
        EXPECT_EQ(ties.getFirstPlace(), c.place);
        EXPECT_EQ(ties.getSecondPlace(), c.place);
        EXPECT_EQ(ties.getOtherPlace(), c.other);
    }
    ties.setOtherPlace(1);
    EXPECT_TRUE(platform::Children<StandardTieResolutionSelector>::jRadioButton8(ties)->isChecked())
        << "a stored play-off shows as Allow Ties";
}

TEST(StandardHcapAppSelector, CodesOfTheThreeButtons)
{
    StandardHcapAppSelector app;
    EXPECT_EQ(app.getApp(), 0);
    // Pairs of stored and returned codes. The out-of-range 7 falls to 2, and 0 comes last so that
    // it has to move the choice back from another button.
    for (const auto &[stored, back] :
        { std::pair { 1, 1 }, std::pair { 2, 2 }, std::pair { 7, 2 }, std::pair { 0, 0 } }) {
        app.setApp(stored);
        EXPECT_EQ(app.getApp(), back);
    }
    app.setEditable(false);
    EXPECT_FALSE(platform::Children<StandardHcapAppSelector>::jRadioButton2(app)->isEnabled());
}

TEST(StandardCompetitionType, EachClickReachesTheCompetitionAndItsDetails)
{
    auto competition = std::make_shared<GolfCompetition>();
    Editor editor(competition);
    StandardCompetitionType type(nullptr, nullptr, &editor);
    // The details panel shares the competition with the type block but has no link to that block,
    // so it shows a change only after its own refresh.
    StandardCompetitionBasic details(StandardCompetitionBasic::Layout::Narrow, DialogMode::Amend);
    details.setCompetition(competition);
    // Before any value is set the block has a default for the type but none for League or
    // Cumulative, and scoring cannot be amended.
    EXPECT_TRUE(platform::Children<StandardCompetitionType>::jRadioButton1(type)->isChecked());
    EXPECT_FALSE(platform::Children<StandardCompetitionType>::jRadioButton3(type)->isChecked());
    EXPECT_FALSE(platform::Children<StandardCompetitionType>::jRadioButton4(type)->isChecked());
    EXPECT_FALSE(platform::Children<StandardCompetitionType>::amendScoring(type)->isEnabled());

    type.setCompetitionType(competition->getType());
    type.setLeague(competition->getLeagueCumulative());
    type.setLeagueScoringSystem(competition->getLeagueScoringSystem());
    // A new competition is cumulative, so loading its values checks the fourth button.
    EXPECT_TRUE(platform::Children<StandardCompetitionType>::jRadioButton4(type)->isChecked());

    // The two clicks fall in separate button groups: the first sets the type to Stableford, the
    // second sets League, and neither undoes the other.
    clickRadio(platform::Children<StandardCompetitionType>::jRadioButton2(type));
    clickRadio(platform::Children<StandardCompetitionType>::jRadioButton3(type));
    EXPECT_EQ(competition->getType(), GolfCompetition::STABLEFORD);
    EXPECT_EQ(competition->getLeagueCumulative(), GolfCompetition::LEAGUE);
    // One refresh for each click. The three setter calls above must add none, as loading values
    // into the block is not an edit.
    EXPECT_EQ(editor.refreshes, 2);
    EXPECT_TRUE(platform::Children<StandardCompetitionType>::amendScoring(type)->isEnabled());
    // The caption is put together from both settings, so it shows that both clicks reached the
    // shared competition.
    details.refresh();
    EXPECT_EQ(platform::Children<StandardCompetitionBasic>::type(details)->text(),
        QStringLiteral("Stableford League"));

    clickRadio(platform::Children<StandardCompetitionType>::jRadioButton4(type));
    // The scoring system applies to a league only, so leaving League disables its button.
    EXPECT_FALSE(platform::Children<StandardCompetitionType>::amendScoring(type)->isEnabled());
    EXPECT_EQ(competition->getLeagueCumulative(), GolfCompetition::CUMULATIVE);
    EXPECT_EQ(type.getLeague(), 1);
    EXPECT_EQ(type.getCompetitionType(), 1);

    // League is chosen again first. Under Cumulative the scoring button would be disabled in any
    // case, and the read-only check below would prove nothing.
    type.setLeague(0);
    type.setEditable(false);
    for (StandardRadioButton *radio : { platform::Children<StandardCompetitionType>::jRadioButton1(type),
             platform::Children<StandardCompetitionType>::jRadioButton2(type),
             platform::Children<StandardCompetitionType>::jRadioButton3(type),
             platform::Children<StandardCompetitionType>::jRadioButton4(type) })
        EXPECT_FALSE(radio->isEnabled());
    EXPECT_FALSE(platform::Children<StandardCompetitionType>::amendScoring(type)->isEnabled());
    type.setEditable(true);
    // The button comes back because League is still the held choice. Being editable alone does not
    // enable it.
    EXPECT_TRUE(platform::Children<StandardCompetitionType>::amendScoring(type)->isEnabled());
}

TEST(StandardCompetitionBasic, LayoutsShowTheirRowsAndTheNameIsReadOnlyInView)
{
    auto competition = std::make_shared<GolfCompetition>();
    competition->setName(QStringLiteral("Autumn Medal"));
    competition->setClosed(true);
    competition->getCompPlayerList()->add(player("Ann", "Lee"));
    StandardCompetitionBasic narrow(StandardCompetitionBasic::Layout::Narrow, DialogMode::Amend);
    // A refresh before any competition is set must be harmless and leave the fields blank.
    narrow.refresh();
    EXPECT_EQ(platform::Children<StandardCompetitionBasic>::compName(narrow)->text(), QString())
        << "nothing without a competition";
    narrow.setCompetition(competition);
    EXPECT_EQ(platform::Children<StandardCompetitionBasic>::compName(narrow)->text(),
        QStringLiteral("Autumn Medal"));
    EXPECT_EQ(platform::Children<StandardCompetitionBasic>::players(narrow)->text(), QStringLiteral("1"));
    // This is the caption of a competition with its default settings, as neither type nor league
    // was set above.
    EXPECT_EQ(platform::Children<StandardCompetitionBasic>::type(narrow)->text(),
        QStringLiteral("Stroke Play Competition"));
    // The panel has not been shown, so isVisible would be false for all its children. isVisibleTo
    // tells whether a child would appear once the panel does.
    EXPECT_TRUE(platform::Children<StandardCompetitionBasic>::players(narrow)->isVisibleTo(&narrow));
    EXPECT_FALSE(platform::Children<StandardCompetitionBasic>::complete(narrow)->isVisibleTo(&narrow));
    EXPECT_TRUE(platform::Children<StandardCompetitionBasic>::compName(narrow)->isEditable());
    // The type is derived from the competition, so its field stays read-only even in Amend mode,
    // where the name can be edited.
    EXPECT_FALSE(platform::Children<StandardCompetitionBasic>::type(narrow)->isEditable());
    EXPECT_EQ(narrow.size(), QSize(295, 210));

    StandardCompetitionBasic wide(StandardCompetitionBasic::Layout::Wide, DialogMode::View);
    wide.setCompetition(competition);
    // The closed flag set at the top appears as Yes. The wide layout shows this row in place of
    // the player count.
    EXPECT_EQ(platform::Children<StandardCompetitionBasic>::complete(wide)->text(), QStringLiteral("Yes"));
    EXPECT_TRUE(platform::Children<StandardCompetitionBasic>::complete(wide)->isVisibleTo(&wide));
    EXPECT_FALSE(platform::Children<StandardCompetitionBasic>::players(wide)->isVisibleTo(&wide));
    EXPECT_FALSE(platform::Children<StandardCompetitionBasic>::compName(wide)->isEditable());
    EXPECT_EQ(wide.size(), QSize(573, 100));
}

TEST(StandardCompetitionListBox, EmptyOrUnselectedChooserGivesNone)
{
    StandardCompetitionListBoxPanel panel;
    StandardCompetitionListBox *box = panel.getNameBox();
    // Asked before a list has been set at all. The next check repeats the question with a list
    // that is present but empty.
    EXPECT_EQ(box->getSelectedCompetition(), nullptr);
    box->setListBoxEntries(std::make_shared<GolfCompetitionList>());
    EXPECT_EQ(box->getSelectedCompetition(), nullptr);

    auto list = std::make_shared<GolfCompetitionList>();
    auto first = std::make_shared<GolfCompetition>();
    first->setName(QStringLiteral("Spring Cup"));
    list->add(first);
    // The spy is attached after the empty list went in, so it counts only what the filled list
    // signals.
    QSignalSpy actions(box, &StandardComboBox::actionPerformed);
    box->setListBoxEntries(list);
    EXPECT_EQ(actions.count(), 1) << "filling an empty box selects and signals the first entry";
    EXPECT_EQ(box->getSelectedCompetition(), first);
    EXPECT_EQ(box->currentText(), QStringLiteral("Spring Cup"));
    // Index -1 is Qt's value for no selection, which must give null even though the list still
    // holds an entry.
    box->setCurrentIndex(-1);
    EXPECT_EQ(box->getSelectedCompetition(), nullptr);

    // The caller passes just the position. The panel supplies its own size of 325 by 40.
    panel.setBounds(10, 20);
    EXPECT_EQ(panel.geometry(), QRect(10, 20, 325, 40));
}

TEST(StandardLeagueScoringSystem, EditsTheSystemOfANewLeagueCompetitionInPlace)
{
    GolfCompetition competition;
    competition.setLeagueCumulative(GolfCompetition::LEAGUE);
    // The dialog works on this same object, so each edit can be read from it at once, without
    // waiting for OK.
    const GolfLeagueScoringSystemPtr system = competition.getLeagueScoringSystem();
    AmendLeagueScoringSystem dialog(nullptr, QStringLiteral("Change League Scoring System"),
        StandardDialog::Modality::Modal, 0, 0, system);
    EXPECT_EQ(dialog.getHelpID(), QStringLiteral("StrokePlayCompetitionPoints"));
    EXPECT_EQ(platform::Children<AmendLeagueScoringSystem>::okButton(dialog)->text(), QStringLiteral("OK"));
    StandardLeagueScoringSystem &panel = *platform::Children<AmendLeagueScoringSystem>::panel(dialog);
    // The model behind the visible table is checked next to the system itself, so a change that
    // failed to reach the display would be caught.
    const auto *model = platform::Children<StandardLeagueScoringSystemTable>::tableModel(
        *platform::Children<StandardLeagueScoringSystem>::jTable1(panel));

    EXPECT_TRUE(platform::Children<StandardLeagueScoringSystem>::standardRadio(panel)->isChecked());
    // Seven lines cover ten places, because places 7 to 10 share one line. Places beyond the table
    // score the Other value, 1 here.
    EXPECT_EQ(rows(*system), QStringLiteral("1-1:10 2-2:8 3-3:6 4-4:5 5-5:4 6-6:3 7-10:2"));
    EXPECT_EQ(model->rowCount(), 7);
    EXPECT_EQ(platform::Children<StandardLeagueScoringSystem>::other(panel)->text(), QStringLiteral("1"));
    EXPECT_EQ(platform::Children<StandardLeagueScoringSystem>::noCard(panel)->text(), QStringLiteral("0"));
    // The list type is spelled out because these widgets are of different classes and share only
    // QWidget as a base. All of them belong to the user-defined system and stay disabled under the
    // standard one.
    for (QWidget *w :
        std::initializer_list<QWidget *> { platform::Children<StandardLeagueScoringSystem>::other(panel),
            platform::Children<StandardLeagueScoringSystem>::noCard(panel),
            platform::Children<StandardLeagueScoringSystem>::clear_All(panel),
            platform::Children<StandardLeagueScoringSystem>::fromPos(panel),
            platform::Children<StandardLeagueScoringSystem>::toPos(panel),
            platform::Children<StandardLeagueScoringSystem>::points(panel),
            platform::Children<StandardLeagueScoringSystem>::add(panel) })
        EXPECT_FALSE(w->isEnabled());

    clickRadio(platform::Children<StandardLeagueScoringSystem>::userRadio(panel));
    // The click changes the system right away, and OK has not been pressed yet.
    EXPECT_EQ(system->getScoringType(), GolfLeagueScoringSystem::NON_STANDARD);
    EXPECT_TRUE(platform::Children<StandardLeagueScoringSystem>::add(panel)->isEnabled());
    EXPECT_TRUE(platform::Children<StandardLeagueScoringSystem>::other(panel)->isEnabled());
    replaceText(platform::Children<StandardLeagueScoringSystem>::fromPos(panel), QStringLiteral("1"));
    replaceText(platform::Children<StandardLeagueScoringSystem>::toPos(panel), QStringLiteral("3"));
    replaceText(platform::Children<StandardLeagueScoringSystem>::points(panel), QStringLiteral("12"));
    QTest::mouseClick(platform::Children<StandardLeagueScoringSystem>::add(panel), Qt::LeftButton);
    // The new range swallows the lines for places 1, 2 and 3, so seven rows less three plus one
    // leave five.
    EXPECT_EQ(rows(*system), QStringLiteral("1-3:12 4-4:5 5-5:4 6-6:3 7-10:2"));
    EXPECT_EQ(model->rowCount(), 5);

    // 5 to 2 added without leaving a field.
    replaceText(platform::Children<StandardLeagueScoringSystem>::fromPos(panel), QStringLiteral("5"));
    replaceText(platform::Children<StandardLeagueScoringSystem>::toPos(panel), QStringLiteral("2"));
    replaceText(platform::Children<StandardLeagueScoringSystem>::points(panel), QStringLiteral("07"));
    QTest::mouseClick(platform::Children<StandardLeagueScoringSystem>::add(panel), Qt::LeftButton);
    // An end below the start is raised to the start, so 5 to 2 becomes the single place 5. The
    // points 07 are rewritten as 7, and the new line replaces 5-5:4.
    EXPECT_EQ(platform::Children<StandardLeagueScoringSystem>::toPos(panel)->text(), QStringLiteral("5"));
    EXPECT_EQ(platform::Children<StandardLeagueScoringSystem>::points(panel)->text(), QStringLiteral("7"));
    EXPECT_EQ(rows(*system), QStringLiteral("1-3:12 4-4:5 5-5:7 6-6:3 7-10:2"));

    // Leaving the from field raises the to field too.
    replaceText(platform::Children<StandardLeagueScoringSystem>::toPos(panel), QStringLiteral("2"));
    // Called directly in place of a real focus change. The from field still holds 5, so the 2 just
    // entered is raised to 5.
    panel.FromPos_focusLost();
    EXPECT_EQ(platform::Children<StandardLeagueScoringSystem>::toPos(panel)->text(), QStringLiteral("5"));

    // Points that are no number stop the add. The text stays as typed, and the table keeps its
    // lines.
    replaceText(platform::Children<StandardLeagueScoringSystem>::points(panel), QStringLiteral("x"));
    QTest::mouseClick(platform::Children<StandardLeagueScoringSystem>::add(panel), Qt::LeftButton);
    EXPECT_EQ(platform::Children<StandardLeagueScoringSystem>::points(panel)->text(), QStringLiteral("x"));
    EXPECT_EQ(rows(*system), QStringLiteral("1-3:12 4-4:5 5-5:7 6-6:3 7-10:2")) << "nothing inserted";

    // Confirming with Return writes the score straight to the system, which gives the next step a
    // value to keep.
    typeAndReturn(platform::Children<StandardLeagueScoringSystem>::noCard(panel), QStringLiteral("3"));
    EXPECT_EQ(system->getNoCardScore(), 3);
    clickRadio(platform::Children<StandardLeagueScoringSystem>::incRadio(panel));
    EXPECT_EQ(system->getNoCardScore(), 3) << "Incremental after User Defined keeps No Card";
    // Incremental scoring needs no table, so the points table and the entry row are hidden, not
    // merely disabled.
    EXPECT_FALSE(platform::Children<StandardLeagueScoringSystem>::pointsOuter(panel)->isVisibleTo(&panel));
    EXPECT_FALSE(platform::Children<StandardLeagueScoringSystem>::addPanel(panel)->isVisibleTo(&panel));
    // With 8 as the field size, third place earns 8 - 3 + 1 = 6 points. The table plays no part in
    // this.
    EXPECT_EQ(system->getPtsScored(8, 3), 6);

    clickRadio(platform::Children<StandardLeagueScoringSystem>::userRadio(panel));
    EXPECT_TRUE(platform::Children<StandardLeagueScoringSystem>::pointsOuter(panel)->isVisibleTo(&panel));
    // The lines edited earlier, 1-3:12 and 5-5:7, are gone: passing through Incremental does not
    // preserve a user-defined table.
    EXPECT_EQ(rows(*system), QStringLiteral("1-1:10 2-2:8 3-3:6 4-4:5 5-5:4 6-6:3 7-10:2"))
        << "User Defined after Incremental starts from the standard table";
    QTest::mouseClick(platform::Children<StandardLeagueScoringSystem>::clear_All(panel), Qt::LeftButton);
    EXPECT_EQ(model->rowCount(), 0);
    typeAndReturn(platform::Children<StandardLeagueScoringSystem>::other(panel), QStringLiteral("4"));
    // With the table empty, each of the twelve places falls through to the Other value of 4.
    for (int place = 1; place <= 12; ++place)
        EXPECT_EQ(system->getPtsScored(12, place), 4);

    // Going back to Standard discards both the cleared table and the typed Other value, which
    // returns to 1.
    clickRadio(platform::Children<StandardLeagueScoringSystem>::standardRadio(panel));
    EXPECT_EQ(rows(*system), QStringLiteral("1-1:10 2-2:8 3-3:6 4-4:5 5-5:4 6-6:3 7-10:2"))
        << "Standard after User Defined shows the standard rows";
    EXPECT_EQ(model->rowCount(), 7);
    EXPECT_EQ(platform::Children<StandardLeagueScoringSystem>::other(panel)->text(), QStringLiteral("1"));
}

TEST(StandardLeagueScoringSystem, OpeningKeepsAUserDefinedTableAndOKKeepsTypedValues)
{
    auto system = std::make_shared<GolfLeagueScoringSystem>();
    system->setScoringType(GolfLeagueScoringSystem::NON_STANDARD);
    // The table is emptied after the type is set, so the one line inserted next is all it holds
    // and any standard line appearing later would stand out.
    system->clearTable();
    system->insertTableLine(std::make_shared<GolfLeagueScoringTableLine>(1, 2, 5));
    system->setOtherScore(2);
    AmendLeagueScoringSystem dialog(nullptr, QStringLiteral("Change League Scoring System"),
        StandardDialog::Modality::Modal, 0, 0, system);
    StandardLeagueScoringSystem &panel = *platform::Children<AmendLeagueScoringSystem>::panel(dialog);
    EXPECT_TRUE(platform::Children<StandardLeagueScoringSystem>::userRadio(panel)->isChecked());
    // Opening the dialog selects User Defined without loading the standard lines, unlike a click
    // on that button after Incremental. Otherwise just looking at a stored table would overwrite
    // it.
    EXPECT_EQ(rows(*system), QStringLiteral("1-2:5"));
    EXPECT_EQ(platform::Children<StandardLeagueScoringSystem>::other(panel)->text(), QStringLiteral("2"));

    // Both texts are left unconfirmed, so OK itself has to commit them. A negative No Card score
    // is accepted.
    replaceText(platform::Children<StandardLeagueScoringSystem>::other(panel), QStringLiteral("6"));
    replaceText(platform::Children<StandardLeagueScoringSystem>::noCard(panel), QStringLiteral("-1"));
    QTest::mouseClick(platform::Children<AmendLeagueScoringSystem>::okButton(dialog), Qt::LeftButton);
    EXPECT_EQ(system->getOtherScore(), 6);
    EXPECT_EQ(system->getNoCardScore(), -1);
}

TEST(PlayerListAmend, MovesPlayersAndEnablesOnlyWhatCanAct)
{
    auto file = std::make_shared<GolfPlayerList>();
    const GolfPlayerPtr ann = player("Ann", "Lee");
    const GolfPlayerPtr bob = player("Bob", "Cole");
    const GolfPlayerPtr cat = player("Cat", "Amos");
    // A second object with the same name as the first. The chooser matches players by more than
    // the pointer, so this one is treated as the same player throughout.
    const GolfPlayerPtr annTwin = player("Ann", "Lee");
    for (const GolfPlayerPtr &p : { ann, bob, cat, annTwin })
        file->add(p);
    auto competitors = std::make_shared<GolfPlayerList>();
    competitors->add(ann);

    PlayerListAmend chooser(
        nullptr, QStringLiteral("Amend Player"), StandardDialog::Modality::Modal, 0, 0, file, competitors);
    EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Amend Player"));
    EXPECT_EQ(chooser.getHelpID(), QString());
    EXPECT_EQ(shown(platform::Children<PlayerListAmend>::fromList(chooser)),
        (QStringList { QStringLiteral("Amos, Cat"), QStringLiteral("Cole, Bob") }))
        << "Ann's namesake never shows as available";
    // Adding and removing one player each need a selected row in their own list, and nothing is
    // selected on opening.
    EXPECT_FALSE(platform::Children<PlayerListAmend>::addButton(chooser)->isEnabled());
    EXPECT_FALSE(platform::Children<PlayerListAmend>::removeButton(chooser)->isEnabled());

    // The list is sorted by surname, so row 1 is Bob Cole.
    platform::Children<PlayerListAmend>::fromList(chooser)->setCurrentRow(1);
    EXPECT_TRUE(platform::Children<PlayerListAmend>::addButton(chooser)->isEnabled());
    QTest::mouseClick(platform::Children<PlayerListAmend>::addButton(chooser), Qt::LeftButton);
    EXPECT_EQ(shown(platform::Children<PlayerListAmend>::selectedList(chooser)),
        (QStringList { QStringLiteral("Cole, Bob"), QStringLiteral("Lee, Ann") }));
    // This compares pointers: the competitors receive the object from the file and not a copy. Bob
    // comes before Ann, who was there first, so the underlying list is in sorted order as well.
    EXPECT_EQ(competitors->get(0), bob) << "the file's own player";
    EXPECT_FALSE(platform::Children<PlayerListAmend>::addButton(chooser)->isEnabled())
        << "no row selected after a move";
    EXPECT_FALSE(platform::Children<PlayerListAmend>::removeButton(chooser)->isEnabled());

    platform::Children<PlayerListAmend>::selectedList(chooser)->setCurrentRow(1);
    EXPECT_TRUE(platform::Children<PlayerListAmend>::removeButton(chooser)->isEnabled());
    QTest::mouseClick(platform::Children<PlayerListAmend>::removeButton(chooser), Qt::LeftButton);
    // Ann appears once, although the file holds two players of that name and neither is now a
    // competitor.
    EXPECT_EQ(shown(platform::Children<PlayerListAmend>::fromList(chooser)),
        (QStringList { QStringLiteral("Amos, Cat"), QStringLiteral("Lee, Ann") }));
    EXPECT_FALSE(platform::Children<PlayerListAmend>::removeButton(chooser)->isEnabled());

    QTest::mouseClick(platform::Children<PlayerListAmend>::addAllButton(chooser), Qt::LeftButton);
    // Bob was already in, and Cat and one Ann join him. The file's fourth player is Ann's namesake
    // and is left out.
    EXPECT_EQ(competitors->size(), 3);
    EXPECT_FALSE(platform::Children<PlayerListAmend>::addAllButton(chooser)->isEnabled());
    EXPECT_FALSE(platform::Children<PlayerListAmend>::addButton(chooser)->isEnabled());
    EXPECT_FALSE(platform::Children<PlayerListAmend>::removeButton(chooser)->isEnabled());
    EXPECT_TRUE(platform::Children<PlayerListAmend>::removeAllButton(chooser)->isEnabled());

    QTest::mouseClick(platform::Children<PlayerListAmend>::removeAllButton(chooser), Qt::LeftButton);
    // Removing all empties the very list passed in, and the available side again counts the
    // namesakes as one.
    EXPECT_EQ(competitors->size(), 0);
    EXPECT_EQ(platform::Children<PlayerListAmend>::fromList(chooser)->count(), 3);
    EXPECT_TRUE(platform::Children<PlayerListAmend>::addAllButton(chooser)->isEnabled());
    EXPECT_FALSE(platform::Children<PlayerListAmend>::removeAllButton(chooser)->isEnabled());
}

TEST(StandardCompetitors, ListsTheCompetitorsAndHidesAmendWhenReadOnly)
{
    auto file = std::make_shared<GolfPlayerList>();
    auto competitors = std::make_shared<GolfPlayerList>();
    competitors->add(player("Ann", "Lee"));
    competitors->add(player("Bob", "Cole"));
    // An editor without a competition is enough here, because the box takes its players from the
    // two lists it is given.
    Editor editor(nullptr);
    StandardCompetitors box(nullptr, nullptr, file, competitors, &editor);
    EXPECT_EQ(shown(platform::Children<StandardCompetitors>::competitorsListBox(box)),
        (QStringList { QStringLiteral("Cole, Bob"), QStringLiteral("Lee, Ann") }));
    EXPECT_EQ(box.size(), QSize(200, 322));
    box.setEditable(false);
    // A read-only box hides the amend button, where the selectors above disable theirs.
    EXPECT_FALSE(platform::Children<StandardCompetitors>::amend(box)->isVisibleTo(&box));
    auto other = std::make_shared<GolfPlayerList>();
    box.setCompetitors(other);
    // Setting another list must redraw the box at once, or the former competitors would still be
    // shown.
    EXPECT_EQ(platform::Children<StandardCompetitors>::competitorsListBox(box)->count(), 0);
}

TEST(StandardCompetitors, TheFocusedListsCurrentRowLooksLikeTheOthers)
{
    auto competitors = std::make_shared<GolfPlayerList>();
    competitors->add(player("Ann", "Lee"));
    competitors->add(player("Bob", "Cole"));
    StandardCompetitors box(nullptr, nullptr, std::make_shared<GolfPlayerList>(), competitors, nullptr);
    box.show();
    box.activateWindow();
    StandardList *list = platform::Children<StandardCompetitors>::competitorsListBox(box);
    list->setFocus();
    // The window must really be active, because a list in an inactive window may paint its current
    // row differently. The assertions stop the test before it compares meaningless images.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    ASSERT_TRUE(list->hasFocus());
    // The reference image is taken with the focus already in the list but no current row, so the
    // current row is the one thing that differs between the two pictures.
    list->setCurrentIndex(QModelIndex());
    const QImage without = list->grab().toImage();
    // NoUpdate moves the current row without selecting it. A normal call would select the row as
    // well, and the selection colour would change the picture.
    list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
    ASSERT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(list->grab().toImage(), without) << "the current row is painted as any other";
}

TEST(StandardCompetitionSponsor, ModesAndTextsKeptWhenConfirmed)
{
    for (DialogMode mode : { DialogMode::Delete, DialogMode::View }) {
        StandardCompetitionSponsor panel(nullptr, mode);
        auto sponsor = std::make_shared<GolfSponsor>();
        // The spaces are the probe: a commit that wrote the field back would trim them, so finding
        // them untouched shows that nothing was written.
        sponsor->setName(QStringLiteral(" Acme "));
        panel.setSponsor(sponsor);
        EXPECT_FALSE(platform::Children<StandardCompetitionSponsor>::sponsorName(panel)->isEditable());
        EXPECT_FALSE(platform::Children<StandardCompetitionSponsor>::sponsorTelephone(panel)->isEditable());
        EXPECT_FALSE(platform::Children<StandardEditablePicture>::getChangePicture(
            *platform::Children<StandardCompetitionSponsor>::sponsorPhotoPanel(panel))
                         ->isEnabled());
        panel.commitFields();
        EXPECT_EQ(sponsor->getName(), QStringLiteral(" Acme ")) << "a read-only panel changes nothing";
    }

    StandardCompetitionSponsor panel(nullptr, DialogMode::Amend);
    EXPECT_TRUE(platform::Children<StandardCompetitionSponsor>::sponsorName(panel)->isEditable());
    EXPECT_TRUE(platform::Children<StandardEditablePicture>::getChangePicture(
        *platform::Children<StandardCompetitionSponsor>::sponsorPhotoPanel(panel))
                    ->isEnabled());
    auto sponsor = std::make_shared<GolfSponsor>();
    sponsor->setPicture(std::make_shared<GolfPicture>());
    panel.setSponsor(sponsor);
    // The panel hands back the same picture object it was given and does not make a copy.
    EXPECT_EQ(platform::Children<StandardCompetitionSponsor>::sponsorPhotoPanel(panel)->getPicture(),
        sponsor->getPicture());
    EXPECT_FALSE(sponsor->getPicture()->hasPhoto()) << "showing an empty picture leaves it empty";

    typeAndReturn(
        platform::Children<StandardCompetitionSponsor>::sponsorName(panel), QStringLiteral("  Acme Golf  "));
    // Return trims the name both in the sponsor and in the field.
    EXPECT_EQ(sponsor->getName(), QStringLiteral("Acme Golf"));
    EXPECT_EQ(platform::Children<StandardCompetitionSponsor>::sponsorName(panel)->text(),
        QStringLiteral("Acme Golf"));
    // The sponsored flag follows from the name and was not set by the test.
    EXPECT_TRUE(sponsor->getSponsored());

    // Typed in two fields and committed by the editor without leaving either.
    replaceText(platform::Children<StandardCompetitionSponsor>::sponsorWeb(panel),
        QStringLiteral(" www.acme.example\t"));
    replaceText(platform::Children<StandardCompetitionSponsor>::sponsorEmail(panel),
        QStringLiteral("info@acme.example "));
    // Stands for the editor's own commit. It has to gather the pending text of each field, and it
    // trims tabs as well as spaces.
    panel.commitFields();
    EXPECT_EQ(sponsor->getWebsite(), QStringLiteral("www.acme.example"));
    EXPECT_EQ(sponsor->getEmail(), QStringLiteral("info@acme.example"));
    EXPECT_EQ(platform::Children<StandardCompetitionSponsor>::sponsorEmail(panel)->text(),
        QStringLiteral("info@acme.example"));

    typeAndReturn(platform::Children<StandardCompetitionSponsor>::sponsorName(panel), QStringLiteral("   "));
    // A name of spaces trims to nothing, which clears the flag again.
    EXPECT_FALSE(sponsor->getSponsored());
}

// A read-only sponsor shows each text whole, or from its start with an
// ellipsis where its field cuts it and the whole text as the tool tip;
// editable, a field holds and scrolls its text as typed.
TEST(StandardCompetitionSponsor, ACutReadOnlyTextEndsInAnEllipsis)
{
    // The web address must be too wide for its field at the panel's own size and the phone number
    // must fit, so that one panel shows both cases.
    const QString web = QStringLiteral("https://www.ashbyvale-golf-society.example.org/sponsors");
    const QString phone = QStringLiteral("01632 960123");
    for (DialogMode mode : { DialogMode::Delete, DialogMode::View, DialogMode::Amend }) {
        SCOPED_TRACE(int(mode));
        StandardCompetitionSponsor panel(nullptr, mode);
        auto sponsor = std::make_shared<GolfSponsor>();
        sponsor->setName(QStringLiteral("Acme"));
        sponsor->setWebsite(web);
        sponsor->setTelephone(phone);
        panel.setSponsor(sponsor);
        // What gets cut depends on the real width of the field, so the panel is given its proper
        // size and shown before anything is measured.
        panel.resize(StandardCompetitionSponsor::WIDTH, StandardCompetitionSponsor::HEIGHT);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        StandardTextField *field = platform::Children<StandardCompetitionSponsor>::sponsorWeb(panel);
        ASSERT_NE(field, nullptr);
        const bool readOnly = mode != DialogMode::Amend;
        // Only the display is shortened. The field's text stays whole, so reading it back loses
        // nothing.
        EXPECT_EQ(field->text(), web);
        const QString shown = field->shownText();
        // U+2026 is the ellipsis. Comparing with readOnly checks both directions at once: it must
        // be there in Delete and View and absent in Amend.
        EXPECT_EQ(shown.endsWith(QChar(0x2026)), readOnly) << shown.toStdString();
        if (readOnly) {
            // Without its last character, the ellipsis, the shown text must be an unbroken
            // beginning of the address. Its width, ellipsis included, must fit the room for text.
            EXPECT_TRUE(web.startsWith(shown.chopped(1))) << shown.toStdString();
            EXPECT_LE(field->fontMetrics().horizontalAdvance(shown), field->textRoom().width());
        } else {
            EXPECT_EQ(shown, web);
        }
        StandardTextField *telephone
            = platform::Children<StandardCompetitionSponsor>::sponsorTelephone(panel);
        ASSERT_NE(telephone, nullptr);
        EXPECT_EQ(telephone->shownText(), phone) << "a text that fits shows whole";
    }
}

TEST(StandardCompetitionType, AmendLeagueOpensThePointsEditorOverTheHeldSystem)
{
    auto competition = std::make_shared<GolfCompetition>();
    Editor editor(competition);
    StandardCompetitionType type(nullptr, nullptr, &editor);
    type.setLeagueScoringSystem(competition->getLeagueScoringSystem());
    type.setLeague(GolfCompetition::LEAGUE);

    QString title;
    QPoint at;
    // The click below opens a modal dialog and does not return until that closes. The timer is set
    // beforehand so that its code runs inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<AmendLeagueScoringSystem *>(QApplication::activeModalWidget());
        // If another window or none is active, the title stays empty and the check on it fails
        // without touching a null pointer.
        if (!dialog)
            return;
        title = dialog->windowTitle();
        at = dialog->pos();
        clickRadio(platform::Children<StandardLeagueScoringSystem>::incRadio(
            *platform::Children<AmendLeagueScoringSystem>::panel(*dialog)));
        QTest::mouseClick(platform::Children<AmendLeagueScoringSystem>::okButton(*dialog), Qt::LeftButton);
    });
    QTest::mouseClick(platform::Children<StandardCompetitionType>::amendScoring(type), Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("Change League Scoring System"));
    // The editor's dialog is placed at 100, 60, and adding 40 each way gives 140, 100.
    EXPECT_EQ(at, QPoint(140, 100)) << "40 right of and below the editor's dialog";
    // Read from the competition and not from the block: the dialog changed the system they share,
    // so nothing had to be handed back.
    EXPECT_EQ(
        competition->getLeagueScoringSystem()->getScoringType(), GolfLeagueScoringSystem::POINT_PER_PLACE);
}

TEST(StandardCompetitors, AmendMovesPlayersThenRefreshesTheEditorAndTheList)
{
    auto file = std::make_shared<GolfPlayerList>();
    file->add(player("Ann", "Lee"));
    file->add(player("Bob", "Cole"));
    auto competitors = std::make_shared<GolfPlayerList>();
    Editor editor(nullptr);
    StandardCompetitors box(nullptr, nullptr, file, competitors, &editor);

    QString title;
    // As the chooser is modal too, its clicks are queued before the button that opens it is
    // pressed.
    QTimer::singleShot(0, [&] {
        auto *chooser = qobject_cast<PlayerListAmend *>(QApplication::activeModalWidget());
        if (!chooser)
            return;
        title = chooser->windowTitle();
        QTest::mouseClick(platform::Children<PlayerListAmend>::addAllButton(*chooser), Qt::LeftButton);
        // The chooser is just closed, with no confirming step, because its moves go into the
        // competitor list as they are made.
        chooser->close();
    });
    QTest::mouseClick(platform::Children<StandardCompetitors>::amend(box), Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("Amend Player"));
    EXPECT_EQ(competitors->size(), 2);
    // One refresh for the whole visit to the chooser, not one for each of the two players moved.
    EXPECT_EQ(editor.refreshes, 1);
    // The box lists its competitors afresh once the chooser has closed, sorted by surname although
    // Ann was added to the file first.
    EXPECT_EQ(shown(platform::Children<StandardCompetitors>::competitorsListBox(box)),
        (QStringList { QStringLiteral("Cole, Bob"), QStringLiteral("Lee, Ann") }));
}
