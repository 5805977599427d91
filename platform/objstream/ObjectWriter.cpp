#include "platform/objstream/ObjectWriter.h"

#include "platform/HandOverThread.h"

#include "platform/objstream/ModifiedUtf8.h"
#include "platform/objstream/Protocol.h"

#include "platform/objstream/HugePageAllocator.h"
#include "platform/objstream/IdentityMap.h"
#include "platform/objstream/TextTable.h"

#include <QFileDevice>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#ifdef __linux__
#include <fcntl.h>
#endif

namespace platform::objstream {

using namespace protocol;

namespace {

// What a writer to a device gathers before it writes.
constexpr qsizetype SinkBufferBytes = 1 << 20;

struct FieldSpec
{
    char code;
    QString name;
    QString typeString;
};

// Writes `size` bytes to `device`, which may take part of them at a time;
// `offset` is where they start in the stream. The error, if it fails.
std::optional<StreamError> writeOut(QIODevice &device, const char *data, qsizetype size, qint64 offset)
{
    qsizetype written = 0;
    while (written < size) {
        const qint64 taken = device.write(data + written, size - written);
        if (taken <= 0)
            return StreamError(
                QStringLiteral("cannot write the stream: ") + device.errorString(), offset + written);
        written += qsizetype(taken);
    }
    return std::nullopt;
}

// Writes a large stream's full pieces to its device on a thread of its own,
// so that the next piece is gathered while the last one is written (a
// write copies into the system's file cache: a sizeable part of a large
// save). One piece at a time; a failed write is thrown at the next hand-over
// or wait.
class PieceWriter
{
public:
    // Null where no thread can be started.
    static std::unique_ptr<PieceWriter> start(QIODevice &device)
    {
        try {
            auto writer = std::make_unique<PieceWriter>(device);
            return writer->thread.isRunning() ? std::move(writer) : nullptr;
        } catch (const std::bad_alloc &) {
            return nullptr;
        }
    }

    explicit PieceWriter(QIODevice &device)
        : device(device)
        , thread([this](const Piece &piece) { write(piece); })
    {
    }

    // Waits for the piece before; the new one must stay as it is until the
    // next hand-over or wait.
    void handOver(const char *data, qsizetype size, qint64 offset)
    {
        wait();
        thread.handOver(Piece { data, size, offset });
    }
    void wait()
    {
        thread.waitIdle();
        if (failure)
            throw *failure;
    }

private:
    struct Piece
    {
        const char *data;
        qsizetype size;
        qint64 offset;
    };

    void write(const Piece &piece) noexcept
    {
        // Once failed, the pieces after are not written.
        if (failure)
            return;
        try {
            failure = writeOut(device, piece.data, piece.size, piece.offset);
            if (!failure)
                startWriteBack();
        } catch (...) {
            failure = StreamError(QStringLiteral("cannot write the stream"), piece.offset);
        }
    }

    // A file's pieces go on to the disk while the next are gathered, so that
    // the sync at the end of a save waits only for the last of them. Only a
    // start: the pages the file system has not yet taken are asked for, and
    // nothing waits for them.
    void startWriteBack() noexcept
    {
#ifdef __linux__
        auto *file = qobject_cast<QFileDevice *>(&device);
        if (!file || !file->flush())
            return;
        const int handle = file->handle();
        if (handle >= 0)
            ::sync_file_range(handle, 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
    }

    QIODevice &device;
    std::optional<StreamError> failure; // written by the thread, read once it is idle
    platform::HandOverThread<Piece> thread; // last: goes first, after the piece in hand
};

} // namespace

class WriterCore final : public ValueOutput
{
public:
    WriterCore(const ClassRegistry &registry, const DescriptorMemo *memo, QIODevice *sink);

    const QByteArray &bytes() const
    {
        out.truncate(used);
        end = out.size();
        return out;
    }
    void reset();
    // Writes what is gathered to the sink, and waits until it is written.
    void flush();
    void reserve(qint64 handles) { objects.reserve(std::size_t(std::max<qint64>(handles, 0))); }
    qint64 handleCount() const { return nextHandle; }

    void writeInt8(qint8 value) override { byte(quint8(value)); }
    void writeInt16(qint16 value) override { bigEndian<2>(quint16(value)); }
    void writeChar16(char16_t value) override { bigEndian<2>(value); }
    void writeInt32(qint32 value) override { bigEndian<4>(quint32(value)); }
    void writeInt64(qint64 value) override { bigEndian<8>(quint64(value)); }
    void writeFloat32(float value) override { bigEndian<4>(detail::floatBits(value)); }
    void writeFloat64(double value) override { bigEndian<8>(detail::doubleBits(value)); }
    void writeBoolean(bool value) override { byte(value ? 1 : 0); }

    void writeText(const QString &text) override;
    void writeDate(std::optional<qint64> millis) override;
    void writeRecord(const Storable *record) override;
    void writeList(ListClass listClass, const ListView &list) override;
    void writePrimitiveArray(char elementCode, const PrimitiveElements *elements) override;
    void writeRecordArray(const QString &arrayClass, const std::vector<const Storable *> *elements) override;
    void writeTextArray(const std::vector<QString> *elements) override;

private:
    [[noreturn]] void error(const QString &problem) const { throw StreamError(problem, flushed + used); }

    // Room for `count` more bytes, which the caller fills.
    char *room(qsizetype count)
    {
        if (end - used < count)
            grow(count);
        char *at = buffer + used;
        used += count;
        return at;
    }
    void grow(qsizetype count);
    // Hands what is gathered to the sink; a large stream's pieces are
    // written while the next is gathered.
    void handOver();
    void byte(quint8 value) { *room(1) = char(value); }
    template <int Count> void bigEndian(quint64 value)
    {
        char *at = room(Count);
        for (int i = 0; i < Count; ++i)
            at[i] = char(value >> (8 * (Count - 1 - i)));
    }
    void utf(const QString &text);
    qint32 assign() { return nextHandle++; }
    void reference(qint32 handle);

    // Writes a reference when the descriptor was written before.
    bool writtenBefore(const QString &className);
    bool writtenBefore(qint32 &handle);
    void newDescriptor(
        const QString &className, qint64 uid, quint8 flags, const std::vector<FieldSpec> &fields);
    void formDescriptor(const ClassForm &form);
    void platformDescriptor(const QString &className, qint64 uid, const std::vector<FieldSpec> &fields);
    void arrayDescriptor(const QString &arrayClass);
    void requireAllowed(PlatformClass platformClass, const QString &className) const;

    // What the writer keeps of one record class: its levels, topmost
    // superclass first, and the handle of its descriptor in this stream.
    struct FormState
    {
        std::vector<const ClassForm *> chain;
        qint32 descriptor = -1;
    };
    FormState &stateOf(const ClassForm &form);
    // Null for a record of a class the registry does not hold.
    FormState *stateOf(const Storable &record);

    const ClassRegistry &registry;
    const DescriptorMemo *memo;
    // The stream, or with a sink the part not yet written to it; bytes
    // beyond `used` are room. bytes() trims it, hence mutable.
    mutable QByteArray out;
    // out's bytes, taken once each time it changes size (its data() checks
    // for sharing at every call); bytes() leaves no room, so the next write
    // takes them anew.
    char *buffer = nullptr;
    qsizetype used = 0;
    mutable qsizetype end = 0;
    QIODevice *sink;
    qint64 flushed = 0;
    // With a sink: the piece being written while `out` gathers the next.
    QByteArray spare;
    std::unique_ptr<PieceWriter> pieces;
    qint32 nextHandle = 0;
    IdentityMap objects;
    // Standard containers: Qt's cannot report a failed allocation.
    TextTable texts;
    std::unordered_map<QString, qint32> descriptors;
    std::unordered_map<const ClassForm *, FormState> forms;
    std::unordered_map<const std::type_info *, FormState *> statesByType;
    const std::type_info *lastType = nullptr;
    FormState *lastState = nullptr;
    qint32 dateDescriptor = -1;
};

WriterCore::WriterCore(const ClassRegistry &registry, const DescriptorMemo *memo, QIODevice *sink)
    : registry(registry)
    , memo(memo)
    , sink(sink)
{
    if (sink) {
        out.resize(SinkBufferBytes);
        end = out.size();
        buffer = out.data();
        populate(buffer, std::size_t(end));
    }
    bigEndian<2>(StreamMagic);
    bigEndian<2>(StreamVersion);
}

void WriterCore::reset()
{
    byte(TC_RESET);
    nextHandle = 0;
    objects.clear();
    texts.clear();
    descriptors.clear();
    for (auto &[form, state] : forms)
        state.descriptor = -1;
    dateDescriptor = -1;
}

void WriterCore::grow(qsizetype count)
{
    if (sink) {
        // A stream larger than one piece is a large one.
        if (!pieces)
            pieces = PieceWriter::start(*sink);
        handOver();
        if (count <= end)
            return;
    }
    out.resize(std::max({ used + count, 2 * out.size(), qsizetype(4096) }));
    end = out.size();
    buffer = out.data();
}

void WriterCore::handOver()
{
    if (!pieces) {
        if (std::optional<StreamError> failed = writeOut(*sink, buffer, used, flushed))
            throw *failed;
        flushed += used;
        used = 0;
        return;
    }
    pieces->handOver(buffer, used, flushed);
    std::swap(out, spare);
    const bool fresh = out.size() < SinkBufferBytes;
    if (fresh)
        out.resize(SinkBufferBytes);
    end = out.size();
    buffer = out.data();
    if (fresh)
        populate(buffer, std::size_t(end));
    flushed += used;
    used = 0;
}

void WriterCore::flush()
{
    if (!sink)
        return;
    handOver();
    if (pieces)
        pieces->wait();
}

WriterCore::FormState &WriterCore::stateOf(const ClassForm &form)
{
    auto [state, added] = forms.try_emplace(&form);
    if (added) {
        for (const ClassForm *level = &form; level; level = level->superForm())
            state->second.chain.insert(state->second.chain.begin(), level);
    }
    return state->second;
}

WriterCore::FormState *WriterCore::stateOf(const Storable &record)
{
    // Records come in runs of one class (the holes of a card, say).
    const std::type_info *type = &typeid(record);
    if (type == lastType)
        return lastState;
    FormState *state = nullptr;
    if (const auto known = statesByType.find(type); known != statesByType.end()) {
        state = known->second;
    } else {
        if (const ClassForm *form = registry.formOf(record))
            state = &stateOf(*form);
        statesByType.emplace(type, state);
    }
    lastType = type;
    lastState = state;
    return state;
}

void WriterCore::utf(const QString &text)
{
    const qint64 length = mutf8::encodedLength(text);
    if (length > MaxShortUtfLength)
        error(QStringLiteral("name of %1 bytes is too long for the stream").arg(length));
    bigEndian<2>(quint64(length));
    mutf8::write(room(length), text);
}

void WriterCore::reference(qint32 handle)
{
    char *at = room(5);
    at[0] = char(TC_REFERENCE);
    qToBigEndian(quint32(BaseWireHandle + handle), at + 1);
}

void WriterCore::writeText(const QString &text)
{
    if (text.isNull()) {
        byte(TC_NULL);
        return;
    }
    if (const qint32 known = texts.findOrAdd(text, nextHandle); known >= 0) {
        reference(known);
        return;
    }
    assign();
    const qint64 length = mutf8::encodedLength(text);
    if (length <= MaxShortUtfLength) {
        byte(TC_STRING);
        bigEndian<2>(quint64(length));
    } else {
        byte(TC_LONGSTRING);
        bigEndian<8>(quint64(length));
    }
    mutf8::write(room(length), text);
}

void WriterCore::writeDate(std::optional<qint64> millis)
{
    if (!millis) {
        byte(TC_NULL);
        return;
    }
    requireAllowed(PlatformClass::Date, DateClass);
    byte(TC_OBJECT);
    if (!writtenBefore(dateDescriptor)) {
        platformDescriptor(DateClass, DateUid, {});
        dateDescriptor = descriptors.at(DateClass);
    }
    assign();
    // Date's own write method: the time as block data.
    byte(TC_BLOCKDATA);
    byte(8);
    writeInt64(*millis);
    byte(TC_ENDBLOCKDATA);
}

void WriterCore::writeRecord(const Storable *record)
{
    if (!record) {
        byte(TC_NULL);
        return;
    }
    const IdentityMap::Spot spot = objects.locate(record);
    if (spot.handle >= 0) {
        reference(spot.handle);
        return;
    }
    FormState *state = stateOf(*record);
    if (!state)
        error(QStringLiteral("no stored form for a record of C++ class %1 in this kind of file")
                  .arg(QString::fromLatin1(typeid(*record).name())));
    byte(TC_OBJECT);
    // The record's own class is the last of its levels.
    if (state->descriptor >= 0)
        reference(state->descriptor);
    else
        formDescriptor(*state->chain.back());
    objects.insertAt(spot, record, assign());

    for (const ClassForm *level : state->chain) {
        const auto &fields = level->fields();
        auto field = fields.begin();
        // The primitive fields come first: straight into the room they take.
        if (const qsizetype bytes = level->primitiveBytes()) {
            auto *at = reinterpret_cast<uchar *>(room(bytes));
            for (; field != fields.end() && (*field)->isPrimitive(); ++field) {
                (*field)->writePrimitive(*record, at);
                at += (*field)->primitiveBytes();
            }
        }
        for (; field != fields.end(); ++field)
            (*field)->write(*record, *this);
    }
}

void WriterCore::writeList(ListClass listClass, const ListView &list)
{
    if (!list.list) {
        byte(TC_NULL);
        return;
    }
    const IdentityMap::Spot spot = objects.locate(list.list);
    if (spot.handle >= 0) {
        reference(spot.handle);
        return;
    }
    if (listClass == ListClass::Vector) {
        requireAllowed(PlatformClass::Vector, VectorClass);
        byte(TC_OBJECT);
        platformDescriptor(VectorClass, VectorUid,
            { { 'I', QStringLiteral("capacityIncrement"), {} }, { 'I', QStringLiteral("elementCount"), {} },
                { '[', QStringLiteral("elementData"), QStringLiteral("[Ljava/lang/Object;") } });
        objects.insertAt(spot, list.list, assign());
        writeInt32(list.capacityIncrement);
        writeInt32(list.size);
        // The whole element array, unused capacity included.
        byte(TC_ARRAY);
        arrayDescriptor(ObjectArrayClass);
        assign();
        writeInt32(list.capacity);
        for (int i = 0; i < list.size; ++i)
            writeRecord(list.elementAt(*list.list, i));
        for (int i = list.size; i < list.capacity; ++i)
            byte(TC_NULL);
        byte(TC_ENDBLOCKDATA);
    } else {
        requireAllowed(PlatformClass::ArrayList, ArrayListClass);
        byte(TC_OBJECT);
        platformDescriptor(ArrayListClass, ArrayListUid, { { 'I', QStringLiteral("size"), {} } });
        objects.insertAt(spot, list.list, assign());
        writeInt32(list.size);
        // ArrayList's own write method: its size again as the capacity, then the elements.
        byte(TC_BLOCKDATA);
        byte(4);
        writeInt32(list.size);
        for (int i = 0; i < list.size; ++i)
            writeRecord(list.elementAt(*list.list, i));
        byte(TC_ENDBLOCKDATA);
    }
}

void WriterCore::writePrimitiveArray(char elementCode, const PrimitiveElements *elements)
{
    if (!elements) {
        byte(TC_NULL);
        return;
    }
    byte(TC_ARRAY);
    arrayDescriptor(QStringLiteral("[") + QLatin1Char(elementCode));
    assign();
    writeInt32(qint32(elements->count));
    // The elements go straight into the room they take.
    elements->putBigEndian(
        reinterpret_cast<uchar *>(room(elements->count * elements->elementBytes)), elements->vector);
}

void WriterCore::writeRecordArray(const QString &arrayClass, const std::vector<const Storable *> *elements)
{
    if (!elements) {
        byte(TC_NULL);
        return;
    }
    byte(TC_ARRAY);
    arrayDescriptor(arrayClass);
    assign();
    writeInt32(qint32(elements->size()));
    for (const Storable *record : *elements)
        writeRecord(record);
}

void WriterCore::writeTextArray(const std::vector<QString> *elements)
{
    if (!elements) {
        byte(TC_NULL);
        return;
    }
    byte(TC_ARRAY);
    arrayDescriptor(StringArrayClass);
    assign();
    writeInt32(qint32(elements->size()));
    for (const QString &text : *elements)
        writeText(text);
}

bool WriterCore::writtenBefore(qint32 &handle)
{
    if (handle < 0)
        return false;
    reference(handle);
    return true;
}

bool WriterCore::writtenBefore(const QString &className)
{
    const auto known = descriptors.find(className);
    if (known == descriptors.end())
        return false;
    reference(known->second);
    return true;
}

void WriterCore::newDescriptor(
    const QString &className, qint64 uid, quint8 flags, const std::vector<FieldSpec> &fields)
{
    byte(TC_CLASSDESC);
    utf(className);
    writeInt64(uid);
    descriptors.emplace(className, assign());
    byte(flags);
    writeInt16(qint16(fields.size()));
    for (const FieldSpec &field : fields) {
        byte(quint8(field.code));
        utf(field.name);
        if (!isPrimitiveCode(field.code))
            writeText(field.typeString);
    }
    // No class annotation.
    byte(TC_ENDBLOCKDATA);
}

void WriterCore::formDescriptor(const ClassForm &form)
{
    FormState &state = stateOf(form);
    if (writtenBefore(state.descriptor))
        return;
    qint64 uid = form.serialVersionUID();
    if (form.serialVersionRule() == SerialVersion::KeptFromStream && memo)
        uid = memo->serialVersionUID(form.className()).value_or(uid);
    std::vector<FieldSpec> fields;
    fields.reserve(form.fields().size());
    for (const auto &field : form.fields()) {
        QString typeString = field->typeString();
        // A declared type the stream held stays (a field declared as an interface, say).
        if (const auto kept = memo ? memo->fieldType(form.className(), field->name()) : std::nullopt;
            kept && !typeString.isEmpty() && kept->startsWith(typeString.front()))
            typeString = *kept;
        fields.push_back({ field->typeCode(), field->name(), typeString });
    }
    newDescriptor(form.className(), uid, SC_SERIALIZABLE, fields);
    state.descriptor = descriptors.at(form.className());
    if (const ClassForm *superForm = form.superForm())
        formDescriptor(*superForm);
    else
        byte(TC_NULL);
}

void WriterCore::platformDescriptor(
    const QString &className, qint64 uid, const std::vector<FieldSpec> &fields)
{
    if (writtenBefore(className))
        return;
    newDescriptor(className, uid, SC_SERIALIZABLE | SC_WRITE_METHOD, fields);
    byte(TC_NULL);
}

void WriterCore::arrayDescriptor(const QString &arrayClass)
{
    if (writtenBefore(arrayClass))
        return;
    if (arrayClass.startsWith(u"[L")) {
        const QString component = arrayClass.mid(2, arrayClass.size() - 3);
        if (component != u"java.lang.Object" && component != StringClass && !registry.knownClass(component))
            error(QStringLiteral("class %1 is not allowed in this kind of file").arg(arrayClass));
    }
    std::optional<qint64> uid = memo ? memo->serialVersionUID(arrayClass) : std::nullopt;
    newDescriptor(arrayClass, uid ? *uid : arraySerialVersionUID(arrayClass), SC_SERIALIZABLE, {});
    byte(TC_NULL);
}

void WriterCore::requireAllowed(PlatformClass platformClass, const QString &className) const
{
    if (!registry.allows(platformClass))
        error(QStringLiteral("class %1 is not allowed in this kind of file").arg(className));
}

ObjectWriter::ObjectWriter(const ClassRegistry &registry, const DescriptorMemo *memo)
    : core(std::make_unique<WriterCore>(registry, memo, nullptr))
{
}

ObjectWriter::ObjectWriter(QIODevice &sink, const ClassRegistry &registry, const DescriptorMemo *memo)
    : core(std::make_unique<WriterCore>(registry, memo, &sink))
{
}

ObjectWriter::~ObjectWriter() = default;

void ObjectWriter::writeObject(const Storable *record)
{
    core->writeRecord(record);
}

void ObjectWriter::reset()
{
    core->reset();
}

void ObjectWriter::flush()
{
    core->flush();
}

void ObjectWriter::reserve(qint64 handles)
{
    core->reserve(handles);
}

qint64 ObjectWriter::handleCount() const
{
    return core->handleCount();
}

const QByteArray &ObjectWriter::bytes() const
{
    return core->bytes();
}

} // namespace platform::objstream
