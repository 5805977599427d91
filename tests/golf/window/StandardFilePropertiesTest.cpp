// The "File Details" panel: the counts of the open file's records.

#include "WindowTestSupport.h"

#include "golf/model/GolfCompetition.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfPlayer.h"
#include "golf/model/GolfPlayerList.h"
#include "golf/shell/GolfFile.h"
#include "golf/ui/widgets/StandardTextField.h"
#include "golf/window/FileDetailsCounts.h"
#include "golf/window/StandardFileProperties.h"
#include "tests/golf/window/StandardFilePropertiesChildren.h"

#include <QStyle>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace golf;

// Follows the counts from a loaded file into the fields, then changes the file and sets it again.
TEST(StandardFileProperties, TheReferenceSocietysCountsFillTheFields)
{
    QTemporaryDir folder;
    GolfFile file;
    ASSERT_TRUE(file.load(windowtest::jdkSociety(folder.path())));
    StandardFileProperties panel;
    EXPECT_EQ(panel.size(), QSize(StandardFileProperties::WIDTH, StandardFileProperties::HEIGHT));
    // The fields stay blank until a file is set, so the values below can only come from setFile.
    EXPECT_TRUE(children(panel).Players->text().isEmpty());
    // Card totals follow from the records: 3 courses of 2 cards give 6, and (1 + 2 + 3 + 1) rounds
    // of 2 cards give 14.
    panel.setFile(file);
    // The society: 7 players, 3 courses of 2 cards each, 4 competitions of
    // 1, 2, 3 and 1 rounds with 2 cards a round (the first and the last
    // closed), 16 practice cards, 2 match-play competitions under way.
    const std::vector<std::pair<StandardTextField *, QString>> fields {
        { children(panel).Location, file.getFileName() },
        { children(panel).Players, QStringLiteral("7") },
        { children(panel).Courses, QStringLiteral("3") },
        { children(panel).CourseCards, QStringLiteral("6") },
        { children(panel).PracticeCards, QStringLiteral("16") },
        { children(panel).CompetitionCards, QStringLiteral("14") },
        { children(panel).StrokeCompOpen, QStringLiteral("2") },
        { children(panel).StrokeCompComplete, QStringLiteral("2") },
        { children(panel).MatchCompOpen, QStringLiteral("2") },
        { children(panel).MatchCompComplete, QStringLiteral("0") },
    };
    for (const auto &[field, text] : fields) {
        EXPECT_EQ(field->text(), text);
        EXPECT_FALSE(field->isEditable());
    }

    // Each call counts afresh.
    file.getCompetitionList()->get(1)->setClosed(true);
    file.getPlayerList()->add(std::make_shared<GolfPlayer>());
    // The panel is handed the same file again to pick up the changes. Closing one competition
    // moves it from open to complete, so 2 and 2 become 1 and 3, and the added player makes 8.
    panel.setFile(file);
    EXPECT_EQ(children(panel).StrokeCompOpen->text(), QStringLiteral("1"));
    EXPECT_EQ(children(panel).StrokeCompComplete->text(), QStringLiteral("3"));
    EXPECT_EQ(children(panel).Players->text(), QStringLiteral("8"));
}

// Works on the counts alone, without a panel. A file that was never loaded still has its name as
// location.
TEST(StandardFileProperties, ANewFileCountsNothing)
{
    const GolfFile file(QStringLiteral("Untitled1.glf"));
    const FileDetailsCounts counts = FileDetailsCounts::of(file);
    EXPECT_EQ(counts.Location, QStringLiteral("Untitled1.glf"));
    for (const int count : { counts.Players, counts.Courses, counts.CourseCards, counts.PracticeCards,
             counts.CompetitionCards, counts.StrokeCompOpen, counts.StrokeCompComplete, counts.MatchCompOpen,
             counts.MatchCompComplete })
        EXPECT_EQ(count, 0);
}

// Checks that large numbers are neither cut off nor wider than their fields.
TEST(StandardFileProperties, CountsOfACardHeavySocietyShowEveryDigit)
{
    FileDetailsCounts counts;
    counts.Location = QStringLiteral("Society.glf");
    counts.Players = 1200;
    counts.Courses = 310;
    counts.CourseCards = 1240;
    counts.PracticeCards = 40050;
    counts.CompetitionCards = 199950;
    StandardFileProperties panel;
    // Setting the counts directly spares the test from building a file with some 240,000 cards.
    panel.setCounts(counts);
    const std::vector<std::pair<StandardTextField *, QString>> fields {
        { children(panel).Players, QStringLiteral("1200") },
        { children(panel).Courses, QStringLiteral("310") },
        { children(panel).CourseCards, QStringLiteral("1240") },
        { children(panel).PracticeCards, QStringLiteral("40050") },
        { children(panel).CompetitionCards, QStringLiteral("199950") },
    };
    for (const auto &[field, text] : fields) {
        EXPECT_EQ(field->text(), text);
        // The room a line edit gives its text: inside its frame, less its
        // own margin of 2 on each side.
        const QMargins margins = field->textMargins();
        // A field drawn without a frame loses no room to it, so the style's width counts only when
        // there is one.
        const int frame = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        // The frame is taken off twice, once for each side, and the 4 is the margin of 2 on both
        // sides.
        const int room = field->contentsRect().width() - 2 * frame - margins.left() - margins.right() - 4;
        EXPECT_LE(field->fontMetrics().horizontalAdvance(text), room) << text.toStdString();
        // QRect::right is the last column inside the rectangle, hence the - 1: a field at x = 10
        // with width 50 ends at 59 and just fits a group 60 wide.
        EXPECT_LE(field->geometry().right(), field->parentWidget()->width() - 1) << "inside its group";
    }
}
