/*
 * Keeps match-play competitions in a list with a cursor, finds them by name and describes how the
 * list is stored. Walking and removal come from RecordList, which is given this class's vector,
 * cursor and current record through the field pointers in the header. A search by name moves that
 * cursor, while the duplicate test leaves it alone.
 */
#include "golf/model/GolfMatchPlayCompetitionList.h"

#include "platform/objstream/ClassForm.h"

#include <algorithm>

namespace golf {

GolfMatchPlayCompetitionList::GolfMatchPlayCompetitionList()
    : MatchPlayCompetitionList(std::make_shared<platform::JavaVector<GolfMatchPlayCompetitionPtr>>())
{
}

GolfMatchPlayCompetitionPtr GolfMatchPlayCompetitionList::get(int index)
{
    // The lookup comes first because it throws for a bad index; the cursor then keeps its old
    // position.
    auto competition = RecordList::get(index);
    ItemCount = index;
    return competition;
}

bool GolfMatchPlayCompetitionList::deleteCurrent()
{
    return removeAtCursor();
}

bool GolfMatchPlayCompetitionList::alreadyExists(const GolfMatchPlayCompetition &competition) const
{
    // A competition that is itself in the list matches its own name.
    return std::any_of(items().begin(), items().end(),
        [&](const GolfMatchPlayCompetitionPtr &c) { return c->getName() == competition.getName(); });
}

GolfMatchPlayCompetitionPtr GolfMatchPlayCompetitionList::getCompetition(const QString &name)
{
    // Qt treats a null string as equal to an empty one, so without this test a null name would
    // find a competition with an empty name.
    if (!name.isNull()) {
        // The search walks with the list's own cursor, so the previous position is lost even when
        // nothing matches.
        setFirst();
        while (getNext()) {
            if (CurrentMatchPlayCompetition->getName() == name)
                return CurrentMatchPlayCompetition;
        }
    }
    // A miss never shows as a null pointer.
    return std::make_shared<GolfMatchPlayCompetition>();
}

namespace {

// Every walk of the list reads each competition.
QString listProblem(const GolfMatchPlayCompetitionList &list)
{
    return missingRecord(list.getStorage(), QStringLiteral("a match-play competition list"),
        QStringLiteral("match-play competition"));
}

} // namespace

const platform::objstream::ClassForm &GolfMatchPlayCompetitionList::storedForm()
{
    using platform::objstream::ClassForm;
    static const auto form = ClassForm::build<GolfMatchPlayCompetitionList>(
        QStringLiteral("golf.GolfMatchPlayCompetitionList"), 8400)
                                 .int32(QStringLiteral("Items"), &GolfMatchPlayCompetitionList::Items)
                                 .vector(QStringLiteral("MatchPlayCompetitionList"),
                                     &GolfMatchPlayCompetitionList::MatchPlayCompetitionList)
                                 .int32(QStringLiteral("ItemCount"), &GolfMatchPlayCompetitionList::ItemCount)
                                 .record(QStringLiteral("CurrentMatchPlayCompetition"),
                                     &GolfMatchPlayCompetitionList::CurrentMatchPlayCompetition)
                                 .alwaysNone(QStringLiteral("top"), QStringLiteral("golf.StandardTreeNode"))
                                 .text(QStringLiteral("Name"), &GolfMatchPlayCompetitionList::Name)
                                 .check(&listProblem);
    return form;
}

} // namespace golf
