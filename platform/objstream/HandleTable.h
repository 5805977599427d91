#pragma once

#include "platform/objstream/BlockList.h"
#include "platform/objstream/ClassForm.h"
#include "platform/objstream/LastingTexts.h"
#include "platform/objstream/RecordArena.h"

#include <QString>

#include <cstddef>
#include <limits>
#include <memory>
#include <utility>

namespace platform::objstream {

struct PrimitiveArray;
struct StreamClass;

// An array of objects as the handle table keeps it: the handles of its
// elements (-1 for null), each element being an object of its own. Sixteen
// bytes: a data file holds an array for every card.
struct StoredArray
{
    const StreamClass *type = nullptr;
    // In the table's element handles; or, when the elements' handles follow
    // one another (new objects, one after the other), the first of them.
    quint32 first = 0;
    quint32 length : 31 = 0;
    quint32 consecutive : 1 = 0;
};
static_assert(sizeof(StoredArray) == 16);

// What one handle stands for: its kind, and where in the table of its kind
// the object is.
struct Handle
{
    enum class Kind : quint8 {
        PendingDescriptor,
        Descriptor,
        Pending,
        Text,
        Record,
        Vector,
        ArrayList,
        Date,
        PrimitiveArray,
        ObjectArray,
        BatchRecord // a record of a record batch
    };

    Kind kind = Kind::Pending;
    quint32 slot = 0;

    bool isDescriptor() const { return kind == Kind::PendingDescriptor || kind == Kind::Descriptor; }
    bool isList() const { return kind == Kind::Vector || kind == Kind::ArrayList; }
    bool isRecord() const { return kind == Kind::Record || kind == Kind::BatchRecord; }
};

// The objects a stream defined so far, by handle. A handle is taken when its
// object starts and filled in when the object is complete, so a reference to
// an object still being read (a cycle) finds it pending. A large data file
// defines millions of handles: each takes four bytes here, plus its object
// in the table of its kind, and every table grows in blocks, without
// copying or a doubling peak.
class HandleTable
{
public:
    using Kind = Handle::Kind;

    // Kind and slot share four bytes.
    static constexpr qint64 MaxHandles = qint64(1) << 28;
    // The element handles of arrays that are not consecutive, in all.
    static constexpr std::size_t MaxElementHandles = std::numeric_limits<quint32>::max();

    qint64 size() const { return qint64(entries.size()); }
    Handle operator[](qint64 index) const
    {
        const quint32 entry = entries[std::size_t(index)];
        return { Kind(entry >> 28), entry & quint32(MaxHandles - 1) };
    }

    // Callers keep size() below MaxHandles.
    qint32 addPending(Kind kind = Kind::Pending)
    {
        entries.push_back(pack(kind, 0));
        return qint32(entries.size() - 1);
    }
    qint32 addText(const QString &text)
    {
        const qint32 handle = addPending();
        lastingTried.push_back(quint8(0));
        fill(handle, Kind::Text, texts, text);
        return handle;
    }
    void setDescriptor(qint32 handle, const StreamClass *type)
    {
        fill(handle, Kind::Descriptor, classes, type);
    }
    void setObject(qint32 handle, Kind kind, std::shared_ptr<Storable> object)
    {
        fill(handle, kind, objects, std::move(object));
    }
    // Record `index` of `batch`. The records of a batch are kept as runs
    // (the batch, and where a run of its records starts) instead of a
    // pointer each: a card's 18 holes take three runs.
    void setBatchRecord(qint32 handle, const RecordBatch &batch, std::size_t index)
    {
        const std::size_t slot = batchRecordCount;
        const auto continues = [&](const BatchRun &run) {
            return run.records.sameAs(batch.records()) && run.firstIndex + (slot - run.firstSlot) == index;
        };
        if (runs.size() == 0 || !continues(runs[runs.size() - 1]))
            runs.push_back(BatchRun { batch.records(), quint32(slot), quint32(index) });
        entries[std::size_t(handle)] = pack(Kind::BatchRecord, slot);
        ++batchRecordCount;
    }
    void setDate(qint32 handle, qint64 millis) { fill(handle, Kind::Date, dates, millis); }
    void setPrimitiveArray(qint32 handle, std::shared_ptr<const PrimitiveArray> array)
    {
        fill(handle, Kind::PrimitiveArray, primitiveArrays, std::move(array));
    }
    // Callers keep to elementRoomFor().
    void setObjectArray(qint32 handle, const StreamClass *type, const qint32 *elements, qint32 length)
    {
        bool consecutive = length > 0 && elements[0] >= 0;
        for (qint32 i = 1; consecutive && i < length; ++i)
            consecutive = elements[i] == elements[0] + i;
        if (consecutive) {
            fill(handle, Kind::ObjectArray, objectArrays,
                StoredArray { type, quint32(elements[0]), quint32(length), 1 });
            return;
        }
        fill(handle, Kind::ObjectArray, objectArrays,
            StoredArray { type, quint32(elementHandles.size()), quint32(length), 0 });
        elementHandles.append(elements, std::size_t(length));
    }

    const StreamClass *descriptor(Handle handle) const { return classes[handle.slot]; }
    const QString &text(Handle handle) const { return texts[handle.slot]; }
    // The text at `handle` for one more use. From its first use again on,
    // it is a lasting text where it can be one, and is then handed out
    // without a reference count.
    QString textAgain(Handle handle)
    {
        quint8 &tried = lastingTried[handle.slot];
        if (!tried) {
            tried = 1;
            if (QString lasting = LastingTexts::process().find(texts[handle.slot]); !lasting.isNull())
                texts[handle.slot] = std::move(lasting);
        }
        return texts[handle.slot];
    }
    std::shared_ptr<Storable> object(Handle handle) const
    {
        if (handle.kind != Kind::BatchRecord)
            return objects[handle.slot];
        // The last run starting at or before the slot.
        std::size_t low = 0;
        std::size_t high = runs.size();
        while (high - low > 1) {
            const std::size_t middle = low + (high - low) / 2;
            if (runs[middle].firstSlot <= handle.slot)
                low = middle;
            else
                high = middle;
        }
        const BatchRun &run = runs[low];
        return run.records.at(run.firstIndex + (handle.slot - run.firstSlot));
    }
    qint64 date(Handle handle) const { return dates[handle.slot]; }
    const std::shared_ptr<const PrimitiveArray> &primitiveArray(Handle handle) const
    {
        return primitiveArrays[handle.slot];
    }
    const StoredArray &objectArray(Handle handle) const { return objectArrays[handle.slot]; }
    qint32 element(const StoredArray &array, qint32 index) const
    {
        if (array.consecutive)
            return qint32(array.first) + index;
        return elementHandles[std::size_t(array.first) + std::size_t(index)];
    }
    // Whether the element handles of an array of `length` more fit.
    bool elementRoomFor(qint32 length) const
    {
        return elementHandles.size() + std::size_t(length) <= MaxElementHandles;
    }

    // How far the read has come, for the tables' growth.
    void setProgress(ReadProgress now) { progress = now; }

    void clear()
    {
        entries.clear();
        classes.clear();
        texts.clear();
        lastingTried.clear();
        objects.clear();
        dates.clear();
        primitiveArrays.clear();
        objectArrays.clear();
        elementHandles.clear();
        runs.clear();
        batchRecordCount = 0;
    }

private:
    struct BatchRun
    {
        RecordBatch::Records records;
        quint32 firstSlot = 0; // of the batch records
        quint32 firstIndex = 0; // in the batch
    };

    static quint32 pack(Kind kind, std::size_t slot) { return quint32(kind) << 28 | quint32(slot); }

    template <class T, class V> void fill(qint32 handle, Kind kind, BlockList<T> &table, V &&value)
    {
        entries[std::size_t(handle)] = pack(kind, table.size());
        table.push_back(std::forward<V>(value));
    }

    ReadProgress progress;
    BlockList<QString> texts { progress };
    BlockList<std::shared_ptr<Storable>> objects { progress }; // records and lists
    BlockList<std::shared_ptr<const PrimitiveArray>> primitiveArrays { progress };
    BlockList<BatchRun> runs { progress };
    std::size_t batchRecordCount = 0;
    // Declared last, freed first: the tables that hold no object go at
    // once, before those that let go of millions of objects.
    BlockList<quint32> entries { progress };
    BlockList<const StreamClass *> classes { progress };
    BlockList<qint64> dates { progress };
    BlockList<quint8> lastingTried { progress }; // by text: whether it was offered to the lasting texts
    BlockList<StoredArray> objectArrays { progress };
    BlockList<qint32> elementHandles { progress };
};

} // namespace platform::objstream
