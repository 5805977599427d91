#include "platform/objstream/ObjectWriter.h"

#include "platform/objstream/ModifiedUtf8.h"
#include "platform/objstream/Protocol.h"

#include <QHash>

#include <typeinfo>
#include <unordered_map>
#include <vector>

namespace platform::objstream {

using namespace protocol;

namespace {

struct FieldSpec
{
    char code;
    QString name;
    QString typeString;
};

} // namespace

class WriterCore final : public ValueOutput
{
public:
    WriterCore(const ClassRegistry &registry, const DescriptorMemo *memo);

    const QByteArray &bytes() const { return out; }
    void reset();

    void writeInt8(qint8 value) override { bigEndian(quint8(value), 1); }
    void writeInt16(qint16 value) override { bigEndian(quint16(value), 2); }
    void writeChar16(char16_t value) override { bigEndian(value, 2); }
    void writeInt32(qint32 value) override { bigEndian(quint32(value), 4); }
    void writeInt64(qint64 value) override { bigEndian(quint64(value), 8); }
    void writeFloat32(float value) override { bigEndian(detail::floatBits(value), 4); }
    void writeFloat64(double value) override { bigEndian(detail::doubleBits(value), 8); }
    void writeBoolean(bool value) override { bigEndian(value ? 1 : 0, 1); }

    void writeText(const QString &text) override;
    void writeDate(std::optional<qint64> millis) override;
    void writeRecord(const Storable *record) override;
    void writeList(ListClass listClass, const ListView &list) override;
    void writePrimitiveArray(char elementCode, const QByteArray *bigEndianElements) override;
    void writeRecordArray(const QString &arrayClass, const std::vector<const Storable *> *elements) override;
    void writeTextArray(const std::vector<QString> *elements) override;

private:
    [[noreturn]] void error(const QString &problem) const { throw StreamError(problem, out.size()); }

    void byte(quint8 value) { out.append(char(value)); }
    void bigEndian(quint64 value, int count);
    void utf(const QString &text);
    qint32 assign() { return nextHandle++; }
    void reference(qint32 handle);

    // Writes a reference when the descriptor was written before.
    bool writtenBefore(const QString &className);
    void newDescriptor(
        const QString &className, qint64 uid, quint8 flags, const std::vector<FieldSpec> &fields);
    void formDescriptor(const ClassForm &form);
    void platformDescriptor(const QString &className, qint64 uid, const std::vector<FieldSpec> &fields);
    void arrayDescriptor(const QString &arrayClass);
    void requireAllowed(PlatformClass platformClass, const QString &className) const;

    const ClassRegistry &registry;
    const DescriptorMemo *memo;
    QByteArray out;
    qint32 nextHandle = 0;
    std::unordered_map<const Storable *, qint32> objects;
    QHash<QString, qint32> texts;
    QHash<QString, qint32> descriptors;
};

WriterCore::WriterCore(const ClassRegistry &registry, const DescriptorMemo *memo)
    : registry(registry)
    , memo(memo)
{
    bigEndian(StreamMagic, 2);
    bigEndian(StreamVersion, 2);
}

void WriterCore::reset()
{
    byte(TC_RESET);
    nextHandle = 0;
    objects.clear();
    texts.clear();
    descriptors.clear();
}

void WriterCore::bigEndian(quint64 value, int count)
{
    for (int shift = (count - 1) * 8; shift >= 0; shift -= 8)
        out.append(char((value >> shift) & 0xFF));
}

void WriterCore::utf(const QString &text)
{
    const qint64 length = mutf8::encodedLength(text);
    if (length > MaxShortUtfLength)
        error(QStringLiteral("name of %1 bytes is too long for the stream").arg(length));
    bigEndian(quint64(length), 2);
    mutf8::append(out, text);
}

void WriterCore::reference(qint32 handle)
{
    byte(TC_REFERENCE);
    bigEndian(quint32(BaseWireHandle + handle), 4);
}

void WriterCore::writeText(const QString &text)
{
    if (text.isNull()) {
        byte(TC_NULL);
        return;
    }
    const auto known = texts.constFind(text);
    if (known != texts.constEnd()) {
        reference(*known);
        return;
    }
    texts.insert(text, assign());
    const qint64 length = mutf8::encodedLength(text);
    if (length <= MaxShortUtfLength) {
        byte(TC_STRING);
        bigEndian(quint64(length), 2);
    } else {
        byte(TC_LONGSTRING);
        bigEndian(quint64(length), 8);
    }
    mutf8::append(out, text);
}

void WriterCore::writeDate(std::optional<qint64> millis)
{
    if (!millis) {
        byte(TC_NULL);
        return;
    }
    requireAllowed(PlatformClass::Date, DateClass);
    byte(TC_OBJECT);
    platformDescriptor(DateClass, DateUid, {});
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
    if (const auto known = objects.find(record); known != objects.end()) {
        reference(known->second);
        return;
    }
    const ClassForm *form = registry.formOf(*record);
    if (!form)
        error(QStringLiteral("no stored form for a record of C++ class %1 in this kind of file")
                  .arg(QString::fromLatin1(typeid(*record).name())));
    byte(TC_OBJECT);
    formDescriptor(*form);
    objects.emplace(record, assign());

    std::vector<const ClassForm *> chain;
    for (const ClassForm *level = form; level; level = level->superForm())
        chain.push_back(level);
    for (auto level = chain.rbegin(); level != chain.rend(); ++level) {
        for (const auto &field : (*level)->fields())
            field->write(*record, *this);
    }
}

void WriterCore::writeList(ListClass listClass, const ListView &list)
{
    if (!list.list) {
        byte(TC_NULL);
        return;
    }
    if (const auto known = objects.find(list.list); known != objects.end()) {
        reference(known->second);
        return;
    }
    if (listClass == ListClass::Vector) {
        requireAllowed(PlatformClass::Vector, VectorClass);
        byte(TC_OBJECT);
        platformDescriptor(VectorClass, VectorUid,
            { { 'I', QStringLiteral("capacityIncrement"), {} }, { 'I', QStringLiteral("elementCount"), {} },
                { '[', QStringLiteral("elementData"), QStringLiteral("[Ljava/lang/Object;") } });
        objects.emplace(list.list, assign());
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
        objects.emplace(list.list, assign());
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

void WriterCore::writePrimitiveArray(char elementCode, const QByteArray *bigEndianElements)
{
    if (!bigEndianElements) {
        byte(TC_NULL);
        return;
    }
    byte(TC_ARRAY);
    arrayDescriptor(QStringLiteral("[") + QLatin1Char(elementCode));
    assign();
    writeInt32(qint32(bigEndianElements->size() / primitiveSize(elementCode)));
    out.append(*bigEndianElements);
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

bool WriterCore::writtenBefore(const QString &className)
{
    const auto known = descriptors.constFind(className);
    if (known == descriptors.constEnd())
        return false;
    reference(*known);
    return true;
}

void WriterCore::newDescriptor(
    const QString &className, qint64 uid, quint8 flags, const std::vector<FieldSpec> &fields)
{
    byte(TC_CLASSDESC);
    utf(className);
    writeInt64(uid);
    descriptors.insert(className, assign());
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
    if (writtenBefore(form.className()))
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
    : core(std::make_unique<WriterCore>(registry, memo))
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

const QByteArray &ObjectWriter::bytes() const
{
    return core->bytes();
}

} // namespace platform::objstream
