// The blocks driven through their widgets over a competition of a file the
// reference classes wrote, committed through the engine, saved and loaded.

#include "CardsTestSupport.h"
#include "CompetitionsTestSupport.h"
#include "golf/competitions/AmendLeagueScoringSystem.h"
#include "golf/competitions/PlayerListAmend.h"
#include "golf/competitions/StandardCompetitionSponsor.h"
#include "golf/competitions/StandardCompetitionType.h"
#include "golf/competitions/StandardHcapMultSelector.h"
#include "golf/competitions/StandardLeagueScoringSystem.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfPlayer.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/pictures/StandardEditablePicture.h"
#include "golf/ui/widgets/StandardButton.h"
#include "golf/ui/widgets/StandardList.h"
#include "golf/ui/widgets/StandardRadioButton.h"
#include "golf/ui/widgets/StandardSmallButton.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "tests/golf/competitions/AmendLeagueScoringSystemChildren.h"
#include "tests/golf/competitions/PlayerListAmendChildren.h"
#include "tests/golf/competitions/StandardCompetitionSponsorChildren.h"
#include "tests/golf/competitions/StandardCompetitionTypeChildren.h"
#include "tests/golf/competitions/StandardHcapMultSelectorChildren.h"
#include "tests/golf/competitions/StandardLeagueScoringSystemChildren.h"
#include "tests/golf/ui/widgets/UserInput.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace golf;
using userinput::clickRadio;
using userinput::typeAndReturn;

// The edits go to a clone, and one amend call carries them to the original before the save. A
// value found in the loaded file has therefore passed through the widgets, the clone, the amend
// and the file format in turn.
TEST(CompetitionBlocks, EditsDrivenThroughTheWidgetsSurviveAmendSaveAndLoad)
{
    const std::unique_ptr<GolfFile> file = cardstest::jdkSociety();
    const GolfCompetitionPtr original
        = file->getCompetitionList()->getCompetition(QStringLiteral("Competition 1"));
    ASSERT_NE(original, nullptr);
    // The fixture has to hold a sponsor whose picture has no photo. The last check, that an empty
    // picture stays empty, would mean nothing otherwise.
    ASSERT_NE(original->getSponsor(), nullptr);
    ASSERT_NE(original->getSponsor()->getPicture(), nullptr);
    ASSERT_FALSE(original->getSponsor()->getPicture()->hasPhoto());
    // Read before the chooser runs, as the baseline for the two competitors added later.
    const int competitorsBefore = original->getCompPlayerList()->size();

    const GolfCompetitionPtr copy = original->clone();
    competitionstest::Editor editor(copy);

    StandardHcapMultSelector allowance;
    allowance.setMultiplier(copy->getHcapMultiplier());
    // The typed allowance belongs to this choice. Its field is disabled while a fixed allowance is
    // chosen, so the click has to come before the typing.
    clickRadio(platform::Children<StandardHcapMultSelector>::jRadioButton4(allowance));
    typeAndReturn(
        platform::Children<StandardHcapMultSelector>::multiplierField(allowance), QStringLiteral("0.9"));

    StandardCompetitionType type(nullptr, nullptr, &editor);
    type.setCompetitionType(copy->getType());
    type.setLeague(copy->getLeagueCumulative());
    type.setLeagueScoringSystem(copy->getLeagueScoringSystem());
    // The click writes to the clone through the editor. Nothing below copies the league setting,
    // so the LEAGUE value expected after loading rests on this click alone.
    clickRadio(platform::Children<StandardCompetitionType>::jRadioButton3(type));
    {
        // The dialog receives the clone's own scoring system and edits it in place, which is why
        // nothing is copied back once it is closed.
        AmendLeagueScoringSystem league(nullptr, QStringLiteral("Change League Scoring System"),
            StandardDialog::Modality::Modal, 0, 0, copy->getLeagueScoringSystem());
        StandardLeagueScoringSystem &panel = *platform::Children<AmendLeagueScoringSystem>::panel(league);
        // The range fields and the add button are disabled under the standard system, so User
        // Defined must be chosen first.
        clickRadio(platform::Children<StandardLeagueScoringSystem>::userRadio(panel));
        typeAndReturn(platform::Children<StandardLeagueScoringSystem>::fromPos(panel), QStringLiteral("1"));
        typeAndReturn(platform::Children<StandardLeagueScoringSystem>::toPos(panel), QStringLiteral("2"));
        typeAndReturn(platform::Children<StandardLeagueScoringSystem>::points(panel), QStringLiteral("15"));
        QTest::mouseClick(platform::Children<StandardLeagueScoringSystem>::add(panel), Qt::LeftButton);
        QTest::mouseClick(platform::Children<AmendLeagueScoringSystem>::okButton(league), Qt::LeftButton);
    }

    std::vector<GolfPlayerPtr> added;
    {
        PlayerListAmend chooser(nullptr, QStringLiteral("Amend Player"), StandardDialog::Modality::Modal, 0,
            0, file->getPlayerList(), copy->getCompPlayerList());
        ASSERT_GE(chooser.getOtherPlayerList()->size(), 2);
        for (int i = 0; i < 2; ++i) {
            // The player is noted before the click because adding takes it out of the available
            // list and the next one moves up to index 0. That is also why both rounds use row 0.
            // This relies on the widget and the list behind it having the same order.
            added.push_back(chooser.getOtherPlayerList()->get(0));
            platform::Children<PlayerListAmend>::fromList(chooser)->setCurrentRow(0);
            QTest::mouseClick(platform::Children<PlayerListAmend>::addButton(chooser), Qt::LeftButton);
        }
    }

    StandardCompetitionSponsor sponsor(nullptr, DialogMode::Amend);
    sponsor.setSponsor(copy->getSponsor());
    typeAndReturn(platform::Children<StandardCompetitionSponsor>::sponsorName(sponsor),
        QStringLiteral("  Fairway Motors  "));

    // What the editor takes from its blocks when it commits.
    copy->setHcapMultiplier(allowance.getMultiplier());
    copy->getSponsor()->setPicture(
        platform::Children<StandardCompetitionSponsor>::sponsorPhotoPanel(sponsor)->getPicture());
    // The file's competition list goes in with the edited clone. On failure the reason is read
    // from the original, not from the clone.
    ASSERT_TRUE(original->amend(*copy, *file->getCompetitionList()))
        << qPrintable(original->getError().getMessage());

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Edited.glf"));
    const golf::GolfFileOutcome saved = file->save(path);
    ASSERT_TRUE(saved) << saved.detail().toStdString();
    // Loading into a fresh object keeps the in-memory file from satisfying the checks below.
    GolfFile loaded;
    const golf::GolfFileOutcome opened = loaded.load(path);
    ASSERT_TRUE(opened) << opened.detail().toStdString();
    const GolfCompetitionPtr competition
        = loaded.getCompetitionList()->getCompetition(QStringLiteral("Competition 1"));
    ASSERT_NE(competition, nullptr);

    // An exact comparison: the typed 0.9 must come back as the same float, with no rounding in the
    // file.
    EXPECT_EQ(competition->getHcapMultiplier(), 0.9f);
    EXPECT_EQ(competition->getLeagueCumulative(), GolfCompetition::LEAGUE);
    const GolfLeagueScoringSystem &system = *competition->getLeagueScoringSystem();
    EXPECT_EQ(system.getScoringType(), GolfLeagueScoringSystem::NON_STANDARD);
    QStringList rows;
    for (const GolfLeagueScoringTableLinePtr &line : system.getSystemTable())
        rows << QStringLiteral("%1-%2:%3").arg(line->getFirst()).arg(line->getLast()).arg(line->getPoints());
    EXPECT_EQ(rows.join(QLatin1Char(' ')), QStringLiteral("1-2:15 3-3:6 4-4:5 5-5:4 6-6:3 7-10:2"));

    const GolfPlayerList &competitors = *competition->getCompPlayerList();
    ASSERT_EQ(competitors.size(), competitorsBefore + 2);
    for (const GolfPlayerPtr &player : added) {
        SCOPED_TRACE(player->getFullName(true).toStdString());
        // Loading builds new player objects, so the added players are found by full name and not
        // by pointer.
        const auto found = std::find_if(competitors.items().begin(), competitors.items().end(),
            [&](const GolfPlayerPtr &p) { return p->getFullName(true) == player->getFullName(true); });
        ASSERT_NE(found, competitors.items().end());
        EXPECT_TRUE(loaded.getPlayerList()->alreadyInList(**found))
            << "a competitor is the file's own player";
    }
    // The competitors who were there before the edit must also still match a player of the loaded
    // file, not just the two added ones.
    for (const GolfPlayerPtr &p : competitors.items())
        EXPECT_TRUE(loaded.getPlayerList()->alreadyInList(*p));

    ASSERT_NE(competition->getSponsor(), nullptr);
    EXPECT_EQ(competition->getSponsor()->getName(), QStringLiteral("Fairway Motors"));
    ASSERT_NE(competition->getSponsor()->getPicture(), nullptr);
    EXPECT_FALSE(competition->getSponsor()->getPicture()->hasPhoto())
        << "an empty sponsor picture stays empty";
}
