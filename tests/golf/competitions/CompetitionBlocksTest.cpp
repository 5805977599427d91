#include "CompetitionsTestSupport.h"
#include "RecordBuilders.h"
#include "golf/competitions/AmendLeagueScoringSystem.h"
#include "golf/competitions/PlayerListAmend.h"
#include "golf/competitions/ReadOnlyTextField.h"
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

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace golf;
using competitionstest::Editor;
using golf::fixtures::player;

namespace {

// On its indicator: the middle of a wide radio button may lie beyond its text.
void clickRadio(QAbstractButton *radio)
{
    QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
}

void retype(StandardTextField *field, const QString &text)
{
    field->selectAll();
    field->del();
    QTest::keyClicks(field, text);
}

void typeAndReturn(StandardTextField *field, const QString &text)
{
    retype(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

QString rows(const GolfLeagueScoringSystem &system)
{
    QStringList lines;
    for (const GolfLeagueScoringTableLinePtr &line : system.getSystemTable())
        lines << QStringLiteral("%1-%2:%3").arg(line->getFirst()).arg(line->getLast()).arg(line->getPoints());
    return lines.join(QLatin1Char(' '));
}

QStringList shown(const StandardList *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

TEST(StandardHcapMultSelector, ShowsStoredAllowancesAndTakesOnlyAllowancesTyped)
{
    StandardHcapMultSelector selector;
    EXPECT_TRUE(selector.getJRadioButton1()->isChecked());
    EXPECT_FALSE(selector.getMultiplierField()->isEnabled());
    EXPECT_EQ(selector.getMultiplier(), 1.0f);

    selector.setMultiplier(0.875f);
    EXPECT_TRUE(selector.getJRadioButton2()->isChecked());
    EXPECT_FALSE(selector.getMultiplierField()->isEnabled());
    EXPECT_EQ(selector.getMultiplier(), 0.875f);

    clickRadio(selector.getJRadioButton4());
    EXPECT_TRUE(selector.getMultiplierField()->isEnabled());
    selector.Multiplier_focusLost();
    EXPECT_EQ(selector.getMultiplierField()->text(), QStringLiteral("1.0")) << "the initial 1 left shows 1.0";
    EXPECT_EQ(selector.getMultiplier(), 1.0f);

    typeAndReturn(selector.getMultiplierField(), QStringLiteral(" 0.9 "));
    EXPECT_EQ(selector.getMultiplierField()->text(), QStringLiteral("0.9"));
    EXPECT_EQ(selector.getMultiplier(), 0.9f);
    for (const char *text : { "abc", "NaN", "-1", "Infinity" }) {
        typeAndReturn(selector.getMultiplierField(), QString::fromLatin1(text));
        EXPECT_EQ(selector.getMultiplierField()->text(), QString::fromLatin1(text)) << "kept as typed";
        EXPECT_EQ(selector.getMultiplier(), 0.9f) << text;
    }

    selector.setMultiplier(0.9f);
    EXPECT_TRUE(selector.getJRadioButton4()->isChecked());
    EXPECT_TRUE(selector.getMultiplierField()->isEnabled());
    EXPECT_EQ(selector.getMultiplierField()->text(), QStringLiteral("0.9"));
    clickRadio(selector.getJRadioButton3());
    EXPECT_EQ(selector.getMultiplier(), 0.75f);
    EXPECT_FALSE(selector.getMultiplierField()->isEnabled());

    selector.setEditable(false);
    EXPECT_FALSE(selector.getJRadioButton1()->isEnabled());
    EXPECT_FALSE(selector.getMultiplierField()->isEditable());
}

TEST(StandardHcapMultSelector, ATextTypedAndNotConfirmedStillCounts)
{
    StandardHcapMultSelector selector;
    selector.setMultiplier(0.9f);
    retype(selector.getMultiplierField(), QStringLiteral("0.8"));
    EXPECT_EQ(selector.getMultiplier(), 0.8f);
    retype(selector.getMultiplierField(), QStringLiteral("NaN"));
    EXPECT_EQ(selector.getMultiplier(), 0.9f);
}

TEST(StandardTieResolutionSelector, SettersAndGettersPerBox)
{
    StandardTieResolutionSelector ties;
    EXPECT_TRUE(ties.getJRadioButton1()->isChecked());
    for (StandardRadioButton *other : { ties.getJRadioButton4(), ties.getJRadioButton5(),
             ties.getJRadioButton6(), ties.getJRadioButton7(), ties.getJRadioButton8() })
        EXPECT_FALSE(other->isChecked());
    EXPECT_EQ(ties.getFirstPlace(), 1);
    EXPECT_EQ(ties.getJRadioButton7()->text(), QStringLiteral("By CountBack"));
    EXPECT_EQ(ties.getJRadioButton5()->text(), QStringLiteral("By Count Back"));

    struct Case
    {
        int stored;
        int place;
        int other;
    };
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
    EXPECT_TRUE(ties.getJRadioButton8()->isChecked()) << "a stored play-off shows as Allow Ties";
}

TEST(StandardHcapAppSelector, CodesOfTheThreeButtons)
{
    StandardHcapAppSelector app;
    EXPECT_EQ(app.getApp(), 0);
    for (const auto &[stored, back] :
        { std::pair { 1, 1 }, std::pair { 2, 2 }, std::pair { 7, 2 }, std::pair { 0, 0 } }) {
        app.setApp(stored);
        EXPECT_EQ(app.getApp(), back);
    }
    app.setEditable(false);
    EXPECT_FALSE(app.getJRadioButton2()->isEnabled());
}

TEST(StandardCompetitionType, EachClickReachesTheCompetitionAndItsDetails)
{
    auto competition = std::make_shared<GolfCompetition>();
    Editor editor(competition);
    StandardCompetitionType type(nullptr, nullptr, &editor);
    StandardCompetitionBasic details(StandardCompetitionBasic::Layout::Narrow, DialogMode::Amend);
    details.setCompetition(competition);
    EXPECT_TRUE(type.getJRadioButton1()->isChecked());
    EXPECT_FALSE(type.getJRadioButton3()->isChecked());
    EXPECT_FALSE(type.getJRadioButton4()->isChecked());
    EXPECT_FALSE(type.getAmendScoring()->isEnabled());

    type.setCompetitionType(competition->getType());
    type.setLeague(competition->getLeagueCumulative());
    type.setLeagueScoringSystem(competition->getLeagueScoringSystem());
    EXPECT_TRUE(type.getJRadioButton4()->isChecked());

    clickRadio(type.getJRadioButton2());
    clickRadio(type.getJRadioButton3());
    EXPECT_EQ(competition->getType(), GolfCompetition::STABLEFORD);
    EXPECT_EQ(competition->getLeagueCumulative(), GolfCompetition::LEAGUE);
    EXPECT_EQ(editor.refreshes, 2);
    EXPECT_TRUE(type.getAmendScoring()->isEnabled());
    details.refresh();
    EXPECT_EQ(details.getType()->text(), QStringLiteral("Stableford League"));

    clickRadio(type.getJRadioButton4());
    EXPECT_FALSE(type.getAmendScoring()->isEnabled());
    EXPECT_EQ(competition->getLeagueCumulative(), GolfCompetition::CUMULATIVE);
    EXPECT_EQ(type.getLeague(), 1);
    EXPECT_EQ(type.getCompetitionType(), 1);

    type.setLeague(0);
    type.setEditable(false);
    for (StandardRadioButton *radio : { type.getJRadioButton1(), type.getJRadioButton2(),
             type.getJRadioButton3(), type.getJRadioButton4() })
        EXPECT_FALSE(radio->isEnabled());
    EXPECT_FALSE(type.getAmendScoring()->isEnabled());
    type.setEditable(true);
    EXPECT_TRUE(type.getAmendScoring()->isEnabled());
}

TEST(StandardCompetitionBasic, LayoutsShowTheirRowsAndTheNameIsReadOnlyInView)
{
    auto competition = std::make_shared<GolfCompetition>();
    competition->setName(QStringLiteral("Autumn Medal"));
    competition->setClosed(true);
    competition->getCompPlayerList()->add(player("Ann", "Lee"));
    StandardCompetitionBasic narrow(StandardCompetitionBasic::Layout::Narrow, DialogMode::Amend);
    narrow.refresh();
    EXPECT_EQ(narrow.getCompName()->text(), QString()) << "nothing without a competition";
    narrow.setCompetition(competition);
    EXPECT_EQ(narrow.getCompName()->text(), QStringLiteral("Autumn Medal"));
    EXPECT_EQ(narrow.getPlayers()->text(), QStringLiteral("1"));
    EXPECT_EQ(narrow.getType()->text(), QStringLiteral("Stroke Play Competition"));
    EXPECT_TRUE(narrow.getPlayers()->isVisibleTo(&narrow));
    EXPECT_FALSE(narrow.getComplete()->isVisibleTo(&narrow));
    EXPECT_TRUE(narrow.getCompName()->isEditable());
    EXPECT_FALSE(narrow.getType()->isEditable());
    EXPECT_EQ(narrow.size(), QSize(295, 210));

    StandardCompetitionBasic wide(StandardCompetitionBasic::Layout::Wide, DialogMode::View);
    wide.setCompetition(competition);
    EXPECT_EQ(wide.getComplete()->text(), QStringLiteral("Yes"));
    EXPECT_TRUE(wide.getComplete()->isVisibleTo(&wide));
    EXPECT_FALSE(wide.getPlayers()->isVisibleTo(&wide));
    EXPECT_FALSE(wide.getCompName()->isEditable());
    EXPECT_EQ(wide.size(), QSize(573, 100));
}

TEST(StandardCompetitionListBox, EmptyOrUnselectedChooserGivesNone)
{
    StandardCompetitionListBoxPanel panel;
    StandardCompetitionListBox *box = panel.getNameBox();
    EXPECT_EQ(box->getSelectedCompetition(), nullptr);
    box->setListBoxEntries(std::make_shared<GolfCompetitionList>());
    EXPECT_EQ(box->getSelectedCompetition(), nullptr);

    auto list = std::make_shared<GolfCompetitionList>();
    auto first = std::make_shared<GolfCompetition>();
    first->setName(QStringLiteral("Spring Cup"));
    list->add(first);
    QSignalSpy actions(box, &StandardComboBox::actionPerformed);
    box->setListBoxEntries(list);
    EXPECT_EQ(actions.count(), 1) << "filling an empty box selects and signals the first entry";
    EXPECT_EQ(box->getSelectedCompetition(), first);
    EXPECT_EQ(box->currentText(), QStringLiteral("Spring Cup"));
    box->setCurrentIndex(-1);
    EXPECT_EQ(box->getSelectedCompetition(), nullptr);

    panel.setBounds(10, 20);
    EXPECT_EQ(panel.geometry(), QRect(10, 20, 325, 40));
}

TEST(StandardLeagueScoringSystem, EditsTheSystemOfANewLeagueCompetitionInPlace)
{
    GolfCompetition competition;
    competition.setLeagueCumulative(GolfCompetition::LEAGUE);
    const GolfLeagueScoringSystemPtr system = competition.getLeagueScoringSystem();
    AmendLeagueScoringSystem dialog(nullptr, QStringLiteral("Change League Scoring System"),
        StandardDialog::Modality::Modal, 0, 0, system);
    EXPECT_EQ(dialog.getHelpID(), QStringLiteral("StrokePlayCompetitionPoints"));
    EXPECT_EQ(dialog.getOKButton()->text(), QStringLiteral("OK"));
    StandardLeagueScoringSystem &panel = *dialog.getPanel();
    const auto *model = panel.getJTable1()->getTableModel();

    EXPECT_TRUE(panel.getStandardRadio()->isChecked());
    EXPECT_EQ(rows(*system), QStringLiteral("1-1:10 2-2:8 3-3:6 4-4:5 5-5:4 6-6:3 7-10:2"));
    EXPECT_EQ(model->rowCount(), 7);
    EXPECT_EQ(panel.getOther()->text(), QStringLiteral("1"));
    EXPECT_EQ(panel.getNoCard()->text(), QStringLiteral("0"));
    for (QWidget *w : std::initializer_list<QWidget *> { panel.getOther(), panel.getNoCard(),
             panel.getClear_All(), panel.getFromPos(), panel.getToPos(), panel.getPoints(), panel.getAdd() })
        EXPECT_FALSE(w->isEnabled());

    clickRadio(panel.getUserRadio());
    EXPECT_EQ(system->getScoringType(), GolfLeagueScoringSystem::NON_STANDARD);
    EXPECT_TRUE(panel.getAdd()->isEnabled());
    EXPECT_TRUE(panel.getOther()->isEnabled());
    retype(panel.getFromPos(), QStringLiteral("1"));
    retype(panel.getToPos(), QStringLiteral("3"));
    retype(panel.getPoints(), QStringLiteral("12"));
    QTest::mouseClick(panel.getAdd(), Qt::LeftButton);
    EXPECT_EQ(rows(*system), QStringLiteral("1-3:12 4-4:5 5-5:4 6-6:3 7-10:2"));
    EXPECT_EQ(model->rowCount(), 5);

    // 5 to 2 added without leaving a field.
    retype(panel.getFromPos(), QStringLiteral("5"));
    retype(panel.getToPos(), QStringLiteral("2"));
    retype(panel.getPoints(), QStringLiteral("07"));
    QTest::mouseClick(panel.getAdd(), Qt::LeftButton);
    EXPECT_EQ(panel.getToPos()->text(), QStringLiteral("5"));
    EXPECT_EQ(panel.getPoints()->text(), QStringLiteral("7"));
    EXPECT_EQ(rows(*system), QStringLiteral("1-3:12 4-4:5 5-5:7 6-6:3 7-10:2"));

    // Leaving the from field raises the to field too.
    retype(panel.getToPos(), QStringLiteral("2"));
    panel.FromPos_focusLost();
    EXPECT_EQ(panel.getToPos()->text(), QStringLiteral("5"));

    retype(panel.getPoints(), QStringLiteral("x"));
    QTest::mouseClick(panel.getAdd(), Qt::LeftButton);
    EXPECT_EQ(panel.getPoints()->text(), QStringLiteral("x"));
    EXPECT_EQ(rows(*system), QStringLiteral("1-3:12 4-4:5 5-5:7 6-6:3 7-10:2")) << "nothing inserted";

    typeAndReturn(panel.getNoCard(), QStringLiteral("3"));
    EXPECT_EQ(system->getNoCardScore(), 3);
    clickRadio(panel.getIncRadio());
    EXPECT_EQ(system->getNoCardScore(), 3) << "Incremental after User Defined keeps No Card";
    EXPECT_FALSE(panel.getPointsOuter()->isVisibleTo(&panel));
    EXPECT_FALSE(panel.getAddPanel()->isVisibleTo(&panel));
    EXPECT_EQ(system->getPtsScored(8, 3), 6);

    clickRadio(panel.getUserRadio());
    EXPECT_TRUE(panel.getPointsOuter()->isVisibleTo(&panel));
    EXPECT_EQ(rows(*system), QStringLiteral("1-1:10 2-2:8 3-3:6 4-4:5 5-5:4 6-6:3 7-10:2"))
        << "User Defined after Incremental starts from the standard table";
    QTest::mouseClick(panel.getClear_All(), Qt::LeftButton);
    EXPECT_EQ(model->rowCount(), 0);
    typeAndReturn(panel.getOther(), QStringLiteral("4"));
    for (int place = 1; place <= 12; ++place)
        EXPECT_EQ(system->getPtsScored(12, place), 4);

    clickRadio(panel.getStandardRadio());
    EXPECT_EQ(rows(*system), QStringLiteral("1-1:10 2-2:8 3-3:6 4-4:5 5-5:4 6-6:3 7-10:2"))
        << "Standard after User Defined shows the standard rows";
    EXPECT_EQ(model->rowCount(), 7);
    EXPECT_EQ(panel.getOther()->text(), QStringLiteral("1"));
}

TEST(StandardLeagueScoringSystem, OpeningKeepsAUserDefinedTableAndOKKeepsTypedValues)
{
    auto system = std::make_shared<GolfLeagueScoringSystem>();
    system->setScoringType(GolfLeagueScoringSystem::NON_STANDARD);
    system->clearTable();
    system->insertTableLine(std::make_shared<GolfLeagueScoringTableLine>(1, 2, 5));
    system->setOtherScore(2);
    AmendLeagueScoringSystem dialog(nullptr, QStringLiteral("Change League Scoring System"),
        StandardDialog::Modality::Modal, 0, 0, system);
    StandardLeagueScoringSystem &panel = *dialog.getPanel();
    EXPECT_TRUE(panel.getUserRadio()->isChecked());
    EXPECT_EQ(rows(*system), QStringLiteral("1-2:5"));
    EXPECT_EQ(panel.getOther()->text(), QStringLiteral("2"));

    retype(panel.getOther(), QStringLiteral("6"));
    retype(panel.getNoCard(), QStringLiteral("-1"));
    QTest::mouseClick(dialog.getOKButton(), Qt::LeftButton);
    EXPECT_EQ(system->getOtherScore(), 6);
    EXPECT_EQ(system->getNoCardScore(), -1);
}

TEST(PlayerListAmend, MovesPlayersAndEnablesOnlyWhatCanAct)
{
    auto file = std::make_shared<GolfPlayerList>();
    const GolfPlayerPtr ann = player("Ann", "Lee");
    const GolfPlayerPtr bob = player("Bob", "Cole");
    const GolfPlayerPtr cat = player("Cat", "Amos");
    const GolfPlayerPtr annTwin = player("Ann", "Lee");
    for (const GolfPlayerPtr &p : { ann, bob, cat, annTwin })
        file->add(p);
    auto competitors = std::make_shared<GolfPlayerList>();
    competitors->add(ann);

    PlayerListAmend chooser(
        nullptr, QStringLiteral("Amend Player"), StandardDialog::Modality::Modal, 0, 0, file, competitors);
    EXPECT_EQ(chooser.windowTitle(), QStringLiteral("Amend Player"));
    EXPECT_EQ(chooser.getHelpID(), QString());
    EXPECT_EQ(shown(chooser.getFromList()),
        (QStringList { QStringLiteral("Amos, Cat"), QStringLiteral("Cole, Bob") }))
        << "Ann's namesake never shows as available";
    EXPECT_FALSE(chooser.getAddButton()->isEnabled());
    EXPECT_FALSE(chooser.getRemoveButton()->isEnabled());

    chooser.getFromList()->setCurrentRow(1);
    EXPECT_TRUE(chooser.getAddButton()->isEnabled());
    QTest::mouseClick(chooser.getAddButton(), Qt::LeftButton);
    EXPECT_EQ(shown(chooser.getSelectedList()),
        (QStringList { QStringLiteral("Cole, Bob"), QStringLiteral("Lee, Ann") }));
    EXPECT_EQ(competitors->get(0), bob) << "the file's own player";
    EXPECT_FALSE(chooser.getAddButton()->isEnabled()) << "no row selected after a move";
    EXPECT_FALSE(chooser.getRemoveButton()->isEnabled());

    chooser.getSelectedList()->setCurrentRow(1);
    EXPECT_TRUE(chooser.getRemoveButton()->isEnabled());
    QTest::mouseClick(chooser.getRemoveButton(), Qt::LeftButton);
    EXPECT_EQ(shown(chooser.getFromList()),
        (QStringList { QStringLiteral("Amos, Cat"), QStringLiteral("Lee, Ann") }));
    EXPECT_FALSE(chooser.getRemoveButton()->isEnabled());

    QTest::mouseClick(chooser.getAddAllButton(), Qt::LeftButton);
    EXPECT_EQ(competitors->size(), 3);
    EXPECT_FALSE(chooser.getAddAllButton()->isEnabled());
    EXPECT_FALSE(chooser.getAddButton()->isEnabled());
    EXPECT_FALSE(chooser.getRemoveButton()->isEnabled());
    EXPECT_TRUE(chooser.getRemoveAllButton()->isEnabled());

    QTest::mouseClick(chooser.getRemoveAllButton(), Qt::LeftButton);
    EXPECT_EQ(competitors->size(), 0);
    EXPECT_EQ(chooser.getFromList()->count(), 3);
    EXPECT_TRUE(chooser.getAddAllButton()->isEnabled());
    EXPECT_FALSE(chooser.getRemoveAllButton()->isEnabled());
}

TEST(StandardCompetitors, ListsTheCompetitorsAndHidesAmendWhenReadOnly)
{
    auto file = std::make_shared<GolfPlayerList>();
    auto competitors = std::make_shared<GolfPlayerList>();
    competitors->add(player("Ann", "Lee"));
    competitors->add(player("Bob", "Cole"));
    Editor editor(nullptr);
    StandardCompetitors box(nullptr, nullptr, file, competitors, &editor);
    EXPECT_EQ(shown(box.getCompetitorsListBox()),
        (QStringList { QStringLiteral("Cole, Bob"), QStringLiteral("Lee, Ann") }));
    EXPECT_EQ(box.size(), QSize(200, 322));
    box.setEditable(false);
    EXPECT_FALSE(box.getAmend()->isVisibleTo(&box));
    auto other = std::make_shared<GolfPlayerList>();
    box.setCompetitors(other);
    EXPECT_EQ(box.getCompetitorsListBox()->count(), 0);
}

TEST(StandardCompetitors, TheFocusedListsCurrentRowLooksLikeTheOthers)
{
    auto competitors = std::make_shared<GolfPlayerList>();
    competitors->add(player("Ann", "Lee"));
    competitors->add(player("Bob", "Cole"));
    StandardCompetitors box(nullptr, nullptr, std::make_shared<GolfPlayerList>(), competitors, nullptr);
    box.show();
    box.activateWindow();
    StandardList *list = box.getCompetitorsListBox();
    list->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    ASSERT_TRUE(list->hasFocus());
    list->setCurrentIndex(QModelIndex());
    const QImage without = list->grab().toImage();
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
        sponsor->setName(QStringLiteral(" Acme "));
        panel.setSponsor(sponsor);
        EXPECT_FALSE(panel.getSponsorName()->isEditable());
        EXPECT_FALSE(panel.getSponsorTelephone()->isEditable());
        EXPECT_FALSE(panel.getSponsorPhotoPanel()->getChangePicture()->isEnabled());
        panel.commitFields();
        EXPECT_EQ(sponsor->getName(), QStringLiteral(" Acme ")) << "a read-only panel changes nothing";
    }

    StandardCompetitionSponsor panel(nullptr, DialogMode::Amend);
    EXPECT_TRUE(panel.getSponsorName()->isEditable());
    EXPECT_TRUE(panel.getSponsorPhotoPanel()->getChangePicture()->isEnabled());
    auto sponsor = std::make_shared<GolfSponsor>();
    sponsor->setPicture(std::make_shared<GolfPicture>());
    panel.setSponsor(sponsor);
    EXPECT_EQ(panel.getSponsorPhotoPanel()->getPicture(), sponsor->getPicture());
    EXPECT_FALSE(sponsor->getPicture()->hasPhoto()) << "showing an empty picture leaves it empty";

    typeAndReturn(panel.getSponsorName(), QStringLiteral("  Acme Golf  "));
    EXPECT_EQ(sponsor->getName(), QStringLiteral("Acme Golf"));
    EXPECT_EQ(panel.getSponsorName()->text(), QStringLiteral("Acme Golf"));
    EXPECT_TRUE(sponsor->getSponsored());

    // Typed in two fields and committed by the editor without leaving either.
    retype(panel.getSponsorWeb(), QStringLiteral(" www.acme.example\t"));
    retype(panel.getSponsorEmail(), QStringLiteral("info@acme.example "));
    panel.commitFields();
    EXPECT_EQ(sponsor->getWebsite(), QStringLiteral("www.acme.example"));
    EXPECT_EQ(sponsor->getEmail(), QStringLiteral("info@acme.example"));
    EXPECT_EQ(panel.getSponsorEmail()->text(), QStringLiteral("info@acme.example"));

    typeAndReturn(panel.getSponsorName(), QStringLiteral("   "));
    EXPECT_FALSE(sponsor->getSponsored());
}

// A read-only sponsor shows each text whole, or from its start with an
// ellipsis where its field cuts it and the whole text as the tool tip;
// editable, a field holds and scrolls its text as typed.
TEST(StandardCompetitionSponsor, ACutReadOnlyTextEndsInAnEllipsis)
{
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
        panel.resize(StandardCompetitionSponsor::WIDTH, StandardCompetitionSponsor::HEIGHT);
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
        auto *field = qobject_cast<ReadOnlyTextField *>(panel.getSponsorWeb());
        ASSERT_NE(field, nullptr);
        const bool readOnly = mode != DialogMode::Amend;
        EXPECT_EQ(field->text(), web);
        const QString shown = field->shownText();
        EXPECT_EQ(shown.endsWith(QChar(0x2026)), readOnly) << shown.toStdString();
        if (readOnly) {
            EXPECT_TRUE(web.startsWith(shown.chopped(1))) << shown.toStdString();
            EXPECT_LE(field->fontMetrics().horizontalAdvance(shown), field->textRoom().width());
        } else {
            EXPECT_EQ(shown, web);
        }
        auto *telephone = qobject_cast<ReadOnlyTextField *>(panel.getSponsorTelephone());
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
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<AmendLeagueScoringSystem *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        title = dialog->windowTitle();
        at = dialog->pos();
        clickRadio(dialog->getPanel()->getIncRadio());
        QTest::mouseClick(dialog->getOKButton(), Qt::LeftButton);
    });
    QTest::mouseClick(type.getAmendScoring(), Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("Change League Scoring System"));
    EXPECT_EQ(at, QPoint(140, 100)) << "40 right of and below the editor's dialog";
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
    QTimer::singleShot(0, [&] {
        auto *chooser = qobject_cast<PlayerListAmend *>(QApplication::activeModalWidget());
        if (!chooser)
            return;
        title = chooser->windowTitle();
        QTest::mouseClick(chooser->getAddAllButton(), Qt::LeftButton);
        chooser->close();
    });
    QTest::mouseClick(box.getAmend(), Qt::LeftButton);
    EXPECT_EQ(title, QStringLiteral("Amend Player"));
    EXPECT_EQ(competitors->size(), 2);
    EXPECT_EQ(editor.refreshes, 1);
    EXPECT_EQ(shown(box.getCompetitorsListBox()),
        (QStringList { QStringLiteral("Cole, Bob"), QStringLiteral("Lee, Ann") }));
}
