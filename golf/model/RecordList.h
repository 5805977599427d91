#pragma once

#include "golf/model/RecordRevision.h"
#include "platform/JavaVector.h"

#include <QString>
#include <QtGlobal>

#include <memory>
#include <utility>
#include <vector>

namespace golf {

// Picks the constructor of a record list that shares another list's storage,
// so that records added to or removed from either list show in both.
struct ShareStorage
{
    explicit ShareStorage() = default;
};
inline constexpr ShareStorage shareStorage {};

// What a list of records read from a file lacks that every walk of it
// relies on: the list itself ("a card list with no list of cards") or one of
// its records, by place from 1 ("a card list with no card 3"). Empty when
// nothing is missing. For the stored forms' checks.
template <typename T>
QString missingRecord(
    const platform::JavaVectorPtr<std::shared_ptr<T>> &records, const QString &owner, const QString &record)
{
    if (!records)
        return QStringLiteral("%1 with no list of %2s").arg(owner, record);
    const auto &items = records->items();
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i])
            return QStringLiteral("%1 with no %2 %3").arg(owner, record).arg(qsizetype(i) + 1);
    }
    return QString();
}

// The cursor protocol shared by the record lists. The stored fields stay in
// each list under their own names (PlayerList, CurrentCard, ...); a list names
// them for this base through three static member pointers:
//   static constexpr auto listField = &GolfPlayerList::PlayerList;
//   static constexpr auto cursorField = &GolfPlayerList::ItemCount;
//   static constexpr auto currentField = &GolfPlayerList::CurrentPlayer;
// and says with keepsSorted() whether add and sort put it in compareTo order.
// deleteCurrent is each list's own: the lists differ in where they leave the
// cursor. The lists change which records they hold, and their order, only
// through add, append, removeAtCursor and sort, which renew the revision; a
// change made straight to the storage (the competitor lists' amend does so)
// leaves it as it was, so card and competition lists are never changed so.
template <typename Derived, typename T> class RecordList
{
public:
    using RecordPtr = std::shared_ptr<T>;
    using Storage = platform::JavaVector<RecordPtr>;
    using StoragePtr = platform::JavaVectorPtr<RecordPtr>;

    // A copy would share the storage by accident; ShareStorage says so on
    // purpose and clone copies.
    RecordList(const RecordList &) = delete;
    RecordList &operator=(const RecordList &) = delete;
    RecordList(RecordList &&) noexcept = default;
    RecordList &operator=(RecordList &&) noexcept = default;

    // Cursor before the first record, no current record.
    bool setFirst()
    {
        cursor() = -1;
        current() = nullptr;
        return true;
    }

    // Moves to the next record; false once past the end, where the cursor
    // stays and the current record is left as it was.
    bool getNext()
    {
        const int next = cursor() + 1;
        if (next < 0 || next >= size()) {
            cursor() = size();
            return false;
        }
        cursor() = next;
        current() = storage().at(next);
        return true;
    }

    // Makes record i current; false for an index outside the list.
    bool getItem(int index)
    {
        if (index < 0 || index >= size())
            return false;
        cursor() = index;
        current() = storage().at(index);
        return true;
    }

    // Record i; std::out_of_range outside the list.
    RecordPtr get(int index) const { return storage().at(index); }

    int size() const { return storage().size(); }

    // Appends, then puts the list back in order when it keeps itself sorted.
    bool add(RecordPtr record)
    {
        storage().add(std::move(record));
        revision = RecordRevision::next();
        sort();
        return true;
    }

    // Stable, so records that compare equal keep the order they were added in.
    // Records without an order (no compareTo) keep insertion order.
    void sort()
    {
        if constexpr (requires(T & a, T & b) { a.compareTo(b); }) {
            if (!self().keepsSorted())
                return;
            storage().stableSort([](const RecordPtr &a, const RecordPtr &b) { return a->compareTo(*b) < 0; });
            revision = RecordRevision::next();
        }
    }

    // The record at the cursor; null after setFirst.
    const RecordPtr &getCurrent() const { return current(); }
    // The cursor: -1 before the first record.
    int getCursor() const { return cursor(); }

    // The records in list order, for walks that must not move the cursor.
    const std::vector<RecordPtr> &items() const { return storage().items(); }
    // The storage itself; lists built with ShareStorage hold the same object.
    const StoragePtr &getStorage() const { return self().*Derived::listField; }

    // A number of RecordRevision::next, new whenever the list's records or
    // their order may have changed; no other list has it.
    quint64 getRevision() const { return revision; }

protected:
    RecordList() = default;
    ~RecordList() = default;

    // Removes the record at the cursor and leaves the cursor where it is;
    // false when the cursor is on no record. A removed record never stays
    // the current one, which the list's stored form would keep in the file.
    bool removeAtCursor()
    {
        const int index = cursor();
        if (index < 0 || index >= size())
            return false;
        if (current() == storage().at(index))
            current() = nullptr;
        storage().removeAt(index);
        revision = RecordRevision::next();
        return true;
    }

    // Appends without sorting, for sub-lists that keep their source's order.
    void append(RecordPtr record)
    {
        storage().add(std::move(record));
        revision = RecordRevision::next();
    }

    Storage &storage() { return *(self().*Derived::listField); }
    const Storage &storage() const { return *(self().*Derived::listField); }
    qint32 &cursor() { return self().*Derived::cursorField; }
    qint32 cursor() const { return self().*Derived::cursorField; }
    RecordPtr &current() { return self().*Derived::currentField; }
    const RecordPtr &current() const { return self().*Derived::currentField; }

private:
    Derived &self() { return static_cast<Derived &>(*this); }
    const Derived &self() const { return static_cast<const Derived &>(*this); }

    // Not stored: a list read from a file is new to every cache.
    quint64 revision = RecordRevision::next();
};

} // namespace golf
