/*
 * Builds, filters and copies lists of cards and describes their stored form. The two filtering
 * constructors and clone start from the default constructor, so the storage exists before the
 * first append, and they take over the card pointers, so a change to a card shows in both lists.
 * ItemCount is the cursor: get moves it and deleteCurrent works from it.
 */
#include "golf/model/GolfCardList.h"

#include "platform/objstream/ClassForm.h"

namespace golf {

namespace {

bool sameNames(const GolfPlayer &a, const GolfPlayer &b)
{
    return a.getFirstName() == b.getFirstName() && a.getSurname() == b.getSurname();
}

bool between(int value, int low, int high)
{
    return value >= low && value <= high;
}

} // namespace

GolfCardList::GolfCardList()
    : CardList(std::make_shared<platform::JavaVector<GolfCardPtr>>())
    , CurrentCard(std::make_shared<GolfCard>())
    , name(QStringLiteral(""))
{
}

// CardList and CurrentCard stay null here, so the list must not be walked until the reader has
// filled it.
GolfCardList::GolfCardList(platform::objstream::FilledByStream)
{
}

GolfCardList::GolfCardList(const GolfPlayer &player, const GolfCardList &cardList, PlayerMatch match)
    : GolfCardList()
{
    for (const GolfCardPtr &card : cardList.items()) {
        const GolfPlayerPtr &owner = card->getPlayer();
        if (!owner)
            continue;
        // SameObject compares addresses: another player object with the same names does not match.
        const bool matches
            = match == PlayerMatch::SameObject ? owner.get() == &player : sameNames(*owner, player);
        if (matches)
            append(card);
    }
}

// The criteria are joined by "and". practiceOnly together with a non-empty competition name
// therefore finds nothing, since a card's reference can't be both empty and that name.
GolfCardList::GolfCardList(const GolfPlayerPtr &player, const GolfCardList &cardList,
    std::optional<qint64> from, std::optional<qint64> to, int parLow, int parHigh, int netLow, int netHigh,
    int grossLow, int grossHigh, int holesLow, int holesHigh, int stablefordLow, int stablefordHigh,
    const GolfCoursePtr &course, const QString &competitionName, bool practiceOnly)
    : GolfCardList()
{
    const auto passes = [&](const GolfCard &card) {
        if (player && !(card.getPlayer() && sameNames(*card.getPlayer(), *player)))
            return false;
        if (practiceOnly && !card.getCompetitionRef().isEmpty())
            return false;
        // Tests isNull, not isEmpty: an empty but non-null name is a criterion and finds the cards
        // without a competition.
        if (!competitionName.isNull() && card.getCompetitionRef() != competitionName)
            return false;
        if (course && !(card.getCourse() && card.getCourse()->getName() == course->getName()))
            return false;
        if (from && card.getDateTime() < *from)
            return false;
        if (to && card.getDateTime() > *to)
            return false;
        const GolfCardHoles &holes = *card.getHoles();
        return between(holes.getPar(), parLow, parHigh) && between(holes.getNetScore(), netLow, netHigh)
            && between(holes.getScore(), grossLow, grossHigh)
            && between(holes.getEnabledHoles(), holesLow, holesHigh)
            && between(holes.getStableford(), stablefordLow, stablefordHigh);
    };
    for (const GolfCardPtr &card : cardList.items()) {
        if (passes(*card))
            append(card);
    }
}

// Items is copied by hand because append does not maintain it. The cursor and the current card are
// not taken over.
GolfCardListPtr GolfCardList::clone() const
{
    auto copy = std::make_shared<GolfCardList>();
    copy->Items = Items;
    copy->name = name;
    for (const GolfCardPtr &card : items())
        copy->append(card);
    return copy;
}

GolfCardPtr GolfCardList::get(int index)
{
    // Read before the cursor moves, so an index that throws leaves the cursor where it was.
    GolfCardPtr card = CardList->at(index);
    ItemCount = index;
    return card;
}

bool GolfCardList::deleteCurrent()
{
    if (!removeAtCursor())
        return false;
    // With the cursor on 2, card 3 moves to place 2 and the cursor goes to 1, so getNext reaches
    // the moved card.
    --ItemCount;
    return true;
}

namespace {

// Every walk of the list reads each card.
QString listProblem(const GolfCardList &list)
{
    return missingRecord(list.getStorage(), QStringLiteral("a card list"), QStringLiteral("card"));
}

} // namespace

const platform::objstream::ClassForm &GolfCardList::storedForm()
{
    using platform::objstream::ClassForm;
    static const auto form = ClassForm::build<GolfCardList>(QStringLiteral("golf.GolfCardList"), 400)
                                 .int32(QStringLiteral("Items"), &GolfCardList::Items)
                                 .vector(QStringLiteral("CardList"), &GolfCardList::CardList)
                                 .int32(QStringLiteral("ItemCount"), &GolfCardList::ItemCount)
                                 .record(QStringLiteral("CurrentCard"), &GolfCardList::CurrentCard)
                                 .text(QStringLiteral("name"), &GolfCardList::name)
                                 .check(&listProblem);
    return form;
}

} // namespace golf
