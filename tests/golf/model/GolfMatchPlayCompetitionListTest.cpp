/*
 * Checks a list of match play competitions that sorts itself by name in reverse order, finds
 * entries by exact name, and keeps a cursor that lookups move. The helpers build a named
 * competition and read all the names back. Reading the names also moves the cursor, so tests place
 * it again before they depend on it.
 */
#include "golf/model/GolfMatchPlayCompetitionList.h"

#include <gtest/gtest.h>

#include <stdexcept>

using golf::GolfMatchPlayCompetition;
using golf::GolfMatchPlayCompetitionList;
using golf::GolfMatchPlayCompetitionPtr;

namespace {

GolfMatchPlayCompetitionPtr named(const QString &name)
{
    auto c = std::make_shared<GolfMatchPlayCompetition>();
    c->setName(name);
    return c;
}

// The list is not const because the walk uses its cursor. setFirst puts the cursor before the
// first entry, so the first getNext lands on index 0.
QStringList namesOf(GolfMatchPlayCompetitionList &list)
{
    QStringList names;
    list.setFirst();
    while (list.getNext())
        names << list.getCurrent()->getName();
    return names;
}

} // namespace

TEST(GolfMatchPlayCompetitionList, NewListIsEmptyWithoutName)
{
    const GolfMatchPlayCompetitionList list;
    EXPECT_EQ(list.size(), 0);
    EXPECT_EQ(list.getCursor(), -1);
    EXPECT_EQ(list.getCurrent(), nullptr);
    // The name is a null string here, not just an empty one.
    EXPECT_TRUE(list.toString().isNull());
    EXPECT_EQ(list.getItems(), 0);
}

TEST(GolfMatchPlayCompetitionList, KeepsReverseNameOrder)
{
    GolfMatchPlayCompetitionList list;
    for (const char *name : { "Alpha", "Zulu", "Mid" })
        EXPECT_TRUE(list.add(named(name)));
    EXPECT_EQ(namesOf(list), (QStringList { "Zulu", "Mid", "Alpha" }));

    // Equal names keep the order they were added in.
    const auto second = named("Mid");
    list.add(second);
    // The order is now Zulu, the first Mid, the second Mid, Alpha.
    EXPECT_EQ(list.get(2), second);
}

TEST(GolfMatchPlayCompetitionList, FindsByExactName)
{
    GolfMatchPlayCompetitionList list;
    const auto mid = named("Mid");
    list.add(named("Alpha"));
    list.add(mid);
    list.add(named("Zulu"));

    EXPECT_EQ(list.getCompetition("Mid"), mid);
    // Mid is at index 1 between Zulu and Alpha, and a successful search leaves the cursor there.
    EXPECT_EQ(list.getCursor(), 1);
    EXPECT_EQ(list.getCurrent(), mid);

    // A failed search returns a new default competition instead of null and does not add it, so
    // the size stays 3. Case matters.
    for (const QString &missing : { QString("mid"), QString("Other"), QString() }) {
        SCOPED_TRACE(missing.toStdString());
        const auto none = list.getCompetition(missing);
        ASSERT_NE(none, nullptr);
        EXPECT_EQ(none->getName(), "New Competition");
        EXPECT_EQ(list.size(), 3);
    }

    EXPECT_TRUE(list.alreadyExists(*named("Alpha")));
    EXPECT_FALSE(list.alreadyExists(*named("alpha")));
}

TEST(GolfMatchPlayCompetitionList, GetMovesTheCursor)
{
    GolfMatchPlayCompetitionList list;
    list.add(named("B"));
    list.add(named("A"));
    EXPECT_EQ(list.get(1)->getName(), "A");
    EXPECT_EQ(list.getCursor(), 1);
    // get throws on a bad index, while getItem only returns false.
    EXPECT_THROW(list.get(2), std::out_of_range);
    EXPECT_FALSE(list.getItem(5));
    EXPECT_TRUE(list.getItem(0));
    EXPECT_EQ(list.getCurrent()->getName(), "B");
}

TEST(GolfMatchPlayCompetitionList, DeleteCurrentReportsEveryRemoval)
{
    GolfMatchPlayCompetitionList list;
    for (const char *name : { "C", "B", "A" })
        list.add(named(name));

    ASSERT_TRUE(list.getItem(0));
    EXPECT_TRUE(list.deleteCurrent());
    // The next entry moves up into index 0, so the cursor need not change.
    EXPECT_EQ(list.getCursor(), 0);
    EXPECT_EQ(namesOf(list), (QStringList { "B", "A" }));

    ASSERT_TRUE(list.getItem(1));
    EXPECT_TRUE(list.deleteCurrent());
    EXPECT_EQ(namesOf(list), (QStringList { "B" }));

    // The cursor is before the first entry, so there is no current one to delete.
    list.setFirst();
    EXPECT_FALSE(list.deleteCurrent());
    EXPECT_EQ(list.size(), 1);
}
