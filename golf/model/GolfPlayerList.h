#pragma once

#include "golf/model/GolfPlayer.h"
#include "golf/model/RecordList.h"
#include "platform/objstream/Storable.h"

#include <QString>

#include <memory>

namespace golf {

class GolfCardList;
class GolfCompetition;
class GolfCompetitionList;
class GolfMatchPlayCompetition;
class GolfMatchPlayCompetitionList;

class GolfPlayerList;
using GolfPlayerListPtr = std::shared_ptr<GolfPlayerList>;

// The players of a data file or of a competition, kept in name order while
// order is 'P' (or 'C'), in insertion order otherwise.
class GolfPlayerList : public platform::objstream::Storable, public RecordList<GolfPlayerList, GolfPlayer>
{
public:
    static const platform::objstream::ClassForm &storedForm();

    // Kinds of player subtree of the navigation tree.
    static constexpr int COMPETITION_ROUNDS = 0;
    static constexpr int COMPETITION_PLAYERS = 1;
    static constexpr int MAIN_PLAYERS = 2;
    static constexpr int OTHER_PLAYERS = 3;

    // Empty, named "Players", sorted by name, with a new empty current player.
    GolfPlayerList();
    // For the reader, which sets every stored field next.
    explicit GolfPlayerList(platform::objstream::FilledByStream);
    // Shares the given list's storage; named "Players", sorted, cursor reset.
    GolfPlayerList(ShareStorage, const GolfPlayerList &list);

    // A new list of the same player records (not copies) with a new empty
    // current player.
    GolfPlayerListPtr clone() const;

    // Puts the current player back into the list at the cursor; false when
    // the cursor is on no record or there is no current player.
    bool setCurrent();
    // Removes the player at the cursor; the cursor stays where it is, so a
    // caller that goes on walking steps it back itself. False when the
    // cursor is on no record.
    bool deleteCurrent();

    // A player of the same first name and surname (case-sensitive) is listed.
    bool alreadyExists(const GolfPlayer &player) const;
    // This very player object is listed.
    bool alreadyInList(const GolfPlayer &player) const;

    // A new list ("Players", sorted) of this list's players that own at least
    // one card of the given list.
    GolfPlayerListPtr getPlayersWithPracticeCards(const GolfCardList &cardList) const;

    // The competition of the file's list whose competitor list is this very
    // list object; null when none is. The lists' cursors do not move.
    std::shared_ptr<GolfCompetition> getCompetition(const GolfCompetitionList &competitions) const;
    std::shared_ptr<GolfMatchPlayCompetition> getMatchPlayCompetition(
        const GolfMatchPlayCompetitionList &competitions) const;

    const QString &getName() const { return Name; }
    void setName(const QString &name) { Name = name; }
    char16_t getOrder() const { return order; }
    void setOrder(char16_t value) { order = value; }
    qint32 getItems() const { return Items; }
    // The record at the cursor (getCurrent).
    const GolfPlayerPtr &getCurrentPlayer() const { return CurrentPlayer; }

private:
    friend RecordList<GolfPlayerList, GolfPlayer>;

    bool keepsSorted() const { return order == u'P' || order == u'C'; }

    // Stored, not maintained by the list operations.
    qint32 Items = 0;
    platform::JavaVectorPtr<GolfPlayerPtr> PlayerList;
    qint32 ItemCount = -1;
    GolfPlayerPtr CurrentPlayer;
    QString Name;
    char16_t order = u'P';

    static constexpr auto listField = &GolfPlayerList::PlayerList;
    static constexpr auto cursorField = &GolfPlayerList::ItemCount;
    static constexpr auto currentField = &GolfPlayerList::CurrentPlayer;
};

} // namespace golf
