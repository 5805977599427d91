/*
 * Checks the list of stroke-play competitions and the combined list that also takes knock-outs,
 * both with the latest end date first. The helpers build competitions by name and date, and most
 * results are compared as lists of names. The order comes from the dates of the rounds, so a
 * change made through amend has to sort the list again. Lookups and deletions work through the
 * cursor, and here a deletion leaves it on the competition that followed, unlike in the list of
 * cards.
 */
#include "CompetitionFixtures.h"

#include "golf/model/GolfAllCompetitionsList.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfMatchPlayCompetition.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <variant>
#include <vector>

using namespace fixtures;
using golf::GolfAllCompetitionsList;
using golf::GolfCompetition;
using golf::GolfCompetitionList;
using golf::GolfMatchPlayCompetition;
using golf::GolfMatchPlayCompetitionPtr;

namespace {

// A competition with one round on the given date.
GolfCompetitionPtr endingOn(const QString &name, qint64 date)
{
    // The single round gives the competition its end date, which is what the list sorts by.
    auto comp = std::make_shared<GolfCompetition>();
    comp->setName(name);
    addRound(*comp, date);
    return comp;
}

// A knock-out has no rounds to take its dates from, so both are set directly. It sorts by the end
// date; the start 30 days earlier just makes a plausible span.
GolfMatchPlayCompetitionPtr knockOut(const QString &name, qint64 end)
{
    auto comp = std::make_shared<GolfMatchPlayCompetition>();
    comp->setName(name);
    comp->setStartDate(end - 30 * day);
    comp->setEndDate(end);
    return comp;
}

QStringList competitionNames(const GolfCompetitionList &list)
{
    QStringList out;
    for (const auto &c : list.items())
        out << c->getName();
    return out;
}

QStringList competitionNames(const GolfAllCompetitionsList &list)
{
    QStringList out;
    // The items are variants of two pointer types, so the name is read through a visitor that
    // works for either kind.
    for (const auto &c : list.items())
        out << std::visit([](const auto &comp) { return comp->getName(); }, c);
    return out;
}

} // namespace

TEST(GolfCompetitionList, NewListIsEmptyWithADefaultCurrentCompetition)
{
    GolfCompetitionList list;
    EXPECT_EQ(list.size(), 0);
    ASSERT_TRUE(list.getCurrent());
    EXPECT_EQ(list.getCurrent()->getName(), "Practice");
    EXPECT_EQ(list.getCursor(), -1);
    // setFirst succeeds on an empty list as well, so its result does not say whether there is a
    // competition to read; getNext does.
    EXPECT_TRUE(list.setFirst());
    EXPECT_FALSE(list.getNext());
}

TEST(GolfCompetitionList, KeepsTheLatestEndDateFirst)
{
    GolfCompetitionList list;
    list.add(endingOn("Middle", startDate));
    list.add(endingOn("Latest", startDate + 30 * day));
    list.add(endingOn("Oldest", startDate - 300 * day));
    list.add(endingOn("Also middle", startDate));
    // The two competitions ending on startDate stay in the order in which they were added.
    EXPECT_EQ(competitionNames(list), (QStringList { "Latest", "Middle", "Also middle", "Oldest" }));

    // Without rounds the end date is the present moment, so an unplanned competition comes ahead
    // of the dated ones.
    auto unplanned = std::make_shared<GolfCompetition>();
    unplanned->setName("No rounds");
    list.add(unplanned);
    EXPECT_EQ(list.get(0)->getName(), "No rounds");
    EXPECT_EQ(list.getCursor(), 0);
}

TEST(GolfCompetitionList, AmendResortsTheList)
{
    GolfCompetitionList list;
    auto early = endingOn("Early", startDate);
    list.add(early);
    list.add(endingOn("Late", startDate + day));
    auto copy = early->clone();
    copy->getCompRoundList()->get(0)->setDateTime(startDate + 2 * day);
    // The copy's round moves from startDate to two days later, past the end of "Late". The list is
    // passed along so that amend can sort it.
    ASSERT_TRUE(early->amend(*copy, list));
    EXPECT_EQ(competitionNames(list), (QStringList { "Early", "Late" }));
}

TEST(GolfCompetitionList, LooksUpNamesExactly)
{
    GolfCompetitionList list;
    list.add(endingOn("Spring Cup", startDate));
    list.add(endingOn("Autumn Cup", startDate + day));

    EXPECT_EQ(list.getCompetition("Spring Cup")->getName(), "Spring Cup");
    // "Autumn Cup" ends a day later and stands at 0, so "Spring Cup" is at 1. The lookup leaves
    // the cursor on its find.
    EXPECT_EQ(list.getCursor(), 1);
    EXPECT_EQ(list.getCurrent()->getName(), "Spring Cup");
    EXPECT_FALSE(list.getCompetition("spring cup"));
    // A failed lookup runs through the whole list and leaves the cursor at the size, 2, so a walk
    // after it needs setFirst.
    EXPECT_EQ(list.getCursor(), 2);
    EXPECT_FALSE(list.getCompetition(QString()));

    // The date of 0 differs from the listed one, which shows that the name alone decides.
    EXPECT_TRUE(list.alreadyExists(*endingOn("Autumn Cup", 0)));
    EXPECT_FALSE(list.alreadyExists(*endingOn("AUTUMN CUP", 0)));
}

TEST(GolfCompetitionList, DeleteCurrentMovesToTheFollowingCompetitionAndRemovesTheLast)
{
    GolfCompetitionList list;
    list.add(endingOn("A", startDate + 2 * day));
    list.add(endingOn("B", startDate + day));
    list.add(endingOn("C", startDate));

    ASSERT_TRUE(list.getItem(0));
    EXPECT_TRUE(list.deleteCurrent());
    // B has moved into the place of A and is current at once. A loop that calls getNext after a
    // deletion here would pass over B.
    EXPECT_EQ(list.getCurrent()->getName(), "B");
    ASSERT_TRUE(list.getItem(1));
    // Removing the last competition is a success too; none is left current.
    EXPECT_TRUE(list.deleteCurrent());
    EXPECT_EQ(competitionNames(list), (QStringList { "B" }));
    // C was the last, so nothing followed it to become current. Callers have to test getCurrent
    // for null after a deletion.
    EXPECT_EQ(list.getCurrent(), nullptr);
    EXPECT_FALSE(list.getNext());
    list.setFirst();
    EXPECT_FALSE(list.deleteCurrent());
    EXPECT_EQ(list.size(), 1);
    EXPECT_THROW(list.get(1), std::out_of_range);
}

TEST(GolfCompetitionList, HandsItsCompetitionsToTheHandicapEngine)
{
    GolfCompetitionList list;
    auto comp = endingOn("Cup", startDate);
    addCard(*comp, addPlayer(*comp, "Adams"), 1, allFours());
    list.add(comp);
    const auto sources = list.getCardSources();
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0]->getType(), GolfCompetition::STROKE_PLAY);
    // The engine sees the same card objects as the competition holds, not copies.
    EXPECT_EQ(sources[0]->getCompetitionCards(), comp->getCompCardsList()->items());
}

TEST(GolfAllCompetitionsList, OrdersBothKindsByEndDate)
{
    // Read once, so that the two competitions of 90 days ago end at exactly the same millisecond
    // and really tie.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    GolfCompetitionList strokePlay;
    strokePlay.add(endingOn("Last month", now - 30 * day));
    strokePlay.add(endingOn("Last year", now - 365 * day));
    strokePlay.add(endingOn("Same day stroke", now - 90 * day));

    GolfAllCompetitionsList all;
    all.addAll(strokePlay.items());
    // Knock-outs whose names would sort them the other way among themselves.
    all.addAll(std::vector<GolfMatchPlayCompetitionPtr> { knockOut("A knock-out", now - day),
        knockOut("Z knock-out", now - 200 * day), knockOut("Same day match", now - 90 * day) });

    // The ends lie 1, 30, 90, 90, 200 and 365 days back. In the tie the stroke-play competition
    // comes first because it was added first.
    EXPECT_EQ(competitionNames(all),
        (QStringList {
            "A knock-out", "Last month", "Same day stroke", "Same day match", "Z knock-out", "Last year" }));
    EXPECT_EQ(all.size(), 6);
    EXPECT_TRUE(std::holds_alternative<GolfMatchPlayCompetitionPtr>(all.get(0)));
}
