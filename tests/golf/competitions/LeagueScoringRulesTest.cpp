/*
 * Checks how a league's points table is edited and shown. The rules take the text of the input
 * fields, turn it into whole numbers and change a GolfLeagueScoringSystem, or refuse and leave it
 * as it was. The scoring type decides whether the table can be amended, and changing it can bring
 * the standard rows back. The table model then presents the same system object read-only, one row
 * per line.
 */
#include "golf/competitions/LeagueScoringRules.h"
#include "golf/competitions/StandardLeagueScoringSystemTableModel.h"

#include <QStringList>

#include <tuple>

#include <gtest/gtest.h>

using namespace golf;

namespace {

// The rows as "first-last:points", in table order.
QString rows(const GolfLeagueScoringSystem &system)
{
    // Puts the whole table into one string, so a single comparison covers the values, the order
    // and the number of rows.
    QStringList lines;
    for (const GolfLeagueScoringTableLinePtr &line : system.getSystemTable())
        lines << QStringLiteral("%1-%2:%3").arg(line->getFirst()).arg(line->getLast()).arg(line->getPoints());
    return lines.join(QLatin1Char(' '));
}

// Seven rows for ten places: the last one, 7-10:2, gives places 7 to 10 two points each.
const QString standardRows = QStringLiteral("1-1:10 2-2:8 3-3:6 4-4:5 5-5:4 6-6:3 7-10:2");

} // namespace

// The two answers are independent: STANDARD shows its points although they cannot be changed.
TEST(LeagueScoringRules, OnlyUserDefinedIsAmendableAndIncrementalHidesThePoints)
{
    EXPECT_FALSE(LeagueScoringRules::amendable(GolfLeagueScoringSystem::STANDARD));
    EXPECT_FALSE(LeagueScoringRules::amendable(GolfLeagueScoringSystem::POINT_PER_PLACE));
    EXPECT_TRUE(LeagueScoringRules::amendable(GolfLeagueScoringSystem::NON_STANDARD));
    EXPECT_TRUE(LeagueScoringRules::pointsShown(GolfLeagueScoringSystem::STANDARD));
    EXPECT_FALSE(LeagueScoringRules::pointsShown(GolfLeagueScoringSystem::POINT_PER_PLACE));
    EXPECT_TRUE(LeagueScoringRules::pointsShown(GolfLeagueScoringSystem::NON_STANDARD));
}

TEST(LeagueScoringRules, FieldsAreNormalisedAndToNeverPrecedesFrom)
{
    EXPECT_EQ(LeagueScoringRules::normalised(QStringLiteral("07")), QStringLiteral("7"));
    EXPECT_EQ(LeagueScoringRules::normalised(QStringLiteral("-0")), QStringLiteral("0"));
    EXPECT_EQ(LeagueScoringRules::normalised(QStringLiteral("x7")), std::nullopt);
    // The first argument is From and the second is To. The larger one is the result, so 5 and 2
    // give 5, as do 2 and 5; text that is no whole number gives no result.
    EXPECT_EQ(LeagueScoringRules::checkedTo(QStringLiteral("5"), QStringLiteral("2")), 5);
    EXPECT_EQ(LeagueScoringRules::checkedTo(QStringLiteral("2"), QStringLiteral("5")), 5);
    EXPECT_EQ(LeagueScoringRules::checkedTo(QStringLiteral("5"), QStringLiteral("two")), std::nullopt);
}

TEST(LeagueScoringRules, AddInsertsTheRowReadFromTheThreeFields)
{
    GolfLeagueScoringSystem system;
    system.setScoringType(GolfLeagueScoringSystem::NON_STANDARD);
    // The user-defined table starts out with the standard rows and not empty, and the expected
    // strings below build on that.
    ASSERT_EQ(rows(system), standardRows);

    // The new row takes the place of those it covers: 1-3:12 replaces 1-1, 2-2 and 3-3, and the
    // rows from place 4 on stay.
    EXPECT_TRUE(
        LeagueScoringRules::addLine(system, QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("12")));
    EXPECT_EQ(rows(system), QStringLiteral("1-3:12 4-4:5 5-5:4 6-6:3 7-10:2"));

    // Typed 5 to 2 and added at once: the row is 5 to 5, never reversed.
    EXPECT_TRUE(
        LeagueScoringRules::addLine(system, QStringLiteral("5"), QStringLiteral("2"), QStringLiteral("9")));
    EXPECT_EQ(rows(system), QStringLiteral("1-3:12 4-4:5 5-5:9 6-6:3 7-10:2"));

    // Each tuple has one bad field, in turn From, To and Points, so each field is shown to be
    // enough to refuse the row.
    for (const auto &[from, to, points] :
        { std::tuple { "a", "3", "1" }, std::tuple { "1", "3.0", "1" }, std::tuple { "1", "3", "" } }) {
        EXPECT_FALSE(LeagueScoringRules::addLine(
            system, QString::fromLatin1(from), QString::fromLatin1(to), QString::fromLatin1(points)));
    }
    EXPECT_EQ(rows(system), QStringLiteral("1-3:12 4-4:5 5-5:9 6-6:3 7-10:2")) << "nothing inserted";
}

TEST(LeagueScoringRules, OtherAndNoCardAreStoredOnlyAsWholeNumbers)
{
    GolfLeagueScoringSystem system;
    EXPECT_TRUE(LeagueScoringRules::storeOtherScore(system, QStringLiteral("3")));
    EXPECT_TRUE(LeagueScoringRules::storeNoCardScore(system, QStringLiteral("-2")));
    // A refused text must not overwrite what was stored before, so the 3 and the -2 are still
    // there at the end.
    EXPECT_FALSE(LeagueScoringRules::storeOtherScore(system, QStringLiteral("three")));
    EXPECT_FALSE(LeagueScoringRules::storeNoCardScore(system, QStringLiteral("1.5")));
    EXPECT_EQ(system.getOtherScore(), 3);
    EXPECT_EQ(system.getNoCardScore(), -2);
}

TEST(LeagueScoringRules, StandardAfterUserDefinedRestoresTheStandardRows)
{
    GolfLeagueScoringSystem system;
    system.setScoringType(GolfLeagueScoringSystem::NON_STANDARD);
    system.clearTable();
    system.setNoCardScore(4);
    system.setScoringType(GolfLeagueScoringSystem::POINT_PER_PLACE);
    EXPECT_EQ(system.getNoCardScore(), 4) << "Incremental after User Defined keeps the user's values";
    // Goes back to user-defined first, so that the change to STANDARD starts from that type. That
    // change discards the emptied table and the no-card score of 4.
    system.setScoringType(GolfLeagueScoringSystem::NON_STANDARD);
    system.setScoringType(GolfLeagueScoringSystem::STANDARD);
    EXPECT_EQ(rows(system), standardRows);
    EXPECT_EQ(system.getNoCardScore(), 0);
    EXPECT_EQ(system.getOtherScore(), 1);
}

TEST(StandardLeagueScoringSystemTableModel, ShowsEachLineAsThreeWholeNumbers)
{
    auto system = std::make_shared<GolfLeagueScoringSystem>();
    StandardLeagueScoringSystemTableModel model(system);
    ASSERT_EQ(model.rowCount(), 7);
    ASSERT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole), QStringLiteral("From Pos"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::DisplayRole), QStringLiteral("To Pos"));
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::DisplayRole), QStringLiteral("Points"));
    // Columns run from 0 to 2. One beyond them gives a fixed text and does not fail.
    EXPECT_EQ(StandardLeagueScoringSystemTableModel::getColumnName(3), QStringLiteral("invalid"));
    // Row 6 is the last of the seven, 7-10:2, and its three cells come back as numbers, not as
    // text.
    EXPECT_EQ(model.data(model.index(6, 0), Qt::DisplayRole), QVariant(7));
    EXPECT_EQ(model.data(model.index(6, 1), Qt::DisplayRole), QVariant(10));
    EXPECT_EQ(model.data(model.index(6, 2), Qt::DisplayRole), QVariant(2));
    EXPECT_EQ(model.getValueAt(0, 5), QVariant(QStringLiteral("error")));
    EXPECT_FALSE(model.flags(model.index(0, 0)).testFlag(Qt::ItemIsEditable));
    // The refused edit must leave the cell alone: the first row still shows 10 points and not 99.
    EXPECT_FALSE(model.setData(model.index(0, 2), 99, Qt::EditRole));
    EXPECT_EQ(model.data(model.index(0, 2), Qt::DisplayRole), QVariant(10));

    system->clearTable();
    // The system is handed to the model again after being emptied, and an empty table must give no
    // rows.
    model.setScoringSystem(system);
    EXPECT_EQ(model.rowCount(), 0);
}
