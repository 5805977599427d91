/*
 * Keeps the shared player records of a file or competition and answers questions about them.
 * alreadyExists matches by name; the other searches compare addresses, of players or of the list
 * itself, so an equal copy is not a match. storedForm ties the fields to their stored names for
 * reading and writing the list as an object.
 */
#include "golf/model/GolfPlayerList.h"

#include "golf/model/GolfCardList.h"
#include "golf/model/GolfCompetitionList.h"
#include "golf/model/GolfMatchPlayCompetitionList.h"
#include "platform/objstream/ClassForm.h"

#include <algorithm>
#include <unordered_set>

namespace golf {

GolfPlayerList::GolfPlayerList()
    : PlayerList(std::make_shared<platform::JavaVector<GolfPlayerPtr>>())
    , CurrentPlayer(std::make_shared<GolfPlayer>())
    , Name(QStringLiteral("Players"))
{
}

// Leaves the storage and the current player null, so the list must not be used until the reader
// has set its fields.
GolfPlayerList::GolfPlayerList(platform::objstream::FilledByStream)
{
}

// Both lists work on one vector, so a player added or removed through one shows in the other. The
// current player starts out null.
GolfPlayerList::GolfPlayerList(ShareStorage, const GolfPlayerList &list)
    : PlayerList(list.PlayerList)
    , Name(QStringLiteral("Players"))
{
}

GolfPlayerListPtr GolfPlayerList::clone() const
{
    // The copy has its own vector: adding or removing there leaves this list alone, while a change
    // to a player shows in both. The cursor is not copied and starts at -1.
    auto copy = std::make_shared<GolfPlayerList>();
    copy->Items = Items;
    copy->Name = Name;
    copy->order = order;
    for (const GolfPlayerPtr &player : items())
        copy->append(player);
    return copy;
}

bool GolfPlayerList::setCurrent()
{
    // ItemCount is the cursor, not a count; it starts at -1, so a list not yet moved to a record
    // returns false.
    if (ItemCount < 0 || ItemCount >= size() || !CurrentPlayer)
        return false;
    PlayerList->set(ItemCount, CurrentPlayer);
    return true;
}

bool GolfPlayerList::deleteCurrent()
{
    return removeAtCursor();
}

bool GolfPlayerList::alreadyExists(const GolfPlayer &player) const
{
    return std::any_of(items().begin(), items().end(), [&](const GolfPlayerPtr &p) {
        return p->getFirstName() == player.getFirstName() && p->getSurname() == player.getSurname();
    });
}

bool GolfPlayerList::alreadyInList(const GolfPlayer &player) const
{
    return std::any_of(
        items().begin(), items().end(), [&](const GolfPlayerPtr &p) { return p.get() == &player; });
}

GolfPlayerListPtr GolfPlayerList::getPlayersWithPracticeCards(const GolfCardList &cardList) const
{
    // The cards' players gathered in one pass, not every card for every player.
    std::unordered_set<const GolfPlayer *> owners;
    // A card without a player adds a null address, which matches no player record. The cards
    // themselves must not be null.
    for (const GolfCardPtr &card : cardList.items())
        owners.insert(card->getPlayer().get());
    auto found = std::make_shared<GolfPlayerList>();
    // Walking the players rather than the cards adds a player once per listing, even if he owns
    // twenty cards.
    for (const GolfPlayerPtr &player : items()) {
        if (owners.contains(player.get()))
            found->add(player);
    }
    return found;
}

std::shared_ptr<GolfCompetition> GolfPlayerList::getCompetition(const GolfCompetitionList &competitions) const
{
    for (const GolfCompetitionPtr &competition : competitions.items()) {
        // Compares list objects, so a clone of a competitor list belongs to no competition even
        // though it holds the same players.
        if (competition->getCompPlayerList().get() == this)
            return competition;
    }
    return nullptr;
}

std::shared_ptr<GolfMatchPlayCompetition> GolfPlayerList::getMatchPlayCompetition(
    const GolfMatchPlayCompetitionList &competitions) const
{
    for (const GolfMatchPlayCompetitionPtr &competition : competitions.items()) {
        if (competition->getCompetitors().get() == this)
            return competition;
    }
    return nullptr;
}

namespace {

// Every walk of the list reads each player.
QString listProblem(const GolfPlayerList &list)
{
    // A null entry has to be caught here, because alreadyExists, for one, reads the names of the
    // entries without testing them.
    return missingRecord(list.getStorage(), QStringLiteral("a player list"), QStringLiteral("player"));
}

} // namespace

const platform::objstream::ClassForm &GolfPlayerList::storedForm()
{
    using platform::objstream::ClassForm;
    // Built on the first call and shared by later ones. The quoted names belong to the stored
    // form, so a member can be renamed in the code as long as its quoted name stays.
    static const auto form = ClassForm::build<GolfPlayerList>(QStringLiteral("golf.GolfPlayerList"), 900)
                                 .int32(QStringLiteral("Items"), &GolfPlayerList::Items)
                                 .vector(QStringLiteral("PlayerList"), &GolfPlayerList::PlayerList)
                                 .int32(QStringLiteral("ItemCount"), &GolfPlayerList::ItemCount)
                                 .record(QStringLiteral("CurrentPlayer"), &GolfPlayerList::CurrentPlayer)
                                 .text(QStringLiteral("Name"), &GolfPlayerList::Name)
                                 .char16(QStringLiteral("order"), &GolfPlayerList::order)
                                 .check(&listProblem);
    return form;
}

} // namespace golf
