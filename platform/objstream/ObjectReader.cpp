/*
 * Turns a Java object serialization stream into Storable records, guided by a ClassRegistry that
 * says which classes may appear. ObjectReader hands a call to ReaderCore, where a type code picks
 * the method for a null, a reference or a new text, array or object, and those methods call back
 * for their parts. Objects are numbered in the order the stream introduces them, so handles are
 * taken at fixed points and skipped values still have to be parsed. Memory is charged against an
 * allowance worked out from the stream's size. Problems leave as exceptions, after which
 * ObjectReader refuses further reads.
 */
#include "platform/objstream/ObjectReader.h"

#include "platform/objstream/FootprintMeter.h"
#include "platform/objstream/HugePageAllocator.h"
#include "platform/objstream/LastingTexts.h"
#include "platform/objstream/ModifiedUtf8.h"
#include "platform/objstream/Protocol.h"
#include "platform/objstream/ReaderCore.h"
#include "platform/objstream/ReaderFastPaths.h"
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

// Pads with zeros up to the given number of digits, so hex(5, 2) gives 0x05. A value that needs
// more digits is written in full.
QString hex(quint64 value, int digits)
{
    return QStringLiteral("0x%1").arg(value, digits, 16, QLatin1Char('0'));
}

// A byte array kept by the reader's store goes there in pieces of this size.
constexpr qint64 StoredBytesPiece = 64 << 10;
// The form of such an array in the handle table: it has no elements in
// memory to build from or give back, so it is never rebuilt for another form.
const PrimitiveArrayForm storedBytesForm { 'B', 1, nullptr, nullptr };

} // namespace

// Gives the wording used after "found" in error messages. Short and long texts, and short and long
// block data, share one phrase because the difference only concerns the width of the length. An
// unknown code is shown as a number, for example "type code 0x41".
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

// The first batch of an array holds at least 2 records, or more if arrayType.elementsTaken is
// larger; later ones hold twice the number taken so far. The elements left set the upper limit:
// with 6 taken and 4 left, 12 are wanted and 4 are made. Growing in this way keeps an array that
// turns out to hold mostly nulls or references from paying for records it does not use.
void ReaderCore::ElementBatch::refill(const StreamClass &type, qint64 at)
{
    const qint64 wanted = taken == 0 ? std::max<qint64>(2, arrayType.elementsTaken) : 2 * taken;
    const qint64 count = std::min<qint64>(left, wanted);
    // The whole batch is charged before it is created, so a stream that goes over the allowance
    // fails here and not after the memory has been taken.
    r.charge(count * type.recordCost, at);
    batch = form->createBatch(std::size_t(count), r.arena.get());
    next = 0;
}

// The size is asked of the member, since the parameter has been moved from by then. Members are
// initialized in the order of their declaration, so input has to stay declared before size, and
// size before allowance.
ReaderCore::ReaderCore(StreamInput streamInput, const ClassRegistry &registry)
    : input(std::move(streamInput))
    , size(input.size())
    , registry(registry)
    , allowance(ObjectReader::allowanceFor(size))
{
    // The length test comes first so that a stream shorter than the header gets this message and
    // not the one about missing bytes. The two calls of bigEndian each move the position on by 2;
    // || runs them left to right, so magic is read before version.
    if (size < 4 || bigEndian(2) != StreamMagic || bigEndian(2) != StreamVersion)
        error(QStringLiteral("expected the stream header AC ED 00 05"), 0);
}

// Adds the field being read, if there is one, to a message. contextField and contextClass have to
// be set together, as only the first is tested before both are used.
QString ReaderCore::located(const QString &problem) const
{
    if (contextField)
        return QStringLiteral("%1 (field %2 of %3)").arg(problem, contextField->name, contextClass->name);
    return problem;
}

// Does not return. Callers build on that: switch cases end in this call without a break, and
// pointers tested just before it are used afterwards without another test.
void ReaderCore::error(const QString &problem, qint64 at) const
{
    throw StreamError(located(problem), at);
}

void ReaderCore::mismatch(const Expect &expect, const QString &found, qint64 at) const
{
    error(QStringLiteral("expected %1, found %2").arg(expect.describe(), found), at);
}

void ReaderCore::streamEnds(qint64 count) const
{
    error(QStringLiteral("stream ends: %1 more bytes expected, %2 left").arg(count).arg(bytesLeft()), pos);
}

// Returns the next count bytes without moving the position. The bytes were there by the size taken
// at the start, so a null from the input means that the source has become shorter since; the error
// then points to where delivery stopped, if that lies before the position.
const uchar *ReaderCore::lookFar(qint64 count)
{
    need(count);
    // The arena and the handle table learn how far the read has come before the input is asked for
    // more, as bytes read against the total size.
    const ReadProgress progress { quint64(pos), quint64(size) };
    arena->setProgress(progress);
    handles.setProgress(progress);
    const uchar *bytes = input.at(pos, count);
    if (!bytes)
        error(QStringLiteral("the file ended early: it changed while being read"),
            std::min(pos, input.deliveredEnd()));
    return bytes;
}

// The first byte read becomes the highest: AC ED gives 0xAC shifted by 8, or 0xED, which is
// 0xACED. The result is unsigned and holds at most 8 bytes; callers that want a sign convert it to
// the signed type of the width they read.
quint64 ReaderCore::bigEndian(int count)
{
    const uchar *bytes = take(count);
    quint64 value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

// The 2-byte length counts encoded bytes, not characters, so a name has at most 65535 of them. The
// decoder reports a fault relative to the text's first byte, which is why start is added to get an
// offset in the stream.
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

// A primitive value can be passed over by its size. An object has to be parsed even though nobody
// wants it, because the objects inside take handles, and later references count on those numbers.
void ReaderCore::skipField(const StreamField &field)
{
    if (isPrimitiveCode(field.code)) {
        skip(primitiveSize(field.code));
    } else {
        readContent(Expect::any());
    }
}

// Reads one object from the outermost level, after passing over the resets in front of it. Returns
// null when the stream holds a null there; a value of another kind has already been refused by
// readContent.
std::shared_ptr<Storable> ReaderCore::readTopLevel(const RecordType &type)
{
    while (!atEnd() && *look(1) == TC_RESET) {
        skip(1);
        // After a reset the numbering of handles starts again, so the same wire handle names
        // another object. The two caches of recent finds have to be emptied together with the
        // table, or they would answer with objects from before the reset. The StreamClass objects
        // themselves stay in classes.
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

// With ListClass::Vector an ArrayList in the stream is accepted too, but not the other way round;
// readNewObject and matches both keep to that. A null in the stream comes back as a null pointer.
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
        // This path does not go through readContent, so it has to count its own level of nesting.
        DepthGuard guard(*this);
        const qint64 at = pos;
        skip(1);
        const NewArray array = beginNewArray(expect, at);
        // Computed in 64 bits: the largest length, 2147483647, times 8 bytes would not fit in 32.
        // The charges below come before the array is built.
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
    // What is left here is a null, a reference to an array met before, or something that
    // readContent refuses.
    const qint64 at = pos;
    const Value value = readContent(expect);
    auto *array = std::get_if<std::shared_ptr<const PrimitiveArray>>(&value);
    if (!array)
        return nullptr;
    charge(BlockCost + (*array)->byteCount, at);
    // The same form means the same layout in memory, so the built array can be shared. Another
    // form of the same element code is built anew from big-endian bytes; 24 bytes of 8-byte
    // elements make 24 / 8 = 3 elements.
    if ((*array)->form == &form)
        return (*array)->built;
    if ((*array)->form == &storedBytesForm)
        error(QStringLiteral("an array of class [B kept apart, referred to where it is built in memory"), at);
    const QByteArray bytes = (*array)->bigEndian();
    return form.build(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size() / form.elementBytes);
}

// A new byte array goes to the store in pieces of the input window, so that
// neither the window nor anything else holds it whole; only its record in
// the handle table is charged. An array built in memory before and referred
// to here is stored as it is.
std::shared_ptr<const void> ReaderCore::readStoredBytes()
{
    const Expect expect = Expect::primitiveArray('B');
    const qint64 at = pos;
    if (!byteStore)
        error(QStringLiteral("no store for the bytes of an array of class [B"), at);
    if (nextIsNewArray()) {
        DepthGuard guard(*this);
        skip(1);
        const NewArray array = beginNewArray(expect, at);
        charge(qint64(sizeof(PrimitiveArray)) + 2 * BlockCost, at);
        // The store is used in a fixed order: begin with the full length, append piece by piece,
        // then end, which yields the value for the field. With 150000 bytes the pieces are 65536,
        // 65536 and 18928. An empty array goes from begin straight to end.
        byteStore->begin(array.length);
        for (qint64 left = array.length; left > 0;) {
            const qint64 piece = std::min<qint64>(left, StoredBytesPiece);
            // Remembered before take moves the position, so that a failure names the start of the
            // piece that was not kept.
            const qint64 from = pos;
            if (const Outcome<StoreCause> kept = byteStore->append(take(piece), piece); !kept)
                throw BytesNotKept(located(kept.detail()), from);
            left -= piece;
        }
        auto primitives = std::make_shared<PrimitiveArray>();
        primitives->code = 'B';
        // This form marks the array as kept by the store. It lets a later reference return the
        // stored value below, and makes readPrimitiveArray refuse one that wants the elements in
        // memory.
        primitives->form = &storedBytesForm;
        primitives->byteCount = array.length;
        primitives->built = byteStore->end();
        handles.setPrimitiveArray(array.handle, primitives);
        lastHandle = array.handle;
        return primitives->built;
    }
    const Value value = readContent(expect);
    auto *array = std::get_if<std::shared_ptr<const PrimitiveArray>>(&value);
    if (!array)
        return nullptr;
    // A second reference to a stored array gets the value the store gave the first time, so its
    // bytes are not written again.
    if ((*array)->form == &storedBytesForm)
        return (*array)->built;
    const QByteArray bytes = (*array)->bigEndian();
    byteStore->begin(bytes.size());
    if (const Outcome<StoreCause> kept
        = byteStore->append(reinterpret_cast<const uchar *>(bytes.constData()), bytes.size());
        !kept)
        throw BytesNotKept(located(kept.detail()), at);
    return byteStore->end();
}

// A new array is read straight into its destination; a reference to one
// goes through a Value, which is always the reader's own (rebuilt for the
// reference), so its elements can be moved out.
bool ReaderCore::readRecordArray(const RecordType &type, RecordArraySink &sink)
{
    const Expect expect = Expect::recordArray(type);
    // A null element reaches the sink as a null pointer, which keeps the positions of the elements
    // after it.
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
        // Lets the elements be created several at a time. An element goes through
        // readRepeatedElement first; when that yields nothing, readContent handles it, whatever it
        // is, and checks it against the element type.
        ElementBatch batch(*this, *array.type, array.length);
        readElements(array, [&] {
            if (std::shared_ptr<Storable> record = readRepeatedElement(batch, type))
                sink.add(std::move(record));
            else
                add(readContent(array.element));
            // Has to follow an element read by either path, so that the batch's view of what is
            // left agrees with the position in the array.
            batch.elementRead();
        });
        return true;
    }
    const qint64 at = pos;
    Value value = readContent(expect);
    auto *array = std::get_if<std::shared_ptr<ObjectArray>>(&value);
    // False tells the caller that the stream held a null array. An empty array returns true after
    // sink.begin(0).
    if (!array)
        return false;
    charge(BlockCost + qint64((*array)->elements.size()) * RecordPointerCost, at);
    sink.begin(qint32((*array)->elements.size()));
    for (Value &element : (*array)->elements)
        add(std::move(element));
    return true;
}

// Returns no value for a null array and an empty vector for an empty one. In an array that is
// referred to, a null element becomes a null QString, so the indexes still agree with the stream.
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
        // Covers the one allocation made by reserve below. The texts themselves are charged as
        // they are read.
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

// Reads one value of unknown kind by its type code, and is the point through which nested values
// recurse. The guard counts the levels, so deep nesting ends in an error and not in an exhausted
// stack. The error cases need no break, as error does not return.
Value ReaderCore::readContent(const Expect &expect)
{
    DepthGuard guard(*this);
    const qint64 at = pos;
    const quint8 tc = byte();
    switch (tc) {
    case TC_NULL:
        // Callers that collect elements take the handle of the last value from lastHandle. The
        // value -1 stands for null, and rebuiltArray turns a negative entry back into a null
        // element.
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
    // Clearing the handles while an object is half read would take away the handles its parts
    // refer to. A reset is accepted between top-level objects, in readTopLevel.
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

// Turns a handle as written in the stream into an index of the table: BaseWireHandle + 3 gives 3.
// The subtraction is done in 64 bits, so a very low wire value becomes negative and is refused and
// does not wrap around. The index is handed out only after it has passed the check; at is where
// the reference begins.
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

// The cast to unsigned keeps a negative wire value at eight digits: -1 is shown as 0xffffffff.
void ReaderCore::undefinedHandle(qint32 wire, qint64 at) const
{
    error(QStringLiteral("reference to handle %1, which is not defined (%2 handles defined)")
              .arg(hex(quint32(wire), 8))
              .arg(handles.size()),
        at);
}

// Resolves a reference to an object met before. A record comes back as the same object, so two
// fields that share one in the stream share it in memory as well. The checks that readNewObject
// and its fellows make for new values are made here by matches.
Value ReaderCore::readReference(const Expect &expect, qint64 at)
{
    qint32 index = 0;
    const Handle handle = handleAt(at, &index);
    if (handle.isDescriptor())
        mismatch(expect,
            QStringLiteral("a reference to the class descriptor of ")
                + (handle.kind == Handle::Kind::Descriptor ? handles.descriptor(handle)->name : QString()),
            at);
    // The handle of an object is filled in after its contents have been read. Until then a
    // reference to it comes from within the object itself.
    if (handle.kind == Handle::Kind::Pending)
        error(QStringLiteral("reference to an object that is still being read (a cycle)"), at);
    // Set before the early return below, because a skipped array keeps its elements by handle and
    // needs this index too.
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
    // Checked after rebuilding, since for arrays of objects the elements themselves have to fit
    // and not just the array's class.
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
    // Charged for each reference, as each one makes an array of its own. A short stream that
    // refers to one large array many times therefore runs into the allowance.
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

// Gives the value of a finished handle. Arrays of objects, descriptors and pending handles come
// out as null, so readReference has to deal with those before it calls this.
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
    // Counts instead of comparing names: if the forms declare 5 fields and the stream binds 5, all
    // are set; if one is left out, 4 < 5 gives false. A stream field unknown to the form has no
    // binding and adds nothing. A superclass with fields that is absent from the stream also
    // leaves the count short.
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
    // The flat size is enough here because what the fields point to is charged when it is read.
    // Depends on type.setsEveryField having been worked out before.
    if (type.setsEveryField)
        return qint64(type.stored->recordBytes()) + BlockCost;
    const auto found = footprints.find(type.stored);
    // The measurement builds a whole record, so its result is kept for the form and reused by
    // later descriptors that lead to the same one.
    if (found != footprints.end())
        return found->second;
    const qint64 cost = defaultFootprint(*type.stored);
    footprints.emplace(type.stored, cost);
    return cost;
}

// Creates a record with its constructor's defaults and runs it through a meter that adds up what
// it would take. The record is a sample and is released on return.
qint64 ReaderCore::defaultFootprint(const ClassForm &form) const
{
    const std::shared_ptr<Storable> record = form.create();
    FootprintMeter meter(registry);
    meter.writeRecord(record.get());
    return meter.total;
}

// Tells whether an array class of the stream can fill a field with this element type. With no form
// given, arrays of a known record class and Object arrays will do, but a String array will not, as
// it has neither a component form nor that name. With a form, the component has to be that class
// or a subclass, so an Object array is refused.
bool ReaderCore::arrayFits(const StreamClass &type, const RecordType &element) const
{
    if (type.kind != ClassKind::Array || type.componentCode != 'L')
        return false;
    if (!element.form)
        return type.componentForm || type.name == ObjectArrayClass;
    return type.componentForm && type.componentForm->isSameOrSubclassOf(element.form());
}

// Applies to a value found by reference the rules that beginNewArray, readNewString and
// readNewObject apply to a new one. The two sides have to be changed together, or a value would be
// accepted in one place of the stream and refused in another.
bool ReaderCore::matches(Handle handle, const Value &value, const Expect &expect) const
{
    using Kind = Handle::Kind;
    // Null elements fit any element type. The others have to be records that the expected type
    // accepts, which is tested on the object itself and not on the class of the array.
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
        // The list object has to be of the field's own list type, because lists of different
        // element types are different types in memory. An ArrayList passes where a Vector is
        // expected, as in readNewObject.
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

// Words for error messages. A record is named by the class its form carries, looked up from the
// object; kinds without a value of their own come out as "null".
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

// Reads a text after its type code, with a length of 8 bytes for the long form and 2 for the short
// one. The expected kind is checked first, so a text in the wrong place is refused before it is
// decoded.
Value ReaderCore::readNewString(bool isLong, const Expect &expect, qint64 at)
{
    if (expect.kind != Expect::Kind::Any && expect.kind != Expect::Kind::Text)
        mismatch(expect, QStringLiteral("a text"), at);
    const qint64 lengthAt = pos;
    const qint64 length = isLong ? readInt64() : qint64(bigEndian(2));
    // Has to come before the charge: with the length known to lie between 0 and the bytes left, 2
    // * length cannot overflow.
    if (length < 0 || length > bytesLeft())
        error(QStringLiteral("text of %1 bytes, but only %2 bytes left").arg(length).arg(bytesLeft()),
            lengthAt);
    const qint64 start = pos;
    checkHandleRoom();
    // Two bytes per encoded byte are enough, because a UTF-16 unit takes at least one byte in the
    // stream: 100 bytes give at most 100 units, or 200 bytes in memory.
    charge(HandleCost + TextCost + 2 * length, at);
    const uchar *bytes = take(length);
    qsizetype errorAt = 0;
    std::optional<QString> text = mutf8::decode(QByteArrayView(bytes, length), &errorAt);
    if (!text)
        error(QStringLiteral("malformed modified UTF-8 in a text"), start + errorAt);
    // The table gets the text first, as the return below moves it out.
    lastHandle = handles.addText(*text);
    return *std::move(text);
}

// Reads what stands between an array's type code and its first element: class descriptor and
// length, with the handle taken in between. On return the class is an array class that fits
// expect, the length is not negative, and the stream has at least the bytes the elements need. The
// element expectation stays "any" for primitive and skipped arrays.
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

    // The stream numbers the array after its class descriptor and before its elements. Taking the
    // handle earlier or later would shift the number of what follows, and references would find
    // the wrong object.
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

// Runs readOne for each element and then records the array by its elements' handles. readOne has
// to read exactly one element and leave its handle index, or -1 for null, in lastHandle.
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
    // The pointer is formed after the loop, since the scratch list may have moved while it grew.
    // If an outer array had 2 handles in it when this one began, base is 2: this array's handles
    // start at index 2, and the resize below leaves the outer two in place.
    handles.setObjectArray(array.handle, array.type, elementScratch.data() + base, array.length);
    elementScratch.resize(base);
    // The elements have changed lastHandle, so it is set back to the array for whoever is
    // collecting handles one level up.
    lastHandle = array.handle;
}

// The general way to read an array, used for skipped fields and for values that callers take
// through readContent. Fields with a destination of their own read new arrays more directly, in
// readPrimitiveArray, readStoredBytes, readRecordArray, readTextArray and readVectorElements.
Value ReaderCore::readNewArray(const Expect &expect, qint64 at)
{
    const NewArray array = beginNewArray(expect, at);
    if (array.type->componentCode != 'L') {
        const qint64 byteCount = qint64(array.length) * primitiveSize(array.type->componentCode);
        charge(qint64(sizeof(PrimitiveArray)) + 2 * BlockCost + byteCount, at);
        auto primitives = std::make_shared<PrimitiveArray>();
        primitives->code = array.type->componentCode;
        // Kept as the big-endian bytes of the stream, since no form is known here. A skipped array
        // is kept too, because a later field may refer to it and builds its own form from these
        // bytes.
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
    // The handle table holds the elements' handles and not this ObjectArray, which is why a caller
    // may move the elements out of it.
    return objects;
}

// Reads the class descriptor and goes by the kind that classify gave it. With Expect::any() the
// object is still read in full and entered in the table, as a later reference may want it.
// Otherwise a kind that does not fit is refused before its contents are read.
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
        // No element type is known for a skipped list, so it is made as a list of plain Storable.
        // Whether a later field may share it is decided by isList in matches.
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
    // The registry knows some classes only as a level of others. Such a class has a form but no
    // stored form, so there is nothing to create a record from.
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
    // Checked before the class data are read, so a record of the wrong class fails at its own
    // offset and not at some field inside.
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

// Takes the handle of a new record, then reads its class data into it and
// checks what was read. Returns the handle.
qint32 ReaderCore::fillNewRecord(const StreamClass &type, Storable &object, qint64 at)
{
    // Taken after the class descriptor and before the fields, which is the order in which the
    // stream numbers them. The caller fills the handle in after this method returns, so a field
    // that refers back to this record is refused as a cycle.
    const qint32 handle = newHandle();
    // Measuring where the members lie needs a real object, so the plans wait for the first record
    // of the class. Later records reuse them, which holds as long as a stored class has one
    // layout.
    if (type.plans.empty())
        type.plans = plan(type, object);
    // The chain runs from the topmost superclass down to the class itself, the order in which the
    // stream writes the levels. Each level is read with the plan of the same index.
    for (std::size_t i = 0; i < type.chain.size(); ++i)
        readClassData(*type.chain[i], type.plans[i], object);
    // Runs after the last level has been read, so that a check may look at fields of the whole
    // record. The first problem found is reported at the start of the object.
    for (const StreamClass *level : type.chain) {
        if (const QString problem = level->form->checkRead(object); !problem.isEmpty())
            error(problem, at);
    }
    return handle;
}

// The plan of each level of a stored class, from its first record.
std::vector<StreamClass::LevelPlan> ReaderCore::plan(const StreamClass &type, Storable &record)
{
    using InPlace = FieldBinding::InPlace;
    // Distance in bytes from the start of the record to the member: a member 40 bytes in gives 40.
    // Members that cannot be written in place this way, and distances that do not fit in 32 bits
    // or would be taken for the marker, yield ThroughBinding and are set by the binding.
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
                // The position of the type code in InPlaceCodes is the group. A code at index 2
                // goes to inPlace[2] and sets bit 1 << 2, which is 4, in groupsUsed, so steps of
                // one type stay together and unused groups can be recognized.
                const std::size_t group = std::size_t(code - StreamClass::InPlaceCodes.begin());
                levelPlan.inPlace[group].push_back({ qint32(step.offset), member });
                levelPlan.groupsUsed |= 1u << group;
            }
        }
        // One entry for each field of the level, also for those that are no texts or have no
        // binding, so that an index into fields is an index into texts as well.
        for (const StreamField &field : level.fields)
            levelPlan.texts.push_back(
                field.binding ? offsetOf(*field.binding, InPlace::Text) : StreamClass::ThroughBinding);
    }
    return plans;
}

// The list object is made by the field's list type, while listClass says how its contents are laid
// out in the stream. The handle is filled in after the elements, so an element that refers to its
// own list is refused as a cycle.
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
    // Fields come in the order of the descriptor. readNewClassDesc insists that primitive fields
    // precede object fields, so elementCount is known by the time elementData is read. A count
    // missing from the stream stays 0.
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
    // Data that the class's write method added after the fields is not used, but has to be read
    // past to reach the next object.
    if (type.hasWriteMethod())
        CustomData(*this).finish();
    if (capacity < 0)
        error(QStringLiteral("java.util.Vector without its element array"), pos);
    // Tested after the array has been read, as its length is not known before. Until then
    // readVectorElements limits a count that is out of range, so it does no harm to the charge.
    if (elementCount < 0 || elementCount > capacity)
        error(QStringLiteral("java.util.Vector of %1 elements in an array of %2")
                  .arg(elementCount)
                  .arg(capacity),
            countAt);
    // Keeps the room the Vector had: 3 elements in an array of 10 give a list of 3 with capacity
    // 10.
    listType.setShape(list, int(capacity), capacityIncrement);
}

// The element array of a Vector: its first `count` elements go into the
// list (a new array straight, without building a value). Returns the
// array's length; -1 for a null array.
qint64 ReaderCore::readVectorElements(Storable &list, const ListType &listType, qint32 count)
{
    const Expect expect = Expect::elementArray(listType.element);
    const auto append = [&](qint64 length, auto &&forEach) {
        // The clamp covers a negative count and one beyond the array: a count of 50 with a length
        // of 10 charges for 10, one of -1 for none.
        charge(qint64(std::clamp<qint64>(count, 0, length)) * ListElementCost, pos);
        qint32 appended = 0;
        forEach([&](std::shared_ptr<Storable> &&record) {
            // Elements beyond the count are still read, since they may take handles, but do not go
            // into the list.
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
    // Tells a null array from an empty one, whose length is 0. readVectorData treats it like a
    // missing field.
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

// Unlike a Vector, an ArrayList has its elements not in a field but in the custom data: first a
// capacity, then as many objects as the size field says. Hence a descriptor without a write method
// is refused.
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
    // An element takes at least one byte, a null included, so a size above the bytes left cannot
    // be right. The check also bounds the charge that follows.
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
    // The capacity is set to the number of elements, and the increment of 0 is there because an
    // ArrayList has none.
    listType.setShape(list, size, 0);
}

// The time stands in the custom data as one 64-bit number of milliseconds, after whatever fields
// the descriptor lists. Those are read past, as nothing is taken from them.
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
        // Null is a regular answer: it ends the chain of superclasses. Callers that need a class
        // for an object or array turn it into an error.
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
        // Entered after the checks above, so a hit in the cache means a finished descriptor and
        // needs none of them again. The StreamClass is owned by classes, which a reset does not
        // empty.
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

// Reads a descriptor in the order of the stream: name, identifier, flags, fields, annotation,
// superclass. The name is judged by classify as soon as it is known, so a class that is not
// allowed ends the read before its fields are looked at.
StreamClassPtr ReaderCore::readNewClassDesc()
{
    DepthGuard guard(*this);
    classes.push_back(std::make_unique<StreamClass>());
    // The object is held by a pointer of its own, so its address stays the same when classes
    // grows, as it may while the superclass is read. Handles, chains and the cache keep this
    // address.
    StreamClass *type = classes.back().get();
    const qint64 nameAt = pos;
    type->name = readUtf();
    classify(*type, nameAt);
    const qint64 uidAt = pos;
    type->uid = readInt64();
    // Taken before the fields, as their type names are texts with handles of their own. It stays
    // pending until the end, so that a superclass reference back to this class is refused and
    // cannot form a loop.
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
            // Primitive values of a level lie together at its start. The offsets computed in
            // resolve and the order that readVectorData needs both rest on this.
            if (objectSeen)
                error(QStringLiteral("primitive field %1 of %2 after its object fields")
                          .arg(field.name, type->name),
                    fieldAt);
        } else if (field.code == 'L' || field.code == '[') {
            objectSeen = true;
            const qint64 typeAt = pos;
            field.typeString = readTypeString();
            // The type name has to begin with the field's own code, as in "[I" for an array or
            // "Ljava/lang/String;" for an object.
            if (field.typeString.size() < 2 || field.typeString.front() != QLatin1Char(field.code))
                error(QStringLiteral("field %1 of %2 has type code %3 but type %4")
                          .arg(field.name, type->name, QString(QLatin1Char(field.code)), field.typeString),
                    typeAt);
        } else {
            error(QStringLiteral("field %1 of %2 has the unknown type code %3")
                      .arg(field.name, type->name, hex(quint8(field.code), 2)),
                fieldAt);
        }
        // setsEveryField compares counts, so a field listed twice would make up for another that
        // is missing.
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
    // Needs the superclass to be complete, because its form is compared with this one's. It also
    // sets the bindings that setsEveryField counts below.
    resolve(*type, uidAt, superAt);
    if (type->kind == ClassKind::Record) {
        // Each level goes in at the front, so a class C below B below A yields the chain A, B, C.
        for (const StreamClass *level = type; level; level = level->super)
            type->chain.insert(type->chain.begin(), level);
        if (type->stored) {
            // The order matters: recordCost reads the flag set here to choose between the flat
            // size and the default footprint.
            type->setsEveryField = setsEveryField(*type);
            type->recordCost = recordCost(*type);
        }
    }

    DescriptorMemo::FieldTypes fieldTypes;
    for (const StreamField &field : type->fields) {
        // Primitive fields have no type name and are left out of the memo.
        if (!field.typeString.isEmpty())
            fieldTypes.emplace(field.name, field.typeString);
    }
    memo.remember(type->name, type->uid, std::move(fieldTypes));
    // Ends the pending state. From here on references may name this class.
    handles.setDescriptor(handle, type);
    return type;
}

// The type name of a field is a new text, which takes a handle like other texts, or a reference to
// an earlier one. A null is refused with the remaining codes.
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

// Decides the kind of a class from its name alone and looks it up in the registry, which makes
// this the gate for what a stream may contain. at is the offset of the name.
void ReaderCore::classify(StreamClass &type, qint64 at) const
{
    const QString &name = type.name;
    auto notAllowed
        = [&] { error(QStringLiteral("class %1 is not allowed in this kind of file").arg(name), at); };
    if (name.startsWith(QLatin1Char('['))) {
        type.kind = ClassKind::Array;
        // Two characters such as "[I" are an array of primitives, with the second one as component
        // code.
        if (name.size() == 2 && isPrimitiveCode(name[1].toLatin1())) {
            type.componentCode = name[1].toLatin1();
        } else if (name.size() > 3 && name[1] == QLatin1Char('L') && name.endsWith(QLatin1Char(';'))) {
            type.componentCode = 'L';
            // Drops the leading "[L" and the final ";": of the 19 characters of
            // "[Ljava.lang.String;" the 16 from index 2 on remain. Object and String arrays are
            // allowed without a form; other components have to be known classes.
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
        // May be null for a class that is known only as a superclass. Its descriptor is still
        // accepted, and readNewRecord refuses an object of it.
        type.stored = registry.storedClass(name);
        type.kind = ClassKind::Record;
    }
}

// Compares a descriptor with what the program has, then binds its fields. Runs once per
// descriptor, so reading a record need not look up names or compare types again.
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
    // Objects to a field that has this name and another type code. A field that is absent passes,
    // and the methods that read these classes start from a default for it.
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

    // Classes under another rule are accepted with whatever identifier the stream gives.
    if (type.form->serialVersionRule() == SerialVersion::Fixed)
        checkUid(type.form->serialVersionUID());
    if (type.super) {
        const ClassForm *superForm = type.form->superForm();
        // The stream's superclass may lie further up than the direct one: with C below B below A,
        // a stream that names A as the superclass of C is accepted. One that names an unrelated
        // class is refused.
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
        // Moves on for fields without a binding too, because their bytes are in the stream all the
        // same. With an int, an unbound long and a short, the offsets are 0, 4 and 12, and steps
        // are made for the first and the last.
        primitiveOffset += field.size;
        if (!field.binding)
            continue;
        // A primitive on either side requires equal codes, since the value is read with the width
        // and meaning of its code. There is no widening, so an int in the stream does not fill a
        // long.
        if ((isPrimitiveCode(field.code) || field.binding->isPrimitive())
            && field.code != field.binding->typeCode())
            error(QStringLiteral("field %1 of %2 has type %3 in the stream, %4 expected")
                      .arg(field.name, type.name, QString(QLatin1Char(field.code)),
                          QString(QLatin1Char(field.binding->typeCode()))),
                field.offset);
    }
}

// ReaderCore checks the stream header as it is built, so both constructors throw StreamError for
// data that is no such stream.
ObjectReader::ObjectReader(const QByteArray &stream, const ClassRegistry &registry)
    : core(std::make_unique<ReaderCore>(StreamInput(stream), registry))
{
}

// Reads from the device's current position: a device of 1000 bytes at position 200 counts as a
// stream of 800. This size also sets the memory allowance.
ObjectReader::ObjectReader(QIODevice &device, const ClassRegistry &registry)
    : core(std::make_unique<ReaderCore>(StreamInput(device, device.size() - device.pos()), registry))
{
}

// Defined where ReaderCore is a complete type, which deleting it through the unique_ptr needs.
ObjectReader::~ObjectReader() = default;

// Has to be called before a read reaches a field whose bytes go to a store; without one
// readStoredBytes fails.
void ObjectReader::setByteArrayStore(ByteArrayStore *store)
{
    core->setByteArrayStore(store);
}

// May be called repeatedly for streams with several top-level objects. The handle table lives on
// between calls until the stream has a reset, so a later object can refer to parts of an earlier
// one.
std::shared_ptr<Storable> ObjectReader::readObject(const RecordType &type)
{
    // After a failure the position may be in the middle of an object and handles may be pending,
    // so going on would read data at the wrong place. The state is final for this reader.
    if (failed)
        throw StreamError(QStringLiteral("the stream could not be read before"), core->offset());
    try {
        // Running out of memory is turned into a StreamError with the position, so callers handle
        // it like other failures of a read. Other exceptions, such as BytesNotKept, pass through
        // unchanged after the reader has been marked as failed.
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
