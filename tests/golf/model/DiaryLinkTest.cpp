/*
 * Tests the links that lead to competition rounds and knock-outs, where the competition name
 * travels as a query parameter. Names are encoded when a link is built and decoded by queryValue,
 * so the tests make the round trip and also look at the raw link. The second half checks that
 * competition objects build their own links the same way.
 */
#include "golf/model/DiaryLink.h"

#include "CompetitionFixtures.h"

#include "golf/model/GolfMatchPlayCompetition.h"

#include <gtest/gtest.h>

using golf::DiaryLink;

TEST(DiaryLink, CompetitionNamesTravelEncodedAndComeBackWhole)
{
    // The names hold characters with a meaning in a link, such as &, #, %, = and ?, as well as
    // spaces and accents. Unencoded, "A&ROUND=9" would smuggle in a second ROUND parameter.
    const QString names[] = { QStringLiteral("Spring Cup"), QStringLiteral("Jack & Jill"),
        QStringLiteral("Cup #2"), QStringLiteral("50% Off=Free?"), QString::fromUtf8("C\u00f4t\u00e9 Trophy"),
        QStringLiteral("A&ROUND=9") };
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString round = DiaryLink::competitionRound(name, 3);
        EXPECT_TRUE(round.startsWith(QStringLiteral("competitionround.php?COMPNAME=")));
        EXPECT_TRUE(round.endsWith(QStringLiteral("&ROUND=3")));
        // The only raw & left is the separator before ROUND; any from the name must be encoded.
        EXPECT_EQ(round.count(u'&'), 1);
        EXPECT_FALSE(round.contains(u'#'));
        EXPECT_FALSE(round.contains(u' '));
        EXPECT_EQ(DiaryLink::queryValue(round, QStringLiteral("COMPNAME")), name);
        EXPECT_EQ(DiaryLink::queryValue(round, QStringLiteral("ROUND")), QStringLiteral("3"));

        const QString knockout = DiaryLink::matchPlayCompetition(name);
        EXPECT_TRUE(knockout.startsWith(QStringLiteral("matchplaycompetition.php?COMPNAME=")));
        EXPECT_EQ(DiaryLink::queryValue(knockout, QStringLiteral("COMPNAME")), name);
        // A key the link does not have gives a null string, which sets it apart from a key with an
        // empty value.
        EXPECT_TRUE(DiaryLink::queryValue(knockout, QStringLiteral("ROUND")).isNull());
    }
    EXPECT_EQ(DiaryLink::competitionRound(QStringLiteral("Jack & Jill"), 1),
        QStringLiteral("competitionround.php?COMPNAME=Jack%20%26%20Jill&ROUND=1"));
    EXPECT_TRUE(DiaryLink::queryValue(QStringLiteral(""), QStringLiteral("COMPNAME")).isNull());
}

TEST(DiaryLink, CompetitionsGiveTheirDiaryLinksEncoded)
{
    auto cup = fixtures::competition(
        golf::GolfCompetition::STROKE_PLAY, { .name = QStringLiteral("Jack & Jill #1"), .rounds = 2 });
    const QStringList links = cup->getDiaryLinks();
    // Asserted first because the lines below index the list. There is one link for each round, so
    // links[1] belongs to round 2.
    ASSERT_EQ(links.size(), 2);
    EXPECT_EQ(DiaryLink::queryValue(links[1], QStringLiteral("COMPNAME")), QStringLiteral("Jack & Jill #1"));
    EXPECT_EQ(DiaryLink::queryValue(links[1], QStringLiteral("ROUND")), QStringLiteral("2"));

    golf::GolfMatchPlayCompetition knockout;
    knockout.setName(QStringLiteral("Fish & Chips"));
    for (const QString &link : knockout.getDiaryLinks())
        EXPECT_EQ(DiaryLink::queryValue(link, QStringLiteral("COMPNAME")), QStringLiteral("Fish & Chips"));
}
