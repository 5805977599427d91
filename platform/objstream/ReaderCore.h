#pragma once

#include "platform/objstream/ClassForm.h"
#include "platform/objstream/ClassRegistry.h"
#include "platform/objstream/DescriptorMemo.h"
#include "platform/objstream/Expect.h"
#include "platform/objstream/HandleTable.h"
#include "platform/objstream/HugePageAllocator.h"
#include "platform/objstream/Protocol.h"
#include "platform/objstream/ReadCharges.h"
#include "platform/objstream/RecordArena.h"
#include "platform/objstream/StreamClass.h"
#include "platform/objstream/StreamInput.h"
#include "platform/objstream/StreamValue.h"

#include <QString>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform::objstream {

// Real files nest a few dozen levels at most; the bound keeps hostile input
// from exhausting the stack.
constexpr int MaxDepth = 200;

// How a type code reads in an error message ("a reference", "block data").
QString describeTypeCode(quint8 tc);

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
    std::shared_ptr<const void> readStoredBytes() override;
    void setByteArrayStore(ByteArrayStore *store) { byteStore = store; }
    bool readRecordArray(const RecordType &type, RecordArraySink &sink) override;
    std::optional<std::vector<QString>> readTextArray() override;

    [[noreturn]] void fail(const QString &problem) override { error(problem, pos); }

private:
    class CustomData;
    class DepthGuard;
    class ElementBatch;
    class FieldContext;

    [[noreturn]] void error(const QString &problem, qint64 at) const;
    // `problem` with the field being read, when there is one.
    QString located(const QString &problem) const;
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
    bool nextIsNewArray() { return *look(1) == protocol::TC_ARRAY; }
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
    ByteArrayStore *byteStore = nullptr;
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
            if (tc == protocol::TC_ENDBLOCKDATA) {
                r.skip(1);
                return;
            }
            if (tc == protocol::TC_BLOCKDATA || tc == protocol::TC_BLOCKDATALONG)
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
        if (tc == protocol::TC_BLOCKDATA) {
            remaining = r.byte();
        } else if (tc == protocol::TC_BLOCKDATALONG) {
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

} // namespace platform::objstream
