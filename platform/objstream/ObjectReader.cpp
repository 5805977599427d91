#include "platform/objstream/ObjectReader.h"

#include "platform/objstream/HugePageAllocator.h"
#include "platform/objstream/LastingTexts.h"
#include "platform/objstream/ModifiedUtf8.h"
#include "platform/objstream/Protocol.h"
#include "platform/objstream/RecordArena.h"
#include "platform/objstream/StreamInput.h"

#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

namespace platform::objstream {

using namespace protocol;

namespace {

// Real files nest a few dozen levels at most; the bound keeps hostile input
// from exhausting the stack.
constexpr int MaxDepth = 200;

// What the reader charges to the read's allowance for what it builds, in
// bytes: close to what each allocation takes, the heap's own overhead of a
// block included.
constexpr qint64 BlockCost = 32; // a heap block's header and rounding
constexpr qint64 HandleCost = 4 + 16; // a handle table entry and a slot of its kind
constexpr qint64 TextCost = qint64(sizeof(QString)) + BlockCost; // plus two bytes a stream byte
constexpr qint64 ListCost = 96 + BlockCost; // a list object; its elements are charged as added
constexpr qint64 ListElementCost = 2 * 16; // a pointer, twice for the list's doubling
constexpr qint64 RecordPointerCost = 16; // a record in an array field
constexpr qint64 ArrayElementHandleCost = 2 * 4; // in the handle table and while being read
constexpr qint64 ClassCost = 512; // a descriptor, its chain and its memo entry
constexpr qint64 ClassFieldCost = 160; // one field of a descriptor, its name charged apart
// A record's size when its class is not in the registry.
constexpr qint64 UnknownRecordBytes = 256;

enum class ClassKind { Record, Vector, ArrayList, Date, Array };

struct StreamField
{
    char code = 0;
    qint8 size = 0; // of a primitive field, in the stream
    QString name;
    QString typeString;
    qint64 offset = 0;
    const FieldBinding *binding = nullptr; // our field of that name, if any
};

// A class descriptor as the stream gave it, resolved against the allow-list.
struct StreamClass
{
    QString name;
    qint64 uid = 0;
    quint8 flags = 0;
    ClassKind kind = ClassKind::Record;
    std::vector<StreamField> fields; // the primitive ones first
    qint64 primitiveBytes = 0; // what the primitive fields take in the stream
    std::size_t primitiveCount = 0;
    // Records: each primitive field we bind, with where its bytes start
    // among those of the primitive fields.
    struct PrimitiveStep
    {
        const FieldBinding *binding;
        qint64 offset;
    };
    std::vector<PrimitiveStep> primitiveSteps;
    // How the fields of one level of a stored record are filled: a member
    // the binding lets the reader fill in place is given as its offset from
    // the record, and is filled without a call through the binding. Members
    // filled in place are grouped by type, so that each group is one loop.
    static constexpr qint32 ThroughBinding = std::numeric_limits<qint32>::min();
    struct PlacedPrimitive
    {
        qint32 streamOffset; // among the level's primitive bytes
        qint32 memberOffset;
    };
    static constexpr std::size_t InPlaceGroups = std::tuple_size_v<detail::InPlaceTypes>;
    // The type code of each group, as in detail::InPlaceTypes.
    static constexpr auto InPlaceCodes = []<std::size_t... Group>(std::index_sequence<Group...>)
    {
        return std::array<char, InPlaceGroups> {
            detail::elementCode<std::tuple_element_t<Group, detail::InPlaceTypes>>()...
        };
    }
    (std::make_index_sequence<InPlaceGroups>());
    struct LevelPlan
    {
        std::array<std::vector<PlacedPrimitive>, InPlaceGroups> inPlace; // by detail::InPlaceTypes
        std::uint32_t groupsUsed = 0; // bit G: inPlace[G] is not empty
        std::vector<PrimitiveStep> throughBinding;
        std::vector<qint32> texts; // by field: a text member's offset, or ThroughBinding
    };
    const StreamClass *super = nullptr;
    const ClassForm *form = nullptr; // records
    const ClassForm *stored = nullptr; // records that are stored in their own right
    std::vector<const StreamClass *> chain; // records: the levels, topmost superclass first
    char componentCode = 0; // arrays: element type code, 'L' for objects
    const ClassForm *componentForm = nullptr; // arrays of records
    qint64 recordCost = 0; // stored records: what one takes, for the allowance
    bool setsEveryField = false; // stored records: the stream holds every field the form declares
    // Arrays of records: the records the last array of this class took from
    // its batches, so that the next starts with a batch that size.
    mutable qint64 elementsTaken = 0;
    // Stored records: a plan for each level of the chain, made on the first
    // record read. Every record of a stored class is of one C++ class, so a
    // member lies at the same offset in each.
    mutable std::vector<LevelPlan> plans;

    bool hasWriteMethod() const { return flags & SC_WRITE_METHOD; }

    // Whether a record of this class may stand where `type` is expected.
    // Every record of one stream class has the same C++ class, so the last
    // answer holds for the next record.
    bool accepted(const RecordType &type, const Storable &record) const
    {
        if (acceptedType == &type)
            return true;
        if (!type.accepts(record))
            return false;
        acceptedType = &type;
        return true;
    }
    // Whether a record of this class was accepted where `type` is expected.
    bool acceptedFor(const RecordType &type) const { return acceptedType == &type; }

private:
    mutable const RecordType *acceptedType = nullptr;
};
using StreamClassPtr = const StreamClass *;

struct DateValue
{
    qint64 millis = 0;
};

struct ListValue
{
    std::shared_ptr<Storable> list;
    ListClass listClass = ListClass::Vector;
};

// A primitive array: its bytes as the stream holds them, or the array a
// field built from them straight from the input (then shared with every
// later reference to it from a field of the same form).
struct PrimitiveArray
{
    char code = 0;
    QByteArray bytes;
    std::shared_ptr<const void> built;
    const PrimitiveArrayForm *form = nullptr; // that field's
    qint64 byteCount = 0;

    QByteArray bigEndian() const { return built ? form->bigEndian(built.get()) : bytes; }
};

struct ObjectArray;

// Null, a text, a record, a list, a date or an array.
using Value = std::variant<std::monostate, QString, std::shared_ptr<Storable>, ListValue, DateValue,
    std::shared_ptr<const PrimitiveArray>, std::shared_ptr<ObjectArray>>;

// An array of objects as a value, for a field that takes one: its elements
// are texts, records or nulls, never arrays (an array in a field the program
// does not know is skipped, not built), so releasing one never nests.
struct ObjectArray
{
    explicit ObjectArray(const StreamClass *type)
        : type(type)
    {
    }
    ObjectArray(const ObjectArray &) = delete;
    ObjectArray &operator=(const ObjectArray &) = delete;

    const StreamClass *type;
    std::vector<Value> elements;
};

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

// A table that grows in blocks of a fixed size: nothing it holds is moved
// or copied as it grows, there is no doubling peak, and an element is found
// by a shift and a mask. A block takes about 256 KB, and its elements are
// built as they are added: a block has a mapping of its own
// (allocatePages, never the heap's, which a large read grows in huge
// pages), whose pages count as resident only once written and go back to
// the system with the table, so that the tables of a large read leave room for what
// the loaded file builds next. Once the read's progress tells the table it
// will fill a huge page's worth of blocks more, those blocks are taken
// together in a huge page (one page fault instead of 512, where the kernel
// has huge pages); a block taken alone is populated at once (one call
// instead of a fault a page) when the read will fill it.
template <class T> class BlockList
{
public:
    BlockList() = default;
    explicit BlockList(const ReadProgress &progress)
        : progress(&progress)
    {
    }
    BlockList(const BlockList &) = delete;
    BlockList &operator=(const BlockList &) = delete;
    ~BlockList() { clear(); }

    std::size_t size() const { return count; }
    const T &operator[](std::size_t index) const { return blocks[index >> BlockBits][index & BlockMask]; }
    T &operator[](std::size_t index) { return blocks[index >> BlockBits][index & BlockMask]; }

    template <class V> void push_back(V &&value)
    {
        if ((count & BlockMask) == 0 && count >> BlockBits == blocks.size())
            addBlock();
        ::new (static_cast<void *>(blocks[count >> BlockBits] + (count & BlockMask)))
            T(std::forward<V>(value));
        ++count;
    }
    void append(const T *first, std::size_t length)
    {
        for (std::size_t i = 0; i < length; ++i)
            push_back(first[i]);
    }
    void clear() noexcept
    {
        if constexpr (!std::is_trivially_destructible_v<T>) {
            for (std::size_t i = 0; i < count; ++i)
                (*this)[i].~T();
        }
        for (void *piece : owned)
            freePages(piece, BlockBytes);
        owned.clear();
        for (void *region : regions)
            freeHugePages(region, RegionBlocks * BlockBytes);
        regions.clear();
        blocks.clear();
        regionLeft = 0;
        count = 0;
    }

private:
    static constexpr int BlockBits = std::bit_width((std::size_t(256) << 10) / sizeof(T)) - 1;
    static constexpr std::size_t BlockSize = std::size_t(1) << BlockBits;
    static constexpr std::size_t BlockMask = BlockSize - 1;
    static constexpr std::size_t BlockBytes = BlockSize * sizeof(T);
    static constexpr std::size_t RegionBlocks = HugePageAllocator<T>::HugePageBytes / BlockBytes;

    // Throws std::bad_alloc, leaving the table as it was.
    void addBlock()
    {
        if (blocks.size() == blocks.capacity())
            blocks.reserve(std::max<std::size_t>(16, 2 * blocks.size()));
        if (owned.size() == owned.capacity())
            owned.reserve(std::max<std::size_t>(16, 2 * owned.size()));
        if (regionLeft == 0 && progress
            && progress->reaches(double(count), double(count + RegionBlocks * BlockSize))) {
            if (regions.size() == regions.capacity())
                regions.reserve(std::max<std::size_t>(16, 2 * regions.size()));
            // The projection may overshoot at the end of the read: the
            // region's pages come as its blocks are filled.
            regionNext = static_cast<T *>(allocateHugePages(RegionBlocks * BlockBytes, Populate::OnTouch));
            regions.push_back(regionNext);
            regionLeft = RegionBlocks;
        }
        if (regionLeft > 0) {
            blocks.push_back(regionNext);
            regionNext += BlockSize;
            --regionLeft;
            return;
        }
        void *block = allocatePages(BlockBytes);
        // Taken at once when the read will fill the block.
        if (progress && progress->reaches(double(count), double(count + BlockSize)))
            populate(block, BlockBytes);
        owned.push_back(block);
        blocks.push_back(static_cast<T *>(block));
    }

    const ReadProgress *progress = nullptr;
    std::vector<T *> blocks; // of BlockSize elements each, the first `count` of them built
    std::vector<void *> owned; // blocks taken alone (allocatePages)
    std::vector<void *> regions; // huge pages of blocks (allocateHugePages)
    T *regionNext = nullptr; // the next block of the huge page being used, if any
    std::size_t regionLeft = 0;
    std::size_t count = 0;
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

// What the reader expects at a point of the stream.
struct Expect
{
    enum class Kind { Any, Text, Record, List, Date, PrimitiveArray, RecordArray, TextArray, ElementArray };

    Kind kind = Kind::Any;
    const RecordType *record = nullptr; // Record, RecordArray, ElementArray
    const ListType *list = nullptr; // List
    ListClass listClass = ListClass::Vector;
    char code = 0; // PrimitiveArray

    static Expect any() { return {}; }
    static Expect text() { return { Kind::Text }; }
    static Expect date() { return { Kind::Date }; }
    static Expect recordOf(const RecordType &type) { return { Kind::Record, &type }; }
    static Expect listOf(ListClass listClass, const ListType &type)
    {
        return { Kind::List, &type.element, &type, listClass };
    }
    static Expect primitiveArray(char code)
    {
        return { Kind::PrimitiveArray, nullptr, nullptr, ListClass::Vector, code };
    }
    static Expect recordArray(const RecordType &type) { return { Kind::RecordArray, &type }; }
    static Expect textArray() { return { Kind::TextArray }; }
    static Expect elementArray(const RecordType &type) { return { Kind::ElementArray, &type }; }

    bool isCopiedArray() const
    {
        return kind == Kind::PrimitiveArray || kind == Kind::RecordArray || kind == Kind::TextArray
            || kind == Kind::ElementArray;
    }

    QString recordName() const
    {
        return record->form ? QStringLiteral("class ") + record->className()
                            : QStringLiteral("any stored class");
    }

    QString describe() const
    {
        switch (kind) {
        case Kind::Any:
            return QStringLiteral("an object");
        case Kind::Text:
            return QStringLiteral("a text");
        case Kind::Record:
            return QStringLiteral("a record of ") + recordName();
        case Kind::List:
            return (listClass == ListClass::Vector ? QStringLiteral("a java.util.Vector of records of ")
                                                   : QStringLiteral("a java.util.ArrayList of records of "))
                + recordName();
        case Kind::Date:
            return QStringLiteral("a java.util.Date");
        case Kind::PrimitiveArray:
            return QStringLiteral("an array of class [") + QLatin1Char(code);
        case Kind::RecordArray:
            return QStringLiteral("an array of records of ") + recordName();
        case Kind::TextArray:
            return QStringLiteral("an array of class ") + StringArrayClass;
        case Kind::ElementArray:
            return QStringLiteral("the element array of a list of ") + recordName();
        }
        return {};
    }
};

QString hex(quint64 value, int digits)
{
    return QStringLiteral("0x%1").arg(value, digits, 16, QLatin1Char('0'));
}

QString describeTypeCode(quint8 tc)
{
    switch (tc) {
    case TC_NULL:
        return QStringLiteral("null");
    case TC_REFERENCE:
        return QStringLiteral("a reference");
    case TC_CLASSDESC:
        return QStringLiteral("a class descriptor");
    case TC_OBJECT:
        return QStringLiteral("an object");
    case TC_STRING:
    case TC_LONGSTRING:
        return QStringLiteral("a text");
    case TC_ARRAY:
        return QStringLiteral("an array");
    case TC_CLASS:
        return QStringLiteral("a class object");
    case TC_BLOCKDATA:
    case TC_BLOCKDATALONG:
        return QStringLiteral("block data");
    case TC_ENDBLOCKDATA:
        return QStringLiteral("the end of block data");
    case TC_RESET:
        return QStringLiteral("a reset");
    case TC_EXCEPTION:
        return QStringLiteral("an exception marker");
    case TC_PROXYCLASSDESC:
        return QStringLiteral("a proxy class descriptor");
    case TC_ENUM:
        return QStringLiteral("an enum constant");
    default:
        return QStringLiteral("type code ") + hex(tc, 2);
    }
}

} // namespace

// The reading state of one stream; the field bindings read through it.
class ReaderCore final : public ValueInput
{
public:
    ReaderCore(StreamInput input, const ClassRegistry &registry);
    ReaderCore(const ReaderCore &) = delete;
    ReaderCore &operator=(const ReaderCore &) = delete;

    std::shared_ptr<Storable> readTopLevel(const RecordType &type);
    bool atEnd() const { return pos == size; }
    qint64 offset() const { return pos; }
    qint64 handleCount() const { return handles.size(); }
    qint64 charged() const { return used; }
    const DescriptorMemo &descriptors() const { return memo; }
    void stopReadingAhead() noexcept { input.stopReadingAhead(); }

    qint8 readInt8() override { return qint8(byte()); }
    qint16 readInt16() override { return qFromBigEndian<qint16>(take(2)); }
    char16_t readChar16() override { return char16_t(qFromBigEndian<quint16>(take(2))); }
    qint32 readInt32() override { return qFromBigEndian<qint32>(take(4)); }
    qint64 readInt64() override { return qFromBigEndian<qint64>(take(8)); }
    float readFloat32() override { return std::bit_cast<float>(qFromBigEndian<quint32>(take(4))); }
    double readFloat64() override { return std::bit_cast<double>(qFromBigEndian<quint64>(take(8))); }
    bool readBoolean() override { return byte() != 0; }

    QString readText() override;
    void readTextInto(QString &text);
    std::optional<qint64> readDate() override;
    std::shared_ptr<Storable> readRecord(const RecordType &type) override;
    std::shared_ptr<Storable> readList(ListClass listClass, const ListType &type) override;
    std::shared_ptr<const void> readPrimitiveArray(const PrimitiveArrayForm &form) override;
    bool readRecordArray(const RecordType &type, RecordArraySink &sink) override;
    std::optional<std::vector<QString>> readTextArray() override;

    [[noreturn]] void fail(const QString &problem) override { error(problem, pos); }

private:
    class CustomData;
    class DepthGuard;
    class ElementBatch;
    class FieldContext;

    [[noreturn]] void error(const QString &problem, qint64 at) const;
    [[noreturn]] void mismatch(const Expect &expect, const QString &found, qint64 at) const;

    qint64 bytesLeft() const { return size - pos; }
    void need(qint64 count)
    {
        if (count > bytesLeft())
            streamEnds(count);
    }
    [[noreturn]] void streamEnds(qint64 count) const;
    // The next `count` bytes: look stays before them, take moves past them.
    const uchar *look(qint64 count)
    {
        if (const uchar *bytes = input.near(pos, count))
            return bytes;
        return lookFar(count);
    }
    const uchar *lookFar(qint64 count);
    const uchar *take(qint64 count)
    {
        const uchar *bytes = look(count);
        pos += count;
        return bytes;
    }
    void skip(qint64 count)
    {
        need(count);
        pos += count;
    }
    quint8 byte() { return *take(1); }
    quint64 bigEndian(int count);
    QString readUtf();
    void skipField(const StreamField &field);

    // The handle the stream names next; its index in `index`, if given.
    Handle handleAt(qint64 at, qint32 *index = nullptr);
    [[noreturn]] void undefinedHandle(qint32 wire, qint64 at) const;
    void checkHandleRoom() const
    {
        if (handles.size() >= HandleTable::MaxHandles)
            tooManyHandles();
    }
    [[noreturn]] void tooManyHandles() const;
    [[noreturn]] void tooDeep() const;
    qint32 newHandle(Handle::Kind kind = Handle::Kind::Pending)
    {
        checkHandleRoom();
        charge(HandleCost, pos);
        return handles.addPending(kind);
    }
    Value valueOf(Handle handle) const;
    std::shared_ptr<ObjectArray> rebuiltArray(Handle handle, qint64 at);

    Value readContent(const Expect &expect);
    Value readReference(const Expect &expect, qint64 at);
    Value readNewString(bool isLong, const Expect &expect, qint64 at);
    Value readNewArray(const Expect &expect, qint64 at);
    // A new array up to its elements: its class checked against what is
    // expected, its handle and its length.
    struct NewArray
    {
        StreamClassPtr type;
        qint32 handle;
        qint32 length;
        Expect element;
    };
    NewArray beginNewArray(const Expect &expect, qint64 at);
    // Reads the array's elements, each by `readOne`, which leaves
    // `lastHandle` at the element's handle.
    template <class ReadOne> void readElements(const NewArray &array, ReadOne &&readOne);
    std::shared_ptr<Storable> readRepeatedElement(ElementBatch &batch, const RecordType &type);
    // A new array comes next (which the array readers take without
    // building a Value).
    bool nextIsNewArray() { return *look(1) == TC_ARRAY; }
    Value readNewObject(const Expect &expect, qint64 at);
    Value readNewRecord(const StreamClass &type, const Expect &expect, qint64 at);
    qint32 fillNewRecord(const StreamClass &type, Storable &object, qint64 at);
    std::shared_ptr<Storable> createRecord(const StreamClass &type, qint64 at);
    const StreamClass *recentClassOfNew() const;
    const StreamClass *recentRecordClass(const RecordType &type) const;
    std::shared_ptr<Storable> readRecentRecord(const StreamClass &type, ElementBatch *batch);
    Value readNewList(const StreamClass &type, ListClass listClass, const ListType &listType);
    qint64 readNewDate(const StreamClass &type);
    void readVectorData(const StreamClass &type, Storable &list, const ListType &listType);
    qint64 readVectorElements(Storable &list, const ListType &listType, qint32 count);
    void readArrayListData(const StreamClass &type, Storable &list, const ListType &listType);
    static std::vector<StreamClass::LevelPlan> plan(const StreamClass &type, Storable &record);
    void readClassData(const StreamClass &level, const StreamClass::LevelPlan &plan, Storable &object);

    StreamClassPtr readClassDesc();
    StreamClassPtr readNewClassDesc();
    QString readTypeString();
    void classify(StreamClass &type, qint64 at) const;
    void resolve(StreamClass &type, qint64 uidAt, qint64 superAt) const;

    bool matches(Handle handle, const Value &value, const Expect &expect) const;
    bool arrayFits(const StreamClass &type, const RecordType &element) const;
    QString describe(Handle handle) const;
    void charge(qint64 cost, qint64 at)
    {
        used += cost;
        if (used > allowance)
            overAllowance(at);
    }
    [[noreturn]] void overAllowance(qint64 at) const;
    static bool setsEveryField(const StreamClass &type);
    qint64 recordCost(const StreamClass &type);
    qint64 defaultFootprint(const ClassForm &form) const;

    // Declared first, released last: every record and list the read builds
    // lives in it (and keeps it while the record lives).
    RecordArena::Hold arena = RecordArena::create();
    StreamInput input;
    qint64 size;
    HugeHeapGrowth heapGrowth { std::size_t(std::max<qint64>(size, 0)) };
    qint64 pos = 0;
    const ClassRegistry &registry;
    HandleTable handles;
    // Descriptors referred to lately, by wire handle; emptied with the table.
    struct RecentDescriptor
    {
        qint32 wire = 0;
        const StreamClass *type = nullptr;
    };
    std::array<RecentDescriptor, 512> recentDescriptors {};
    // Lasting texts referred to lately, by wire handle; emptied with the
    // table. Their characters never change, so a hit is a QString over them.
    struct RecentText
    {
        qint32 wire = 0;
        const QChar *characters = nullptr;
        qsizetype size = 0;
    };
    std::array<RecentText, 1024> recentTexts {};
    qint32 lastHandle = -1; // the handle of the value readContent returned last; -1 for null
    std::vector<qint32> elementScratch; // element handles of the arrays being read
    std::vector<std::unique_ptr<StreamClass>> classes; // every descriptor read, resets or not
    DescriptorMemo memo;
    int depth = 0;
    qint64 allowance;
    qint64 used = 0;
    std::unordered_map<const ClassForm *, qint64> footprints; // recordCost of classes missing fields
    ElementBatch *elementBatch = nullptr; // of the record array whose element comes next
    const StreamClass *contextClass = nullptr;
    const StreamField *contextField = nullptr;
};

// The elements of a new array of records, built in batches: a new record of
// the array's own class takes the next record of the current batch, and when
// that is used up a batch is built for up to twice as many as the array has
// taken (at first as many as the last array of its class took, or two),
// never more than it has elements left. So the first card's 18 holes come in
// three batches (2, 4, 12) and every other card's in one, instead of 18
// allocations; a batch's unused records, charged like the rest, never
// outnumber twice those the array took, or at first those the array before
// took.
class ReaderCore::ElementBatch
{
public:
    ElementBatch(ReaderCore &reader, const StreamClass &arrayType, qint32 length)
        : r(reader)
        , arrayType(arrayType)
        , form(arrayType.componentForm)
        , left(length)
        , outer(std::exchange(reader.elementBatch, this))
    {
    }
    ~ElementBatch()
    {
        arrayType.elementsTaken = taken;
        r.elementBatch = outer;
    }
    ElementBatch(const ElementBatch &) = delete;
    ElementBatch &operator=(const ElementBatch &) = delete;

    // A new record for the element being read, if it is of the array's class.
    // Until the next take, it is record `index()` of `current()`.
    // Whether a record of `type` comes from the batch.
    bool takes(const StreamClass &type) const { return type.stored && type.stored == form; }
    std::shared_ptr<Storable> take(const StreamClass &type, qint64 at)
    {
        if (!takes(type))
            return nullptr;
        if (next == batch.size())
            refill(type, at);
        ++taken;
        return batch.at(next++);
    }
    void elementRead() { --left; }
    const RecordBatch &current() const { return batch; }
    std::size_t index() const { return next - 1; }

private:
    void refill(const StreamClass &type, qint64 at);

    ReaderCore &r;
    const StreamClass &arrayType;
    const ClassForm *form;
    qint64 left; // elements not yet read, the one being read included
    qint64 taken = 0;
    RecordBatch batch;
    std::size_t next = 0;
    ElementBatch *outer;
};

void ReaderCore::ElementBatch::refill(const StreamClass &type, qint64 at)
{
    const qint64 wanted = taken == 0 ? std::max<qint64>(2, arrayType.elementsTaken) : 2 * taken;
    const qint64 count = std::min<qint64>(left, wanted);
    r.charge(count * type.recordCost, at);
    batch = form->createBatch(std::size_t(count), r.arena.get());
    next = 0;
}

class ReaderCore::DepthGuard
{
public:
    explicit DepthGuard(ReaderCore &reader)
        : r(reader)
    {
        if (r.depth >= MaxDepth)
            r.tooDeep();
        ++r.depth;
    }
    ~DepthGuard() { --r.depth; }
    DepthGuard(const DepthGuard &) = delete;
    DepthGuard &operator=(const DepthGuard &) = delete;

private:
    ReaderCore &r;
};

// Names the field being read in every error raised while reading it.
class ReaderCore::FieldContext
{
public:
    FieldContext(ReaderCore &reader, const StreamClass &type, const StreamField &field)
        : r(reader)
        , savedClass(r.contextClass)
        , savedField(r.contextField)
    {
        r.contextClass = &type;
        r.contextField = &field;
    }
    ~FieldContext()
    {
        r.contextClass = savedClass;
        r.contextField = savedField;
    }
    FieldContext(const FieldContext &) = delete;
    FieldContext &operator=(const FieldContext &) = delete;

private:
    ReaderCore &r;
    const StreamClass *savedClass;
    const StreamField *savedField;
};

// The data a class's own write method added after its fields: block data
// and objects up to the end-of-block-data marker.
class ReaderCore::CustomData
{
public:
    explicit CustomData(ReaderCore &reader)
        : r(reader)
    {
    }

    qint32 readInt32() { return qint32(quint32(bits(4))); }
    qint64 readInt64() { return qint64(bits(8)); }

    Value readObject(const Expect &expect)
    {
        if (remaining > 0)
            r.error(QStringLiteral("expected %1, found %2 bytes of block data")
                        .arg(expect.describe())
                        .arg(remaining),
                r.pos);
        return r.readContent(expect);
    }

    // Skips whatever is left, as the platform does, objects included.
    void finish()
    {
        for (;;) {
            if (remaining > 0) {
                r.skip(remaining);
                remaining = 0;
            }
            const quint8 tc = *r.look(1);
            if (tc == TC_ENDBLOCKDATA) {
                r.skip(1);
                return;
            }
            if (tc == TC_BLOCKDATA || tc == TC_BLOCKDATALONG)
                nextBlock();
            else
                r.readContent(Expect::any());
        }
    }

private:
    quint64 bits(int count)
    {
        quint64 value = 0;
        for (int i = 0; i < count; ++i) {
            while (remaining == 0)
                nextBlock();
            value = (value << 8) | r.byte();
            --remaining;
        }
        return value;
    }

    void nextBlock()
    {
        const qint64 at = r.pos;
        const quint8 tc = r.byte();
        if (tc == TC_BLOCKDATA) {
            remaining = r.byte();
        } else if (tc == TC_BLOCKDATALONG) {
            const qint32 length = r.readInt32();
            if (length < 0)
                r.error(QStringLiteral("negative block data length %1").arg(length), at);
            remaining = length;
        } else {
            r.error(QStringLiteral("expected block data, found %1").arg(describeTypeCode(tc)), at);
        }
        if (remaining > r.bytesLeft())
            r.error(QStringLiteral("block data of %1 bytes, but only %2 bytes left")
                        .arg(remaining)
                        .arg(r.bytesLeft()),
                at);
    }

    ReaderCore &r;
    qint64 remaining = 0;
};

ReaderCore::ReaderCore(StreamInput streamInput, const ClassRegistry &registry)
    : input(std::move(streamInput))
    , size(input.size())
    , registry(registry)
    , allowance(ObjectReader::allowanceFor(size))
{
    if (size < 4 || bigEndian(2) != StreamMagic || bigEndian(2) != StreamVersion)
        error(QStringLiteral("expected the stream header AC ED 00 05"), 0);
}

void ReaderCore::error(const QString &problem, qint64 at) const
{
    if (contextField)
        throw StreamError(
            QStringLiteral("%1 (field %2 of %3)").arg(problem, contextField->name, contextClass->name), at);
    throw StreamError(problem, at);
}

void ReaderCore::mismatch(const Expect &expect, const QString &found, qint64 at) const
{
    error(QStringLiteral("expected %1, found %2").arg(expect.describe(), found), at);
}

void ReaderCore::streamEnds(qint64 count) const
{
    error(QStringLiteral("stream ends: %1 more bytes expected, %2 left").arg(count).arg(bytesLeft()), pos);
}

const uchar *ReaderCore::lookFar(qint64 count)
{
    need(count);
    const ReadProgress progress { quint64(pos), quint64(size) };
    arena->setProgress(progress);
    handles.setProgress(progress);
    const uchar *bytes = input.at(pos, count);
    if (!bytes)
        error(QStringLiteral("the file ended early: it changed while being read"),
            std::min(pos, input.deliveredEnd()));
    return bytes;
}

quint64 ReaderCore::bigEndian(int count)
{
    const uchar *bytes = take(count);
    quint64 value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

QString ReaderCore::readUtf()
{
    const qint64 length = qint64(bigEndian(2));
    const qint64 start = pos;
    // Kept in the descriptor, its memo and while being checked.
    charge(TextCost + 6 * length, start);
    const uchar *bytes = take(length);
    qsizetype errorAt = 0;
    std::optional<QString> text = mutf8::decode(QByteArrayView(bytes, length), &errorAt);
    if (!text)
        error(QStringLiteral("malformed modified UTF-8"), start + errorAt);
    return *std::move(text);
}

void ReaderCore::skipField(const StreamField &field)
{
    if (isPrimitiveCode(field.code)) {
        skip(primitiveSize(field.code));
    } else {
        readContent(Expect::any());
    }
}

std::shared_ptr<Storable> ReaderCore::readTopLevel(const RecordType &type)
{
    while (!atEnd() && *look(1) == TC_RESET) {
        skip(1);
        handles.clear();
        recentDescriptors.fill({});
        recentTexts.fill({});
    }
    Value value = readContent(Expect::recordOf(type));
    if (auto *record = std::get_if<std::shared_ptr<Storable>>(&value))
        return *record;
    return nullptr;
}

QString ReaderCore::readText()
{
    QString text;
    readTextInto(text);
    return text;
}

// Into the text given, rather than returned: a text returned is written to
// memory and read back at once, which costs the processor a stall, and a
// data file holds a million texts.
void ReaderCore::readTextInto(QString &text)
{
    // Most texts in a file are null or refer back to one met before, with
    // the bytes of either in the window. Anything else takes the general
    // way, which explains what is wrong.
    if (const uchar *bytes = input.near(pos, 5)) {
        if (bytes[0] == TC_NULL) {
            pos += 1;
            lastHandle = -1;
            text = QString();
            return;
        }
        if (bytes[0] == TC_REFERENCE) {
            const qint32 wire = qFromBigEndian<qint32>(bytes + 1);
            RecentText &recent = recentTexts[quint32(wire) % recentTexts.size()];
            const qint64 index = qint64(wire) - BaseWireHandle;
            if (recent.wire == wire && recent.characters) {
                pos += 5;
                lastHandle = qint32(index);
                text = QString(QString::DataPointer::fromRawData(
                    reinterpret_cast<const char16_t *>(recent.characters), recent.size));
                return;
            }
            if (index >= 0 && index < handles.size() && handles[index].kind == Handle::Kind::Text) {
                pos += 5;
                lastHandle = qint32(index);
                text = handles.textAgain(handles[index]);
                if (LastingTexts::process().holds(text.constData()))
                    recent = { wire, text.constData(), text.size() };
                return;
            }
        }
    }
    Value value = readContent(Expect::text());
    if (auto *read = std::get_if<QString>(&value))
        text = std::move(*read);
    else
        text = QString();
}

std::optional<qint64> ReaderCore::readDate()
{
    // A date field mostly holds null or a new date.
    if (const uchar *bytes = input.near(pos, 1); bytes && bytes[0] == TC_NULL) {
        pos += 1;
        lastHandle = -1;
        return std::nullopt;
    }
    if (const StreamClass *dateClass = recentClassOfNew(); dateClass && dateClass->kind == ClassKind::Date) {
        DepthGuard guard(*this);
        pos += 6;
        return readNewDate(*dateClass);
    }
    const Value value = readContent(Expect::date());
    if (auto *date = std::get_if<DateValue>(&value))
        return date->millis;
    return std::nullopt;
}

std::shared_ptr<Storable> ReaderCore::readRecord(const RecordType &type)
{
    // Most record fields hold null, a new record of a class met lately or a
    // reference to a record read before: those are read here, as
    // readContent would read them, past its dispatch.
    if (const uchar *bytes = input.near(pos, 5)) {
        if (bytes[0] == TC_NULL) {
            pos += 1;
            lastHandle = -1;
            return nullptr;
        }
        if (bytes[0] == TC_REFERENCE) {
            const qint64 index = qint64(qFromBigEndian<qint32>(bytes + 1)) - BaseWireHandle;
            if (index >= 0 && index < handles.size() && handles[index].isRecord()) {
                std::shared_ptr<Storable> record = handles.object(handles[index]);
                if (type.accepts(*record)) {
                    pos += 5;
                    lastHandle = qint32(index);
                    return record;
                }
            }
        } else if (const StreamClass *recordClass = recentRecordClass(type); recordClass && !elementBatch) {
            return readRecentRecord(*recordClass, nullptr);
        }
    }
    Value value = readContent(Expect::recordOf(type));
    if (auto *record = std::get_if<std::shared_ptr<Storable>>(&value))
        return std::move(*record);
    return nullptr;
}

std::shared_ptr<Storable> ReaderCore::readList(ListClass listClass, const ListType &type)
{
    Value value = readContent(Expect::listOf(listClass, type));
    if (auto *list = std::get_if<ListValue>(&value))
        return std::move(list->list);
    return nullptr;
}

// A new array's elements go from the input straight into the field's own
// array, which the handle table shares: no copy, and nothing zeroed first.
// The charges are those of the array and of the field's copy of it.
std::shared_ptr<const void> ReaderCore::readPrimitiveArray(const PrimitiveArrayForm &form)
{
    const Expect expect = Expect::primitiveArray(form.elementCode);
    if (nextIsNewArray()) {
        DepthGuard guard(*this);
        const qint64 at = pos;
        skip(1);
        const NewArray array = beginNewArray(expect, at);
        const qint64 byteCount = qint64(array.length) * form.elementBytes;
        charge(qint64(sizeof(PrimitiveArray)) + 2 * BlockCost + byteCount, at);
        charge(BlockCost + byteCount, at);
        auto primitives = std::make_shared<PrimitiveArray>();
        primitives->code = form.elementCode;
        primitives->form = &form;
        primitives->byteCount = byteCount;
        primitives->built = form.build(take(byteCount), array.length);
        handles.setPrimitiveArray(array.handle, primitives);
        lastHandle = array.handle;
        return primitives->built;
    }
    const qint64 at = pos;
    const Value value = readContent(expect);
    auto *array = std::get_if<std::shared_ptr<const PrimitiveArray>>(&value);
    if (!array)
        return nullptr;
    charge(BlockCost + (*array)->byteCount, at);
    if ((*array)->form == &form)
        return (*array)->built;
    const QByteArray bytes = (*array)->bigEndian();
    return form.build(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size() / form.elementBytes);
}

// A new array is read straight into its destination; a reference to one
// goes through a Value, which is always the reader's own (rebuilt for the
// reference), so its elements can be moved out.
bool ReaderCore::readRecordArray(const RecordType &type, RecordArraySink &sink)
{
    const Expect expect = Expect::recordArray(type);
    const auto add = [&sink](Value &&element) {
        auto *record = std::get_if<std::shared_ptr<Storable>>(&element);
        sink.add(record ? std::move(*record) : nullptr);
    };
    if (nextIsNewArray()) {
        DepthGuard guard(*this);
        const qint64 at = pos;
        skip(1);
        const NewArray array = beginNewArray(expect, at);
        charge(BlockCost + qint64(array.length) * RecordPointerCost, at);
        sink.begin(array.length);
        ElementBatch batch(*this, *array.type, array.length);
        readElements(array, [&] {
            if (std::shared_ptr<Storable> record = readRepeatedElement(batch, type))
                sink.add(std::move(record));
            else
                add(readContent(array.element));
            batch.elementRead();
        });
        return true;
    }
    const qint64 at = pos;
    Value value = readContent(expect);
    auto *array = std::get_if<std::shared_ptr<ObjectArray>>(&value);
    if (!array)
        return false;
    charge(BlockCost + qint64((*array)->elements.size()) * RecordPointerCost, at);
    sink.begin(qint32((*array)->elements.size()));
    for (Value &element : (*array)->elements)
        add(std::move(element));
    return true;
}

std::optional<std::vector<QString>> ReaderCore::readTextArray()
{
    const Expect expect = Expect::textArray();
    std::vector<QString> texts;
    const auto add = [&texts](Value &&element) {
        auto *text = std::get_if<QString>(&element);
        texts.push_back(text ? std::move(*text) : QString());
    };
    if (nextIsNewArray()) {
        DepthGuard guard(*this);
        const qint64 at = pos;
        skip(1);
        const NewArray array = beginNewArray(expect, at);
        charge(BlockCost + qint64(array.length) * qint64(sizeof(QString)), at);
        texts.reserve(std::size_t(array.length));
        // An element is read as a text field is.
        readElements(array, [&] { readTextInto(texts.emplace_back()); });
        return texts;
    }
    const qint64 at = pos;
    Value value = readContent(expect);
    auto *array = std::get_if<std::shared_ptr<ObjectArray>>(&value);
    if (!array)
        return std::nullopt;
    charge(BlockCost + qint64((*array)->elements.size()) * qint64(sizeof(QString)), at);
    texts.reserve((*array)->elements.size());
    for (Value &element : (*array)->elements)
        add(std::move(element));
    return texts;
}

Value ReaderCore::readContent(const Expect &expect)
{
    DepthGuard guard(*this);
    const qint64 at = pos;
    const quint8 tc = byte();
    switch (tc) {
    case TC_NULL:
        lastHandle = -1;
        return std::monostate();
    case TC_REFERENCE:
        return readReference(expect, at);
    case TC_STRING:
    case TC_LONGSTRING:
        return readNewString(tc == TC_LONGSTRING, expect, at);
    case TC_ARRAY:
        return readNewArray(expect, at);
    case TC_OBJECT:
        return readNewObject(expect, at);
    case TC_ENUM:
        error(QStringLiteral("enum constants are not supported"), at);
    case TC_CLASS:
        error(QStringLiteral("class objects are not supported"), at);
    case TC_RESET:
        error(QStringLiteral("expected %1, found a reset inside an object").arg(expect.describe()), at);
    case TC_EXCEPTION:
        error(QStringLiteral("the writer failed here (exception marker)"), at);
    default:
        mismatch(expect, describeTypeCode(tc), at);
    }
}

void ReaderCore::tooManyHandles() const
{
    error(QStringLiteral("the stream holds more than %1 objects").arg(HandleTable::MaxHandles), pos);
}

void ReaderCore::tooDeep() const
{
    error(QStringLiteral("objects nested deeper than %1 levels").arg(MaxDepth), pos);
}

Handle ReaderCore::handleAt(qint64 at, qint32 *handleIndex)
{
    const qint32 wire = readInt32();
    const qint64 index = qint64(wire) - BaseWireHandle;
    if (index < 0 || index >= handles.size())
        undefinedHandle(wire, at);
    if (handleIndex)
        *handleIndex = qint32(index);
    return handles[index];
}

void ReaderCore::undefinedHandle(qint32 wire, qint64 at) const
{
    error(QStringLiteral("reference to handle %1, which is not defined (%2 handles defined)")
              .arg(hex(quint32(wire), 8))
              .arg(handles.size()),
        at);
}

Value ReaderCore::readReference(const Expect &expect, qint64 at)
{
    qint32 index = 0;
    const Handle handle = handleAt(at, &index);
    if (handle.isDescriptor())
        mismatch(expect,
            QStringLiteral("a reference to the class descriptor of ")
                + (handle.kind == Handle::Kind::Descriptor ? handles.descriptor(handle)->name : QString()),
            at);
    if (handle.kind == Handle::Kind::Pending)
        error(QStringLiteral("reference to an object that is still being read (a cycle)"), at);
    lastHandle = index;
    // A value nobody takes (a field the program does not know) is checked,
    // never built.
    if (expect.kind == Expect::Kind::Any)
        return std::monostate();
    // An array of objects is rebuilt from its elements' handles each time.
    Value value;
    if (handle.kind == Handle::Kind::ObjectArray) {
        std::shared_ptr<ObjectArray> array = rebuiltArray(handle, at);
        if (!array)
            mismatch(expect, QStringLiteral("a reference to ") + describe(handle), at);
        value = std::move(array);
    } else {
        value = valueOf(handle);
    }
    if (!matches(handle, value, expect))
        mismatch(expect, QStringLiteral("a reference to ") + describe(handle), at);
    return value;
}

// The elements of a stored array of texts and records, for a field that
// takes such an array; null when an element is anything else, which no
// such field takes.
std::shared_ptr<ObjectArray> ReaderCore::rebuiltArray(Handle handle, qint64 at)
{
    using Kind = Handle::Kind;
    const StoredArray &stored = handles.objectArray(handle);
    charge(qint64(sizeof(ObjectArray)) + BlockCost + qint64(stored.length) * qint64(sizeof(Value)), at);
    auto array = std::make_shared<ObjectArray>(stored.type);
    array->elements.reserve(std::size_t(stored.length));
    for (qint32 i = 0; i < stored.length; ++i) {
        const qint32 element = handles.element(stored, i);
        if (element < 0) {
            array->elements.emplace_back();
            continue;
        }
        const Handle elementHandle = handles[element];
        if (elementHandle.kind == Kind::Text)
            array->elements.emplace_back(handles.text(elementHandle));
        else if (elementHandle.isRecord())
            array->elements.emplace_back(handles.object(elementHandle));
        else
            return nullptr;
    }
    return array;
}

Value ReaderCore::valueOf(Handle handle) const
{
    using Kind = Handle::Kind;
    switch (handle.kind) {
    case Kind::Text:
        return handles.text(handle);
    case Kind::Record:
    case Kind::BatchRecord:
        return handles.object(handle);
    case Kind::Vector:
        return ListValue { handles.object(handle), ListClass::Vector };
    case Kind::ArrayList:
        return ListValue { handles.object(handle), ListClass::ArrayList };
    case Kind::Date:
        return DateValue { handles.date(handle) };
    case Kind::PrimitiveArray:
        return handles.primitiveArray(handle);
    case Kind::ObjectArray: // rebuiltArray
    case Kind::PendingDescriptor:
    case Kind::Descriptor:
    case Kind::Pending:
        break;
    }
    return std::monostate();
}

void ReaderCore::overAllowance(qint64 at) const
{
    error(QStringLiteral("reading the stream would take more memory than the %1 bytes allowed for "
                         "%2 bytes of stream")
              .arg(allowance)
              .arg(size),
        at);
}

// Whether the stream's fields of a record class bind every field its form
// and the forms above it declare (each stream field binds a field of its
// own level, once).
bool ReaderCore::setsEveryField(const StreamClass &type)
{
    std::size_t bound = 0;
    for (const StreamClass *level : type.chain) {
        for (const StreamField &field : level->fields)
            bound += field.binding ? 1 : 0;
    }
    std::size_t declared = 0;
    for (const ClassForm *form = type.stored; form; form = form->superForm())
        declared += form->fields().size();
    return bound >= declared;
}

// A record read takes its own size; one whose stream class leaves fields
// out keeps what its constructor put there, which the record's default
// footprint bounds.
qint64 ReaderCore::recordCost(const StreamClass &type)
{
    if (type.setsEveryField)
        return qint64(type.stored->recordBytes()) + BlockCost;
    const auto found = footprints.find(type.stored);
    if (found != footprints.end())
        return found->second;
    const qint64 cost = defaultFootprint(*type.stored);
    footprints.emplace(type.stored, cost);
    return cost;
}

namespace {

// Walks a record and everything it refers to through the field bindings,
// adding up what it takes in memory, in the reader's charges.
class FootprintMeter final : public ValueOutput
{
public:
    explicit FootprintMeter(const ClassRegistry &registry)
        : registry(registry)
    {
    }

    qint64 total = 0;

    void writeInt8(qint8) override { }
    void writeInt16(qint16) override { }
    void writeChar16(char16_t) override { }
    void writeInt32(qint32) override { }
    void writeInt64(qint64) override { }
    void writeFloat32(float) override { }
    void writeFloat64(double) override { }
    void writeBoolean(bool) override { }
    void writeDate(std::optional<qint64>) override { }

    void writeText(const QString &text) override
    {
        if (!text.isNull())
            total += TextCost + 2 * text.size();
    }
    void writeRecord(const Storable *record) override
    {
        if (!record || !seen.insert(record).second)
            return;
        const ClassForm *form = registry.formOf(*record);
        total += (form ? qint64(form->recordBytes()) : UnknownRecordBytes) + BlockCost;
        for (; form; form = form->superForm()) {
            for (const auto &binding : form->fields())
                binding->write(*record, *this);
        }
    }
    void writeList(ListClass, const ListView &list) override
    {
        if (!list.list || !seen.insert(list.list).second)
            return;
        total += ListCost + qint64(list.size) * ListElementCost;
        for (int i = 0; i < list.size; ++i)
            writeRecord(list.elementAt(*list.list, i));
    }
    void writePrimitiveArray(char, const PrimitiveElements *elements) override
    {
        if (elements)
            total += BlockCost + elements->count * elements->elementBytes;
    }
    void writeRecordArray(const QString &, const std::vector<const Storable *> *elements) override
    {
        if (!elements)
            return;
        total += BlockCost + qint64(elements->size()) * RecordPointerCost;
        for (const Storable *element : *elements)
            writeRecord(element);
    }
    void writeTextArray(const std::vector<QString> *elements) override
    {
        if (!elements)
            return;
        total += BlockCost + qint64(elements->size()) * qint64(sizeof(QString));
        for (const QString &text : *elements)
            writeText(text);
    }

private:
    const ClassRegistry &registry;
    std::unordered_set<const void *> seen;
};

} // namespace

qint64 ReaderCore::defaultFootprint(const ClassForm &form) const
{
    const std::shared_ptr<Storable> record = form.create();
    FootprintMeter meter(registry);
    meter.writeRecord(record.get());
    return meter.total;
}

bool ReaderCore::arrayFits(const StreamClass &type, const RecordType &element) const
{
    if (type.kind != ClassKind::Array || type.componentCode != 'L')
        return false;
    if (!element.form)
        return type.componentForm || type.name == ObjectArrayClass;
    return type.componentForm && type.componentForm->isSameOrSubclassOf(element.form());
}

bool ReaderCore::matches(Handle handle, const Value &value, const Expect &expect) const
{
    using Kind = Handle::Kind;
    auto recordsFit = [&](const ObjectArray &array) {
        for (const Value &element : array.elements) {
            if (std::holds_alternative<std::monostate>(element))
                continue;
            auto *record = std::get_if<std::shared_ptr<Storable>>(&element);
            if (!record || !expect.record->accepts(**record))
                return false;
        }
        return true;
    };
    const auto *array = std::get_if<std::shared_ptr<ObjectArray>>(&value);
    const ObjectArray *objects = array ? array->get() : nullptr;
    switch (expect.kind) {
    case Expect::Kind::Any:
        return true;
    case Expect::Kind::Text:
        return handle.kind == Kind::Text;
    case Expect::Kind::Record:
        return handle.isRecord() && expect.record->accepts(*handles.object(handle));
    case Expect::Kind::List:
        return handle.isList() && expect.list->isList(*handles.object(handle))
            && (expect.listClass == ListClass::Vector || handle.kind == Kind::ArrayList);
    case Expect::Kind::Date:
        return handle.kind == Kind::Date;
    case Expect::Kind::PrimitiveArray:
        return handle.kind == Kind::PrimitiveArray && handles.primitiveArray(handle)->code == expect.code;
    case Expect::Kind::RecordArray:
        return objects && arrayFits(*objects->type, *expect.record) && recordsFit(*objects);
    case Expect::Kind::ElementArray:
        return objects && objects->type->name == ObjectArrayClass && recordsFit(*objects);
    case Expect::Kind::TextArray:
        if (!objects || objects->type->name != StringArrayClass)
            return false;
        for (const Value &element : objects->elements) {
            if (!std::holds_alternative<std::monostate>(element) && !std::holds_alternative<QString>(element))
                return false;
        }
        return true;
    }
    return false;
}

QString ReaderCore::describe(Handle handle) const
{
    using Kind = Handle::Kind;
    const QString object = QStringLiteral("an object of class ");
    switch (handle.kind) {
    case Kind::Text:
        return QStringLiteral("a text");
    case Kind::Record:
    case Kind::BatchRecord:
        if (const ClassForm *form = registry.formOf(*handles.object(handle)))
            return object + form->className();
        return QStringLiteral("a record");
    case Kind::Vector:
        return object + VectorClass;
    case Kind::ArrayList:
        return object + ArrayListClass;
    case Kind::Date:
        return object + DateClass;
    case Kind::PrimitiveArray:
        return QStringLiteral("an array of class [") + QLatin1Char(handles.primitiveArray(handle)->code);
    case Kind::ObjectArray:
        return QStringLiteral("an array of class ") + handles.objectArray(handle).type->name;
    case Kind::PendingDescriptor:
    case Kind::Descriptor:
    case Kind::Pending:
        break;
    }
    return QStringLiteral("null");
}

Value ReaderCore::readNewString(bool isLong, const Expect &expect, qint64 at)
{
    if (expect.kind != Expect::Kind::Any && expect.kind != Expect::Kind::Text)
        mismatch(expect, QStringLiteral("a text"), at);
    const qint64 lengthAt = pos;
    const qint64 length = isLong ? readInt64() : qint64(bigEndian(2));
    if (length < 0 || length > bytesLeft())
        error(QStringLiteral("text of %1 bytes, but only %2 bytes left").arg(length).arg(bytesLeft()),
            lengthAt);
    const qint64 start = pos;
    checkHandleRoom();
    charge(HandleCost + TextCost + 2 * length, at);
    const uchar *bytes = take(length);
    qsizetype errorAt = 0;
    std::optional<QString> text = mutf8::decode(QByteArrayView(bytes, length), &errorAt);
    if (!text)
        error(QStringLiteral("malformed modified UTF-8 in a text"), start + errorAt);
    lastHandle = handles.addText(*text);
    return *std::move(text);
}

ReaderCore::NewArray ReaderCore::beginNewArray(const Expect &expect, qint64 at)
{
    const qint64 typeAt = pos;
    const StreamClassPtr type = readClassDesc();
    if (!type)
        error(QStringLiteral("expected the class descriptor of an array, found null"), typeAt);
    if (type->kind != ClassKind::Array)
        error(QStringLiteral("expected an array class, found class ") + type->name, typeAt);

    const auto found = [type] { return QStringLiteral("an array of class ") + type->name; };
    Expect element = Expect::any();
    switch (expect.kind) {
    case Expect::Kind::Any:
        break;
    case Expect::Kind::PrimitiveArray:
        if (type->componentCode != expect.code)
            mismatch(expect, found(), at);
        break;
    case Expect::Kind::RecordArray:
        if (!arrayFits(*type, *expect.record))
            mismatch(expect, found(), at);
        element = Expect::recordOf(*expect.record);
        break;
    case Expect::Kind::ElementArray:
        if (type->name != ObjectArrayClass)
            mismatch(expect, found(), at);
        element = Expect::recordOf(*expect.record);
        break;
    case Expect::Kind::TextArray:
        if (type->name != StringArrayClass)
            mismatch(expect, found(), at);
        element = Expect::text();
        break;
    default:
        mismatch(expect, found(), at);
    }

    const qint32 handle = newHandle();
    const qint64 lengthAt = pos;
    const qint32 length = readInt32();
    if (length < 0)
        error(QStringLiteral("negative array length %1").arg(length), lengthAt);
    const qint64 byteCount
        = type->componentCode == 'L' ? length : qint64(length) * primitiveSize(type->componentCode);
    // An element of objects takes at least one byte.
    if (byteCount > bytesLeft())
        error(QStringLiteral("array of %1 elements needs %2 bytes, but only %3 bytes left")
                  .arg(length)
                  .arg(byteCount)
                  .arg(bytesLeft()),
            lengthAt);
    return { type, handle, length, element };
}

template <class ReadOne> void ReaderCore::readElements(const NewArray &array, ReadOne &&readOne)
{
    // Nested arrays finish before this one goes on, so its element handles
    // stay together at the end of the scratch list.
    const std::size_t base = elementScratch.size();
    charge(qint64(array.length) * ArrayElementHandleCost, pos);
    for (qint32 i = 0; i < array.length; ++i) {
        readOne();
        elementScratch.push_back(lastHandle);
    }
    if (!handles.elementRoomFor(array.length))
        error(QStringLiteral("the stream holds more than %1 array elements")
                  .arg(HandleTable::MaxElementHandles),
            pos);
    handles.setObjectArray(array.handle, array.type, elementScratch.data() + base, array.length);
    elementScratch.resize(base);
    lastHandle = array.handle;
}

Value ReaderCore::readNewArray(const Expect &expect, qint64 at)
{
    const NewArray array = beginNewArray(expect, at);
    if (array.type->componentCode != 'L') {
        const qint64 byteCount = qint64(array.length) * primitiveSize(array.type->componentCode);
        charge(qint64(sizeof(PrimitiveArray)) + 2 * BlockCost + byteCount, at);
        auto primitives = std::make_shared<PrimitiveArray>();
        primitives->code = array.type->componentCode;
        primitives->bytes = QByteArray(reinterpret_cast<const char *>(take(byteCount)), byteCount);
        primitives->byteCount = byteCount;
        handles.setPrimitiveArray(array.handle, primitives);
        lastHandle = array.handle;
        return std::shared_ptr<const PrimitiveArray>(std::move(primitives));
    }
    // Skipped: its elements are read and kept by handle, never built.
    if (expect.kind == Expect::Kind::Any) {
        readElements(array, [&] { readContent(array.element); });
        return std::monostate();
    }
    charge(qint64(sizeof(ObjectArray)) + BlockCost + qint64(array.length) * qint64(sizeof(Value)), at);
    auto objects = std::make_shared<ObjectArray>(array.type);
    objects->elements.reserve(std::size_t(array.length));
    readElements(array, [&] { objects->elements.push_back(readContent(array.element)); });
    return objects;
}

Value ReaderCore::readNewObject(const Expect &expect, qint64 at)
{
    const qint64 typeAt = pos;
    const StreamClassPtr type = readClassDesc();
    if (!type)
        error(QStringLiteral("expected the class descriptor of an object, found null"), typeAt);
    const auto found = [type] { return QStringLiteral("an object of class ") + type->name; };
    switch (type->kind) {
    case ClassKind::Array:
        error(QStringLiteral("expected an object class, found array class ") + type->name, typeAt);
    case ClassKind::Date:
        if (expect.kind != Expect::Kind::Any && expect.kind != Expect::Kind::Date)
            mismatch(expect, found(), at);
        return DateValue { readNewDate(*type) };
    case ClassKind::Vector:
    case ClassKind::ArrayList: {
        const ListClass listClass
            = type->kind == ClassKind::Vector ? ListClass::Vector : ListClass::ArrayList;
        if (expect.kind == Expect::Kind::Any)
            return readNewList(*type, listClass, listType<Storable>());
        if (expect.kind != Expect::Kind::List
            || (expect.listClass == ListClass::ArrayList && listClass == ListClass::Vector))
            mismatch(expect, found(), at);
        return readNewList(*type, listClass, *expect.list);
    }
    case ClassKind::Record:
        if (expect.kind != Expect::Kind::Any && expect.kind != Expect::Kind::Record)
            mismatch(expect, found(), at);
        return readNewRecord(*type, expect, at);
    }
    error(QStringLiteral("unknown class kind"), typeAt);
}

Value ReaderCore::readNewRecord(const StreamClass &type, const Expect &expect, qint64 at)
{
    if (!type.stored)
        error(QStringLiteral("class %1 is only a superclass in this kind of file, not a stored class")
                  .arg(type.name),
            at);
    // Only the array's own elements come from its batch, not the records
    // they refer to.
    ElementBatch *batch = std::exchange(elementBatch, nullptr);
    std::shared_ptr<Storable> object = batch ? batch->take(type, at) : nullptr;
    const bool fromBatch = object != nullptr;
    if (!object)
        object = createRecord(type, at);
    if (expect.kind == Expect::Kind::Record && !type.accepted(*expect.record, *object))
        mismatch(expect, QStringLiteral("an object of class ") + type.name, at);
    const qint32 handle = fillNewRecord(type, *object, at);
    // The batch's take is the next element's, after this record is complete.
    if (fromBatch)
        handles.setBatchRecord(handle, batch->current(), batch->index());
    else
        handles.setObject(handle, Handle::Kind::Record, object);
    lastHandle = handle;
    elementBatch = batch;
    return object;
}

// A new record of a stored class, charged to the allowance.
std::shared_ptr<Storable> ReaderCore::createRecord(const StreamClass &type, qint64 at)
{
    charge(type.recordCost, at);
    // When the stream sets every field, the defaults a constructor builds
    // would only be replaced.
    return type.setsEveryField ? type.stored->createFilledByStream(arena.get())
                               : type.stored->create(arena.get());
}

// The class of the new object that comes next, when it names its class by
// a reference to a descriptor met lately; null otherwise, having read
// nothing.
const StreamClass *ReaderCore::recentClassOfNew() const
{
    const uchar *bytes = input.near(pos, 6);
    if (!bytes || bytes[0] != TC_OBJECT || bytes[1] != TC_REFERENCE)
        return nullptr;
    const qint32 wire = qFromBigEndian<qint32>(bytes + 2);
    const RecentDescriptor &recent = recentDescriptors[quint32(wire) % recentDescriptors.size()];
    return recent.wire == wire ? recent.type : nullptr;
}

// The same for a new record whose class's records were accepted where
// `type` is expected before.
const StreamClass *ReaderCore::recentRecordClass(const RecordType &type) const
{
    const StreamClass *recent = recentClassOfNew();
    return recent && recent->stored && recent->acceptedFor(type) ? recent : nullptr;
}

// Takes the handle of a new record, then reads its class data into it and
// checks what was read. Returns the handle.
qint32 ReaderCore::fillNewRecord(const StreamClass &type, Storable &object, qint64 at)
{
    const qint32 handle = newHandle();
    if (type.plans.empty())
        type.plans = plan(type, object);
    for (std::size_t i = 0; i < type.chain.size(); ++i)
        readClassData(*type.chain[i], type.plans[i], object);
    for (const StreamClass *level : type.chain) {
        if (const QString problem = level->form->checkRead(object); !problem.isEmpty())
            error(problem, at);
    }
    return handle;
}

// Nearly every element of an array of records is a new record of the
// array's own class, naming its class by a reference to a descriptor met
// lately and already accepted for the array: such an element is read here,
// as readContent would read it, past its dispatch. Null, having read
// nothing, for any other element.
std::shared_ptr<Storable> ReaderCore::readRepeatedElement(ElementBatch &batch, const RecordType &type)
{
    const StreamClass *recent = recentRecordClass(type);
    if (!recent || !batch.takes(*recent))
        return nullptr;
    return readRecentRecord(*recent, &batch);
}

// The new record recentRecordClass found next, of `type`: taken from
// `batch` when one is given, built otherwise.
std::shared_ptr<Storable> ReaderCore::readRecentRecord(const StreamClass &type, ElementBatch *batch)
{
    DepthGuard guard(*this);
    const qint64 at = pos;
    pos += 6;
    std::shared_ptr<Storable> record = batch ? batch->take(type, at) : createRecord(type, at);
    // The records this one refers to are not an array's own elements.
    elementBatch = nullptr;
    const qint32 handle = fillNewRecord(type, *record, at);
    if (batch)
        handles.setBatchRecord(handle, batch->current(), batch->index());
    else
        handles.setObject(handle, Handle::Kind::Record, record);
    lastHandle = handle;
    elementBatch = batch;
    return record;
}

// The plan of each level of a stored class, from its first record.
std::vector<StreamClass::LevelPlan> ReaderCore::plan(const StreamClass &type, Storable &record)
{
    using InPlace = FieldBinding::InPlace;
    const auto offsetOf = [&record](const FieldBinding &binding, InPlace place) {
        if (binding.inPlace() != place)
            return StreamClass::ThroughBinding;
        const std::ptrdiff_t offset
            = static_cast<char *>(binding.member(record)) - reinterpret_cast<char *>(&record);
        if (offset <= StreamClass::ThroughBinding || offset > std::numeric_limits<qint32>::max())
            return StreamClass::ThroughBinding;
        return qint32(offset);
    };
    std::vector<StreamClass::LevelPlan> plans(type.chain.size());
    for (std::size_t i = 0; i < type.chain.size(); ++i) {
        const StreamClass &level = *type.chain[i];
        StreamClass::LevelPlan &levelPlan = plans[i];
        for (const StreamClass::PrimitiveStep &step : level.primitiveSteps) {
            const qint32 member = offsetOf(*step.binding, InPlace::Primitive);
            const auto *code = std::find(
                StreamClass::InPlaceCodes.begin(), StreamClass::InPlaceCodes.end(), step.binding->typeCode());
            if (member == StreamClass::ThroughBinding || code == StreamClass::InPlaceCodes.end()) {
                levelPlan.throughBinding.push_back(step);
            } else {
                const std::size_t group = std::size_t(code - StreamClass::InPlaceCodes.begin());
                levelPlan.inPlace[group].push_back({ qint32(step.offset), member });
                levelPlan.groupsUsed |= 1u << group;
            }
        }
        for (const StreamField &field : level.fields)
            levelPlan.texts.push_back(
                field.binding ? offsetOf(*field.binding, InPlace::Text) : StreamClass::ThroughBinding);
    }
    return plans;
}

namespace {

// The members of one type a level fills in place, each from its bytes in
// the stream; then those of the next type.
template <std::size_t... Group>
void fillInPlace(
    char *record, const uchar *bytes, const StreamClass::LevelPlan &plan, std::index_sequence<Group...>)
{
    const auto fill = [&]<std::size_t G>(std::integral_constant<std::size_t, G>) {
        using T = std::tuple_element_t<G, detail::InPlaceTypes>;
        if (!(plan.groupsUsed & 1u << G))
            return;
        for (const StreamClass::PlacedPrimitive &member : plan.inPlace[G]) {
            const T value = detail::fromBigEndian<T>(bytes + member.streamOffset);
            std::memcpy(record + member.memberOffset, &value, sizeof value);
        }
    };
    (fill(std::integral_constant<std::size_t, Group>()), ...);
}

} // namespace

void ReaderCore::readClassData(const StreamClass &level, const StreamClass::LevelPlan &plan, Storable &object)
{
    char *const record = reinterpret_cast<char *>(&object);
    auto field = level.fields.begin();
    // The primitive fields come first. With all their bytes in the window,
    // they go straight from there into the record, past one bounds check;
    // otherwise they take the general way below, which reports a short stream.
    if (level.primitiveBytes > 0) {
        if (const uchar *bytes = input.near(pos, level.primitiveBytes)) {
            fillInPlace(record, bytes, plan, std::make_index_sequence<StreamClass::InPlaceGroups>());
            for (const StreamClass::PrimitiveStep &step : plan.throughBinding)
                step.binding->readPrimitive(object, bytes + step.offset);
            field += std::ptrdiff_t(level.primitiveCount);
            pos += level.primitiveBytes;
        }
    }
    for (; field != level.fields.end(); ++field) {
        FieldContext context(*this, level, *field);
        const qint32 text = plan.texts[std::size_t(field - level.fields.begin())];
        if (text != StreamClass::ThroughBinding)
            readTextInto(*std::launder(reinterpret_cast<QString *>(record + text)));
        else if (field->binding)
            field->binding->read(object, *this);
        else
            skipField(*field);
    }
    if (level.hasWriteMethod())
        CustomData(*this).finish();
}

Value ReaderCore::readNewList(const StreamClass &type, ListClass listClass, const ListType &listType)
{
    charge(ListCost, pos);
    const std::shared_ptr<Storable> list = listType.create(arena.get());
    const qint32 handle = newHandle();
    if (listClass == ListClass::Vector)
        readVectorData(type, *list, listType);
    else
        readArrayListData(type, *list, listType);
    handles.setObject(
        handle, listClass == ListClass::Vector ? Handle::Kind::Vector : Handle::Kind::ArrayList, list);
    lastHandle = handle;
    return ListValue { list, listClass };
}

void ReaderCore::readVectorData(const StreamClass &type, Storable &list, const ListType &listType)
{
    qint32 capacityIncrement = 0;
    qint32 elementCount = 0;
    qint64 countAt = pos;
    qint64 capacity = -1;
    for (const StreamField &field : type.fields) {
        FieldContext context(*this, type, field);
        if (field.name == u"capacityIncrement") {
            capacityIncrement = readInt32();
        } else if (field.name == u"elementCount") {
            countAt = pos;
            elementCount = readInt32();
        } else if (field.name == u"elementData") {
            capacity = readVectorElements(list, listType, elementCount);
        } else {
            skipField(field);
        }
    }
    if (type.hasWriteMethod())
        CustomData(*this).finish();
    if (capacity < 0)
        error(QStringLiteral("java.util.Vector without its element array"), pos);
    if (elementCount < 0 || elementCount > capacity)
        error(QStringLiteral("java.util.Vector of %1 elements in an array of %2")
                  .arg(elementCount)
                  .arg(capacity),
            countAt);
    listType.setShape(list, int(capacity), capacityIncrement);
}

// The element array of a Vector: its first `count` elements go into the
// list (a new array straight, without building a value). Returns the
// array's length; -1 for a null array.
qint64 ReaderCore::readVectorElements(Storable &list, const ListType &listType, qint32 count)
{
    const Expect expect = Expect::elementArray(listType.element);
    const auto append = [&](qint64 length, auto &&forEach) {
        charge(qint64(std::clamp<qint64>(count, 0, length)) * ListElementCost, pos);
        qint32 appended = 0;
        forEach([&](std::shared_ptr<Storable> &&record) {
            if (appended >= count)
                return;
            listType.append(list, std::move(record));
            ++appended;
        });
        return length;
    };
    if (nextIsNewArray()) {
        DepthGuard guard(*this);
        const qint64 at = pos;
        skip(1);
        const NewArray array = beginNewArray(expect, at);
        // An element is read as a record field of the element type is.
        return append(array.length,
            [&](auto &&add) { readElements(array, [&] { add(readRecord(listType.element)); }); });
    }
    Value value = readContent(expect);
    auto *array = std::get_if<std::shared_ptr<ObjectArray>>(&value);
    if (!array)
        return -1;
    std::vector<Value> &elements = (*array)->elements;
    return append(qint64(elements.size()), [&](auto &&add) {
        for (Value &element : elements) {
            auto *record = std::get_if<std::shared_ptr<Storable>>(&element);
            add(record ? std::move(*record) : nullptr);
        }
    });
}

void ReaderCore::readArrayListData(const StreamClass &type, Storable &list, const ListType &listType)
{
    qint32 size = 0;
    qint64 sizeAt = pos;
    for (const StreamField &field : type.fields) {
        FieldContext context(*this, type, field);
        if (field.name == u"size") {
            sizeAt = pos;
            size = readInt32();
        } else {
            skipField(field);
        }
    }
    if (!type.hasWriteMethod())
        error(QStringLiteral("java.util.ArrayList without its elements"), pos);
    if (size < 0 || size > bytesLeft())
        error(QStringLiteral("java.util.ArrayList of %1 elements with %2 bytes left")
                  .arg(size)
                  .arg(bytesLeft()),
            sizeAt);
    charge(qint64(size) * ListElementCost, sizeAt);
    CustomData custom(*this);
    custom.readInt32(); // the capacity, which the platform ignores as well
    const Expect element = Expect::recordOf(listType.element);
    for (qint32 i = 0; i < size; ++i) {
        Value value = custom.readObject(element);
        auto *record = std::get_if<std::shared_ptr<Storable>>(&value);
        listType.append(list, record ? std::move(*record) : nullptr);
    }
    custom.finish();
    listType.setShape(list, size, 0);
}

qint64 ReaderCore::readNewDate(const StreamClass &type)
{
    const qint32 handle = newHandle();
    charge(qint64(sizeof(qint64)), pos);
    for (const StreamField &field : type.fields) {
        FieldContext context(*this, type, field);
        skipField(field);
    }
    if (!type.hasWriteMethod())
        error(QStringLiteral("java.util.Date without its time"), pos);
    CustomData custom(*this);
    const DateValue date { custom.readInt64() };
    custom.finish();
    handles.setDate(handle, date.millis);
    lastHandle = handle;
    return date.millis;
}

StreamClassPtr ReaderCore::readClassDesc()
{
    // Nearly every object names its class by a reference to a descriptor
    // met before, most often one of a few: those are found by their wire
    // handle alone.
    if (const uchar *bytes = input.near(pos, 5); bytes && bytes[0] == TC_REFERENCE) {
        const qint32 wire = qFromBigEndian<qint32>(bytes + 1);
        const RecentDescriptor &recent = recentDescriptors[quint32(wire) % recentDescriptors.size()];
        if (recent.wire == wire && recent.type) {
            pos += 5;
            return recent.type;
        }
    }
    const qint64 at = pos;
    const quint8 tc = byte();
    switch (tc) {
    case TC_NULL:
        return nullptr;
    case TC_REFERENCE: {
        qint32 index = 0;
        const Handle handle = handleAt(at, &index);
        if (!handle.isDescriptor())
            error(
                QStringLiteral("expected a class descriptor, found a reference to ") + describe(handle), at);
        if (handle.kind == Handle::Kind::PendingDescriptor)
            error(QStringLiteral("reference to a class descriptor that is still being read (a cycle)"), at);
        const StreamClass *type = handles.descriptor(handle);
        const qint32 wire = qint32(qint64(index) + BaseWireHandle);
        recentDescriptors[quint32(wire) % recentDescriptors.size()] = { wire, type };
        return type;
    }
    case TC_CLASSDESC:
        return readNewClassDesc();
    case TC_PROXYCLASSDESC:
        error(QStringLiteral("proxy classes are not supported"), at);
    default:
        error(QStringLiteral("expected a class descriptor, found ") + describeTypeCode(tc), at);
    }
}

StreamClassPtr ReaderCore::readNewClassDesc()
{
    DepthGuard guard(*this);
    classes.push_back(std::make_unique<StreamClass>());
    StreamClass *type = classes.back().get();
    const qint64 nameAt = pos;
    type->name = readUtf();
    classify(*type, nameAt);
    const qint64 uidAt = pos;
    type->uid = readInt64();
    const qint32 handle = newHandle(Handle::Kind::PendingDescriptor);

    const qint64 flagsAt = pos;
    type->flags = byte();
    if (type->flags & SC_EXTERNALIZABLE)
        error(QStringLiteral("externalizable class %1 is not supported").arg(type->name), flagsAt);
    if (type->flags & SC_ENUM)
        error(QStringLiteral("enum class %1 is not supported").arg(type->name), flagsAt);
    if (!(type->flags & SC_SERIALIZABLE))
        error(QStringLiteral("class %1 is not marked serializable").arg(type->name), flagsAt);

    const qint64 countAt = pos;
    const qint16 count = readInt16();
    // A field takes at least its type code and the length of its name.
    if (count < 0 || qint64(count) * 3 > bytesLeft())
        error(QStringLiteral("class %1 with %2 fields in %3 bytes left")
                  .arg(type->name)
                  .arg(count)
                  .arg(bytesLeft()),
            countAt);
    charge(ClassCost + qint64(count) * ClassFieldCost, countAt);
    type->fields.reserve(std::size_t(count));
    std::unordered_set<QString> names;
    bool objectSeen = false;
    for (qint16 i = 0; i < count; ++i) {
        const qint64 fieldAt = pos;
        StreamField field;
        field.offset = fieldAt;
        field.code = char(byte());
        field.name = readUtf();
        if (isPrimitiveCode(field.code)) {
            field.size = qint8(primitiveSize(field.code));
            type->primitiveBytes += field.size;
            ++type->primitiveCount;
            if (objectSeen)
                error(QStringLiteral("primitive field %1 of %2 after its object fields")
                          .arg(field.name, type->name),
                    fieldAt);
        } else if (field.code == 'L' || field.code == '[') {
            objectSeen = true;
            const qint64 typeAt = pos;
            field.typeString = readTypeString();
            if (field.typeString.size() < 2 || field.typeString.front() != QLatin1Char(field.code))
                error(QStringLiteral("field %1 of %2 has type code %3 but type %4")
                          .arg(field.name, type->name, QString(QLatin1Char(field.code)), field.typeString),
                    typeAt);
        } else {
            error(QStringLiteral("field %1 of %2 has the unknown type code %3")
                      .arg(field.name, type->name, hex(quint8(field.code), 2)),
                fieldAt);
        }
        if (names.count(field.name))
            error(QStringLiteral("field %1 of %2 appears twice").arg(field.name, type->name), fieldAt);
        names.insert(field.name);
        type->fields.push_back(std::move(field));
    }

    const qint64 annotationAt = pos;
    if (const quint8 tc = byte(); tc != TC_ENDBLOCKDATA)
        error(QStringLiteral("expected the end of the (empty) class annotation of %1, found %2")
                  .arg(type->name, describeTypeCode(tc)),
            annotationAt);
    const qint64 superAt = pos;
    type->super = readClassDesc();
    resolve(*type, uidAt, superAt);
    if (type->kind == ClassKind::Record) {
        for (const StreamClass *level = type; level; level = level->super)
            type->chain.insert(type->chain.begin(), level);
        if (type->stored) {
            type->setsEveryField = setsEveryField(*type);
            type->recordCost = recordCost(*type);
        }
    }

    DescriptorMemo::FieldTypes fieldTypes;
    for (const StreamField &field : type->fields) {
        if (!field.typeString.isEmpty())
            fieldTypes.emplace(field.name, field.typeString);
    }
    memo.remember(type->name, type->uid, std::move(fieldTypes));
    handles.setDescriptor(handle, type);
    return type;
}

QString ReaderCore::readTypeString()
{
    const qint64 at = pos;
    const quint8 tc = byte();
    if (tc == TC_STRING || tc == TC_LONGSTRING)
        return std::get<QString>(readNewString(tc == TC_LONGSTRING, Expect::text(), at));
    if (tc == TC_REFERENCE) {
        const Handle handle = handleAt(at);
        if (handle.kind != Handle::Kind::Text)
            error(
                QStringLiteral("expected the type name of a field, found a reference to something else"), at);
        return handles.text(handle);
    }
    error(QStringLiteral("expected the type name of a field, found ") + describeTypeCode(tc), at);
}

void ReaderCore::classify(StreamClass &type, qint64 at) const
{
    const QString &name = type.name;
    auto notAllowed
        = [&] { error(QStringLiteral("class %1 is not allowed in this kind of file").arg(name), at); };
    if (name.startsWith(QLatin1Char('['))) {
        type.kind = ClassKind::Array;
        if (name.size() == 2 && isPrimitiveCode(name[1].toLatin1())) {
            type.componentCode = name[1].toLatin1();
        } else if (name.size() > 3 && name[1] == QLatin1Char('L') && name.endsWith(QLatin1Char(';'))) {
            type.componentCode = 'L';
            const QString component = name.mid(2, name.size() - 3);
            if (component != u"java.lang.Object" && component != StringClass) {
                type.componentForm = registry.knownClass(component);
                if (!type.componentForm)
                    notAllowed();
            }
        } else if (name.size() > 1 && name[1] == QLatin1Char('[')) {
            error(QStringLiteral("arrays of arrays are not supported (class %1)").arg(name), at);
        } else {
            error(QStringLiteral("malformed array class name %1").arg(name), at);
        }
    } else if (name == VectorClass) {
        if (!registry.allows(PlatformClass::Vector))
            notAllowed();
        type.kind = ClassKind::Vector;
    } else if (name == ArrayListClass) {
        if (!registry.allows(PlatformClass::ArrayList))
            notAllowed();
        type.kind = ClassKind::ArrayList;
    } else if (name == DateClass) {
        if (!registry.allows(PlatformClass::Date))
            notAllowed();
        type.kind = ClassKind::Date;
    } else {
        type.form = registry.knownClass(name);
        if (!type.form)
            notAllowed();
        type.stored = registry.storedClass(name);
        type.kind = ClassKind::Record;
    }
}

void ReaderCore::resolve(StreamClass &type, qint64 uidAt, qint64 superAt) const
{
    auto checkUid = [&](qint64 expected) {
        if (type.uid != expected)
            error(QStringLiteral("class %1 has stream identifier %2, %3 expected")
                      .arg(type.name)
                      .arg(type.uid)
                      .arg(expected),
                uidAt);
    };
    auto checkField = [&](const StreamField &field, QStringView name, char code) {
        if (field.name == name && field.code != code)
            error(
                QStringLiteral("field %1 of %2 has type %3 in the stream, %4 expected")
                    .arg(field.name, type.name, QString(QLatin1Char(field.code)), QString(QLatin1Char(code))),
                field.offset);
    };
    auto noSuper = [&] {
        if (type.super)
            error(
                QStringLiteral("class %1 has a superclass %2 in the stream").arg(type.name, type.super->name),
                superAt);
    };

    switch (type.kind) {
    case ClassKind::Array:
        if (!type.fields.empty() || type.hasWriteMethod())
            error(QStringLiteral("array class %1 with fields or a write method").arg(type.name), superAt);
        noSuper();
        return;
    case ClassKind::Vector:
        checkUid(VectorUid);
        noSuper();
        for (const StreamField &field : type.fields) {
            checkField(field, u"capacityIncrement", 'I');
            checkField(field, u"elementCount", 'I');
            checkField(field, u"elementData", '[');
        }
        return;
    case ClassKind::ArrayList:
        checkUid(ArrayListUid);
        noSuper();
        for (const StreamField &field : type.fields)
            checkField(field, u"size", 'I');
        return;
    case ClassKind::Date:
        checkUid(DateUid);
        noSuper();
        return;
    case ClassKind::Record:
        break;
    }

    if (type.form->serialVersionRule() == SerialVersion::Fixed)
        checkUid(type.form->serialVersionUID());
    if (type.super) {
        const ClassForm *superForm = type.form->superForm();
        if (type.super->kind != ClassKind::Record || !superForm
            || !superForm->isSameOrSubclassOf(*type.super->form))
            error(QStringLiteral("class %1 has the superclass %2 in the stream, which it does not have here")
                      .arg(type.name, type.super->name),
                superAt);
    }
    qint64 primitiveOffset = 0;
    for (StreamField &field : type.fields) {
        field.binding = type.form->field(field.name);
        if (field.binding && field.size > 0)
            type.primitiveSteps.push_back({ field.binding, primitiveOffset });
        primitiveOffset += field.size;
        if (!field.binding)
            continue;
        if ((isPrimitiveCode(field.code) || field.binding->isPrimitive())
            && field.code != field.binding->typeCode())
            error(QStringLiteral("field %1 of %2 has type %3 in the stream, %4 expected")
                      .arg(field.name, type.name, QString(QLatin1Char(field.code)),
                          QString(QLatin1Char(field.binding->typeCode()))),
                field.offset);
    }
}

ObjectReader::ObjectReader(const QByteArray &stream, const ClassRegistry &registry)
    : core(std::make_unique<ReaderCore>(StreamInput(stream), registry))
{
}

ObjectReader::ObjectReader(QIODevice &device, const ClassRegistry &registry)
    : core(std::make_unique<ReaderCore>(StreamInput(device, device.size() - device.pos()), registry))
{
}

ObjectReader::~ObjectReader() = default;

std::shared_ptr<Storable> ObjectReader::readObject(const RecordType &type)
{
    if (failed)
        throw StreamError(QStringLiteral("the stream could not be read before"), core->offset());
    try {
        return core->readTopLevel(type);
    } catch (const std::bad_alloc &) {
        failed = true;
        // What the read built is released by now.
        throw StreamError(QStringLiteral("not enough memory to read the stream"), core->offset());
    } catch (...) {
        failed = true;
        throw;
    }
}

bool ObjectReader::atEnd() const
{
    return core->atEnd();
}

qint64 ObjectReader::offset() const
{
    return core->offset();
}

qint64 ObjectReader::handleCount() const
{
    return core->handleCount();
}

qint64 ObjectReader::charged() const
{
    return core->charged();
}

const DescriptorMemo &ObjectReader::memo() const
{
    return core->descriptors();
}

void ObjectReader::stopReadingAhead() noexcept
{
    core->stopReadingAhead();
}

} // namespace platform::objstream
