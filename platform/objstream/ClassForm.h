#pragma once

#include "platform/JavaVector.h"
#include "platform/objstream/FieldIo.h"
#include "platform/objstream/Protocol.h"
#include "platform/objstream/RecordArena.h"
#include "platform/objstream/Storable.h"

#include <QChar>
#include <QString>
#include <QStringView>
#include <QtEndian>

#include <bit>
#include <cmath>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace platform::objstream {

class ClassForm;

template <class T>
concept HasStoredForm = std::same_as<decltype(T::storedForm()), const ClassForm &>;

// What a record field, a list element or an array element accepts: records
// of one C++ class or of its subclasses. Over Storable itself: any record.
struct RecordType
{
    const ClassForm &(*form)() = nullptr;
    bool (*accepts)(const Storable &object) = nullptr;

    // The stream class it names ("golf.GolfHole"); java.lang.Object for any record.
    QString className() const;
};

template <class T> bool isInstanceOf(const Storable &object)
{
    if constexpr (std::is_same_v<T, Storable>)
        return true;
    else
        return dynamic_cast<const T *>(&object) != nullptr;
}

template <class T> const RecordType &recordType()
{
    static_assert(std::is_base_of_v<Storable, T>, "records derive from Storable");
    const ClassForm &(*form)() = nullptr;
    if constexpr (HasStoredForm<T>)
        form = &T::storedForm;
    static const RecordType type { form, &isInstanceOf<T> };
    return type;
}

// How the reader builds a JavaVector<std::shared_ptr<T>> without knowing T.
struct ListType
{
    const RecordType &element;
    // A new empty list, in `arena` when one is given.
    std::shared_ptr<Storable> (*create)(RecordArena *arena);
    bool (*isList)(const Storable &object);
    void (*append)(Storable &list, std::shared_ptr<Storable> element);
    void (*setShape)(Storable &list, int capacity, int capacityIncrement);
};

template <class T> const ListType &listType()
{
    using List = JavaVector<std::shared_ptr<T>>;
    static const ListType type { recordType<T>(),
        [](RecordArena *arena) -> std::shared_ptr<Storable> {
            if (arena)
                return allocateShared<List>(*arena, 0);
            return std::make_shared<List>(0);
        },
        [](const Storable &object) { return dynamic_cast<const List *>(&object) != nullptr; },
        [](Storable &list, std::shared_ptr<Storable> element) {
            // The reader hands over only elements that recordType<T>() accepted.
            static_cast<List &>(list).add(std::static_pointer_cast<T>(std::move(element)));
        },
        [](Storable &list, int capacity, int capacityIncrement) {
            auto &vector = static_cast<List &>(list);
            vector.setCapacity(capacity);
            vector.setCapacityIncrement(capacityIncrement);
        } };
    return type;
}

template <class T> ListView listView(const JavaVector<std::shared_ptr<T>> *list)
{
    if (!list)
        return {};
    return { list, list->size(), list->capacity(), list->getCapacityIncrement(),
        [](const Storable &l, int index) -> const Storable * {
            return static_cast<const JavaVector<std::shared_ptr<T>> &>(l).at(index).get();
        } };
}

// One stored field of a record: its name and type in the stream and how it
// reaches the record's member.
class FieldBinding
{
public:
    virtual ~FieldBinding() = default;

    const QString &name() const { return fieldName; }
    char typeCode() const { return code; }
    bool isPrimitive() const { return size > 0; }
    // What a primitive field takes in the stream; 0 for an object field.
    int primitiveBytes() const { return size; }
    // The type string of an object field ("Ljava/lang/String;"); empty for a primitive.
    virtual QString typeString() const = 0;

    virtual void read(Storable &record, ValueInput &in) const = 0;
    // A primitive field straight from its big-endian bytes in the stream,
    // which the reader has checked are there.
    virtual void readPrimitive(Storable &record, const uchar *bytes) const = 0;

    // Whether the reader may fill the member in place, without the calls
    // above: a primitive member of the field's own type in the stream
    // (qint32 for 'I', bool for 'Z'...), or a text.
    enum class InPlace : quint8 { No, Primitive, Text };
    InPlace inPlace() const { return place; }
    // The member itself in `record`, when it is filled in place; null otherwise.
    virtual void *member(Storable &record) const = 0;
    virtual void write(const Storable &record, ValueOutput &out) const = 0;
    // A primitive field as its big-endian bytes, into room the writer has
    // made for them.
    virtual void writePrimitive(const Storable &record, uchar *bytes) const = 0;

protected:
    FieldBinding(const QString &name, char typeCode, InPlace place = InPlace::No)
        : fieldName(name)
        , code(typeCode)
        , size(qint8(protocol::primitiveSize(typeCode)))
        , place(place)
    {
    }

private:
    QString fieldName;
    char code;
    qint8 size;
    InPlace place;
};

namespace detail {

template <class M, std::size_t Size>
concept SignedOfSize = std::signed_integral<M> && sizeof(M) == Size;

template <class M>
concept Char16 = std::same_as<M, char16_t> || std::same_as<M, QChar>;

template <class M>
concept DateMember = SignedOfSize<M, 8> || std::same_as<M, std::optional<qint64>>;

template <class T> struct IsSharedPtr : std::false_type
{
};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type
{
};

template <class T> struct IsOptional : std::false_type
{
};
template <class T> struct IsOptional<std::optional<T>> : std::true_type
{
};

inline char16_t toChar16(QChar c)
{
    return c.unicode();
}
inline char16_t toChar16(char16_t c)
{
    return c;
}

// The type code of an array element type; 0 for texts and records.
template <class E> constexpr char elementCode()
{
    if constexpr (std::is_same_v<E, bool>)
        return 'Z';
    else if constexpr (Char16<E>)
        return 'C';
    else if constexpr (std::is_same_v<E, float>)
        return 'F';
    else if constexpr (std::is_same_v<E, double>)
        return 'D';
    else if constexpr (SignedOfSize<E, 1>)
        return 'B';
    else if constexpr (SignedOfSize<E, 2>)
        return 'S';
    else if constexpr (SignedOfSize<E, 4>)
        return 'I';
    else if constexpr (SignedOfSize<E, 8>)
        return 'J';
    else
        return 0;
}

// The size of an array element type in the stream, known at compile time so
// that the loops over a whole array below compile to plain loads, byte swaps
// and stores.
template <class E> constexpr int streamSize()
{
    constexpr char code = elementCode<E>();
    if constexpr (code == 'Z' || code == 'B')
        return 1;
    else if constexpr (code == 'C' || code == 'S')
        return 2;
    else if constexpr (code == 'F' || code == 'I')
        return 4;
    else
        return 8;
}

// The platform writes every NaN as its one canonical NaN.
inline quint32 floatBits(float value)
{
    return std::isnan(value) ? 0x7fc00000u : std::bit_cast<quint32>(value);
}
inline quint64 doubleBits(double value)
{
    return std::isnan(value) ? 0x7ff8000000000000ull : std::bit_cast<quint64>(value);
}

// The unsigned integer as wide as an element type in the stream.
template <class E>
using StreamBits = std::conditional_t<streamSize<E>() == 1, quint8,
    std::conditional_t<streamSize<E>() == 2, quint16,
        std::conditional_t<streamSize<E>() == 4, quint32, quint64>>>;

template <class E> void putBigEndian(uchar *out, const E &value)
{
    quint64 bits = 0;
    if constexpr (std::is_same_v<E, bool>)
        bits = value ? 1 : 0;
    else if constexpr (Char16<E>)
        bits = toChar16(value);
    else if constexpr (std::is_same_v<E, float>)
        bits = floatBits(value);
    else if constexpr (std::is_same_v<E, double>)
        bits = doubleBits(value);
    else
        bits = quint64(std::make_unsigned_t<E>(value));
    qToBigEndian(StreamBits<E>(bits), out);
}

template <class E> E fromBigEndian(const uchar *p)
{
    const quint64 bits = qFromBigEndian<StreamBits<E>>(p);
    if constexpr (std::is_same_v<E, bool>)
        return bits != 0;
    else if constexpr (Char16<E>)
        return E(char16_t(bits));
    else if constexpr (std::is_same_v<E, float>)
        return std::bit_cast<float>(quint32(bits));
    else if constexpr (std::is_same_v<E, double>)
        return std::bit_cast<double>(bits);
    else
        return E(std::make_unsigned_t<E>(bits));
}

// The elements of a primitive array in the stream's big-endian bytes, as
// a random-access range of E: a vector built from it takes each element as
// it is allocated, in one pass.
template <class E> class BigEndianElements
{
public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = E;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = E;

    BigEndianElements() = default;
    explicit BigEndianElements(const uchar *at)
        : at(at)
    {
    }

    E operator*() const { return fromBigEndian<E>(at); }
    E operator[](difference_type n) const { return fromBigEndian<E>(at + n * Size); }
    BigEndianElements &operator++()
    {
        at += Size;
        return *this;
    }
    BigEndianElements operator++(int)
    {
        BigEndianElements before = *this;
        at += Size;
        return before;
    }
    BigEndianElements &operator--()
    {
        at -= Size;
        return *this;
    }
    BigEndianElements operator--(int)
    {
        BigEndianElements before = *this;
        at -= Size;
        return before;
    }
    BigEndianElements &operator+=(difference_type n)
    {
        at += n * Size;
        return *this;
    }
    BigEndianElements &operator-=(difference_type n)
    {
        at -= n * Size;
        return *this;
    }
    friend BigEndianElements operator+(BigEndianElements i, difference_type n) { return i += n; }
    friend BigEndianElements operator+(difference_type n, BigEndianElements i) { return i += n; }
    friend BigEndianElements operator-(BigEndianElements i, difference_type n) { return i -= n; }
    friend difference_type operator-(const BigEndianElements &a, const BigEndianElements &b)
    {
        return (a.at - b.at) / Size;
    }
    friend bool operator==(const BigEndianElements &a, const BigEndianElements &b) { return a.at == b.at; }
    friend auto operator<=>(const BigEndianElements &a, const BigEndianElements &b) { return a.at <=> b.at; }

private:
    static constexpr int Size = streamSize<E>();
    const uchar *at = nullptr;
};

template <char Code> struct PrimitiveCodec
{
    static constexpr char code = Code;
    static QString typeString() { return {}; }

    template <class M> static void read(ValueInput &in, M &member)
    {
        if constexpr (Code == 'B')
            member = in.readInt8();
        else if constexpr (Code == 'S')
            member = in.readInt16();
        else if constexpr (Code == 'C')
            member = M(in.readChar16());
        else if constexpr (Code == 'I')
            member = in.readInt32();
        else if constexpr (Code == 'J')
            member = in.readInt64();
        else if constexpr (Code == 'F')
            member = in.readFloat32();
        else if constexpr (Code == 'D')
            member = in.readFloat64();
        else
            member = in.readBoolean();
    }

    template <class M> static void read(const uchar *bytes, M &member)
    {
        if constexpr (Code == 'B')
            member = qint8(bytes[0]);
        else if constexpr (Code == 'S')
            member = fromBigEndian<qint16>(bytes);
        else if constexpr (Code == 'C')
            member = M(fromBigEndian<char16_t>(bytes));
        else if constexpr (Code == 'I')
            member = fromBigEndian<qint32>(bytes);
        else if constexpr (Code == 'J')
            member = fromBigEndian<qint64>(bytes);
        else if constexpr (Code == 'F')
            member = fromBigEndian<float>(bytes);
        else if constexpr (Code == 'D')
            member = fromBigEndian<double>(bytes);
        else
            member = bytes[0] != 0;
    }

    template <class M> static void write(uchar *bytes, const M &member)
    {
        if constexpr (Code == 'B')
            putBigEndian<qint8>(bytes, member);
        else if constexpr (Code == 'S')
            putBigEndian<qint16>(bytes, member);
        else if constexpr (Code == 'C')
            putBigEndian<char16_t>(bytes, toChar16(member));
        else if constexpr (Code == 'I')
            putBigEndian<qint32>(bytes, member);
        else if constexpr (Code == 'J')
            putBigEndian<qint64>(bytes, member);
        else if constexpr (Code == 'F')
            putBigEndian<float>(bytes, member);
        else if constexpr (Code == 'D')
            putBigEndian<double>(bytes, member);
        else
            putBigEndian<bool>(bytes, member);
    }

    template <class M> static void write(ValueOutput &out, const M &member)
    {
        if constexpr (Code == 'B')
            out.writeInt8(member);
        else if constexpr (Code == 'S')
            out.writeInt16(member);
        else if constexpr (Code == 'C')
            out.writeChar16(toChar16(member));
        else if constexpr (Code == 'I')
            out.writeInt32(member);
        else if constexpr (Code == 'J')
            out.writeInt64(member);
        else if constexpr (Code == 'F')
            out.writeFloat32(member);
        else if constexpr (Code == 'D')
            out.writeFloat64(member);
        else
            out.writeBoolean(member);
    }
};

struct TextCodec
{
    static constexpr char code = 'L';
    static QString typeString() { return QStringLiteral("Ljava/lang/String;"); }
    static void read(ValueInput &in, QString &member) { member = in.readText(); }
    static void write(ValueOutput &out, const QString &member) { out.writeText(member); }
};

struct DateCodec
{
    static constexpr char code = 'L';
    static QString typeString() { return QStringLiteral("Ljava/util/Date;"); }

    template <class M> static void read(ValueInput &in, M &member)
    {
        if constexpr (IsOptional<M>::value) {
            member = in.readDate();
        } else {
            const std::optional<qint64> date = in.readDate();
            if (!date)
                in.fail(QStringLiteral("expected a date, found null"));
            member = *date;
        }
    }

    template <class M> static void write(ValueOutput &out, const M &member)
    {
        out.writeDate(std::optional<qint64>(member));
    }
};

template <class T> struct RecordCodec
{
    static constexpr char code = 'L';
    static QString typeString() { return protocol::typeStringOfClass(recordType<T>().className()); }
    static void read(ValueInput &in, std::shared_ptr<T> &member)
    {
        // The reader returns only records that recordType<T>() accepts.
        member = std::static_pointer_cast<T>(in.readRecord(recordType<T>()));
    }
    static void write(ValueOutput &out, const std::shared_ptr<T> &member) { out.writeRecord(member.get()); }
};

template <class T, ListClass Class> struct ListCodec
{
    using Member = JavaVectorPtr<std::shared_ptr<T>>;
    static constexpr char code = 'L';
    static QString typeString()
    {
        return Class == ListClass::Vector ? QStringLiteral("Ljava/util/Vector;")
                                          : QStringLiteral("Ljava/util/ArrayList;");
    }
    static void read(ValueInput &in, Member &member)
    {
        member = std::dynamic_pointer_cast<JavaVector<std::shared_ptr<T>>>(in.readList(Class, listType<T>()));
    }
    static void write(ValueOutput &out, const Member &member)
    {
        out.writeList(Class, listView(member.get()));
    }
};

// A byte array kept apart by the reader's ByteArrayStore, as a
// `std::shared_ptr<const T>` to what the store made of it; T gives its bytes
// back for writing (`QByteArray bytes() const`).
template <class T> struct StoredBytesCodec
{
    static constexpr char code = '[';

    static QString typeString() { return QStringLiteral("[B"); }
    static void read(ValueInput &in, std::shared_ptr<const T> &member)
    {
        member = std::static_pointer_cast<const T>(in.readStoredBytes());
    }
    static void write(ValueOutput &out, const std::shared_ptr<const T> &member)
    {
        if (!member) {
            out.writePrimitiveArray('B', nullptr);
            return;
        }
        const QByteArray bytes = member->bytes();
        const PrimitiveElements elements { &bytes, bytes.size(), 1, [](uchar *to, const void *held) {
                                              const auto &whole = *static_cast<const QByteArray *>(held);
                                              std::memcpy(to, whole.constData(), std::size_t(whole.size()));
                                          } };
        out.writePrimitiveArray('B', &elements);
    }
};

template <class E> struct ArrayCodec
{
    static constexpr char code = '[';

    static const QString &arrayClass()
    {
        static const QString name = arrayClassName();
        return name;
    }

    static QString arrayClassName()
    {
        if constexpr (elementCode<E>() != 0)
            return QStringLiteral("[") + QLatin1Char(elementCode<E>());
        else if constexpr (std::is_same_v<E, QString>)
            return protocol::StringArrayClass;
        else
            return QStringLiteral("[L") + recordType<typename E::element_type>().className()
                + QLatin1Char(';');
    }

    static QString typeString() { return protocol::typeStringOfClass(arrayClass()); }

    // A primitive array's elements, built and written in one pass over the
    // whole block; the vector is built from the stream's bytes as it is
    // allocated (never zeroed first).
    static std::shared_ptr<const void> buildElements(const uchar *bigEndian, qint64 count)
    {
        using Elements = BigEndianElements<E>;
        return std::make_shared<const std::vector<E>>(
            Elements(bigEndian), Elements(bigEndian + count * streamSize<E>()));
    }
    static QByteArray bigEndianOf(const void *built)
    {
        const auto &values = *static_cast<const std::vector<E> *>(built);
        QByteArray bytes(qsizetype(values.size()) * streamSize<E>(), Qt::Uninitialized);
        putElements(reinterpret_cast<uchar *>(bytes.data()), &values);
        return bytes;
    }
    static void putElements(uchar *to, const void *vector)
    {
        const auto &values = *static_cast<const std::vector<E> *>(vector);
        for (std::size_t i = 0; i < values.size(); ++i)
            putBigEndian<E>(to + i * streamSize<E>(), values[i]);
    }
    static constexpr PrimitiveArrayForm primitiveForm { elementCode<E>(), streamSize<E>(), &buildElements,
        &bigEndianOf };

    // A primitive array as the stream holds it, null for a null array: the
    // reader's own array, which it shares with any later reference to it.
    static std::shared_ptr<const std::vector<E>> readPrimitives(ValueInput &in)
    {
        return std::static_pointer_cast<const std::vector<E>>(in.readPrimitiveArray(primitiveForm));
    }

    static std::optional<std::vector<E>> readArray(ValueInput &in)
    {
        if constexpr (elementCode<E>() != 0) {
            const std::shared_ptr<const std::vector<E>> values = readPrimitives(in);
            if (!values)
                return std::nullopt;
            return *values;
        } else if constexpr (std::is_same_v<E, QString>) {
            return in.readTextArray();
        } else {
            using T = typename E::element_type;
            class Sink final : public RecordArraySink
            {
            public:
                std::vector<E> values;
                void begin(qint32 length) override { values.reserve(std::size_t(length)); }
                // The reader hands over only records that recordType<T>() accepted.
                void add(std::shared_ptr<Storable> record) override
                {
                    values.push_back(std::static_pointer_cast<T>(std::move(record)));
                }
            };
            Sink sink;
            if (!in.readRecordArray(recordType<T>(), sink))
                return std::nullopt;
            return std::move(sink.values);
        }
    }

    static void writeArray(ValueOutput &out, const std::vector<E> *values)
    {
        if constexpr (elementCode<E>() != 0) {
            if (!values) {
                out.writePrimitiveArray(elementCode<E>(), nullptr);
                return;
            }
            // Straight into the writer's buffer.
            const PrimitiveElements elements { values, qint64(values->size()), streamSize<E>(),
                &putElements };
            out.writePrimitiveArray(elementCode<E>(), &elements);
        } else if constexpr (std::is_same_v<E, QString>) {
            out.writeTextArray(values);
        } else {
            if (!values) {
                out.writeRecordArray(arrayClass(), nullptr);
                return;
            }
            std::vector<const Storable *> records;
            records.reserve(values->size());
            for (const auto &value : *values)
                records.push_back(value.get());
            out.writeRecordArray(arrayClass(), &records);
        }
    }

    template <class M> static void read(ValueInput &in, M &member)
    {
        if constexpr (IsOptional<M>::value) {
            member = readArray(in);
        } else if constexpr (IsSharedPtr<M>::value && elementCode<E>() != 0) {
            // The reader's array itself: no copy.
            member = readPrimitives(in);
        } else if constexpr (IsSharedPtr<M>::value) {
            std::optional<std::vector<E>> values = readArray(in);
            member = values ? std::make_shared<const std::vector<E>>(std::move(*values)) : nullptr;
        } else {
            std::optional<std::vector<E>> values = readArray(in);
            if (!values)
                in.fail(QStringLiteral("expected an array of class %1, found null").arg(arrayClass()));
            member = std::move(*values);
        }
    }

    template <class M> static void write(ValueOutput &out, const M &member)
    {
        if constexpr (IsOptional<M>::value)
            writeArray(out, member ? &*member : nullptr);
        else if constexpr (IsSharedPtr<M>::value)
            writeArray(out, member.get());
        else
            writeArray(out, &member);
    }
};

// The member types of primitive fields that the reader fills in place: for
// each type code, the type elementCode() gives it.
using InPlaceTypes = std::tuple<qint8, qint16, char16_t, qint32, qint64, float, double, bool>;

template <class M, class Types> struct IsOneOf;
template <class M, class... Types> struct IsOneOf<M, std::tuple<Types...>>
{
    static constexpr bool value = (std::is_same_v<M, Types> || ...);
};

template <class M, class Codec> constexpr FieldBinding::InPlace inPlaceOf()
{
    constexpr bool isPrimitive = std::is_same_v<Codec, PrimitiveCodec<Codec::code>>;
    if constexpr (std::is_same_v<Codec, TextCodec>) {
        return FieldBinding::InPlace::Text;
    } else if constexpr (isPrimitive && IsOneOf<M, InPlaceTypes>::value) {
        if constexpr (elementCode<M>() == Codec::code)
            return FieldBinding::InPlace::Primitive;
    }
    return FieldBinding::InPlace::No;
}

template <class C, class M, class Codec> class MemberBinding final : public FieldBinding
{
public:
    MemberBinding(const QString &name, M C::*member)
        : FieldBinding(name, Codec::code, inPlaceOf<M, Codec>())
        , memberOf(member)
    {
    }

    QString typeString() const override { return Codec::typeString(); }
    void read(Storable &record, ValueInput &in) const override
    {
        Codec::read(in, static_cast<C &>(record).*memberOf);
    }
    void readPrimitive(Storable &record, const uchar *bytes) const override
    {
        if constexpr (Codec::code != 'L' && Codec::code != '[')
            Codec::read(bytes, static_cast<C &>(record).*memberOf);
    }
    void write(const Storable &record, ValueOutput &out) const override
    {
        Codec::write(out, static_cast<const C &>(record).*memberOf);
    }
    void writePrimitive(const Storable &record, uchar *bytes) const override
    {
        if constexpr (Codec::code != 'L' && Codec::code != '[')
            Codec::write(bytes, static_cast<const C &>(record).*memberOf);
    }
    void *member(Storable &record) const override
    {
        if constexpr (inPlaceOf<M, Codec>() != InPlace::No)
            return &(static_cast<C &>(record).*memberOf);
        else
            return nullptr;
    }

private:
    M C::*memberOf;
};

// A field of object type that this program never sets (a tree node the
// original kept for its screens): written as null; reading takes null only.
class AlwaysNoneBinding final : public FieldBinding
{
public:
    AlwaysNoneBinding(const QString &name, const QString &className)
        : FieldBinding(name, 'L')
        , type(protocol::typeStringOfClass(className))
    {
    }

    QString typeString() const override { return type; }
    void read(Storable &, ValueInput &in) const override
    {
        static const RecordType nothing { nullptr, [](const Storable &) { return false; } };
        in.readRecord(nothing);
    }
    void readPrimitive(Storable &, const uchar *) const override { } // never primitive
    void write(const Storable &, ValueOutput &out) const override { out.writeRecord(nullptr); }
    void writePrimitive(const Storable &, uchar *) const override { } // never primitive
    void *member(Storable &) const override { return nullptr; }

private:
    QString type;
};

} // namespace detail

// Whether a class's stream identifier is fixed by its form, or is kept from
// the stream it was read from (a class that declares none, whose identifier
// the platform derived from its shape).
enum class SerialVersion { Fixed, KeptFromStream };

template <class C> class FormBuilder;

// Records of one class built together in one allocation (a record array's
// elements, say): element i is a record of its own, held by a pointer that
// shares the batch's control block.
class RecordBatch
{
public:
    using Element = Storable *(*)(void *first, std::size_t index);

    // The records of a batch without their count: what a table that keeps
    // a great many batches holds of each.
    class Records
    {
    public:
        Records() = default;
        Records(std::shared_ptr<void> block, Element element)
            : block(std::move(block))
            , element(element)
        {
        }

        std::shared_ptr<Storable> at(std::size_t index) const
        {
            return std::shared_ptr<Storable>(block, element(block.get(), index));
        }
        bool sameAs(const Records &other) const { return block == other.block; }

    private:
        std::shared_ptr<void> block;
        Element element = nullptr;
    };

    RecordBatch() = default;
    // `count` fits in 32 bits: a batch is part of one array.
    RecordBatch(std::shared_ptr<void> block, std::size_t count, Element element)
        : batchRecords(std::move(block), element)
        , count(std::uint32_t(count))
    {
    }

    std::size_t size() const { return count; }
    std::shared_ptr<Storable> at(std::size_t index) const { return batchRecords.at(index); }
    const Records &records() const { return batchRecords; }

private:
    Records batchRecords;
    std::uint32_t count = 0;
};

// The stored form of one record class: its stream class name, identifier,
// superclass and fields. Built once beside the record, in the order the
// record lists its fields; kept in the protocol's field order.
class ClassForm
{
public:
    // For SerialVersion::KeptFromStream, `serialVersionUID` is the value a new
    // stream uses.
    template <class C>
    static FormBuilder<C> build(
        const QString &className, qint64 serialVersionUID, SerialVersion rule = SerialVersion::Fixed);

    const QString &className() const { return name; }
    qint64 serialVersionUID() const { return uid; }
    SerialVersion serialVersionRule() const { return rule; }
    const ClassForm *superForm() const { return superOf ? &superOf() : nullptr; }
    bool isSameOrSubclassOf(const ClassForm &other) const;

    // This class's own fields, primitive fields first, each group by name.
    const std::vector<std::shared_ptr<const FieldBinding>> &fields() const { return bindings; }
    // What this class's own primitive fields take in the stream.
    qsizetype primitiveBytes() const { return primitiveByteCount; }
    const FieldBinding *field(QStringView fieldName) const;

    // Abstract classes and classes without a default constructor only serve
    // as superclasses.
    bool isInstantiable() const { return factory != nullptr; }
    // Each record is built in `arena` when one is given, on the heap
    // otherwise.
    std::shared_ptr<Storable> create(RecordArena *arena = nullptr) const
    {
        return factory ? factory(arena) : nullptr;
    }
    // A record whose every stored field the caller sets next: built with
    // the class's FilledByStream constructor where it has one.
    std::shared_ptr<Storable> createFilledByStream(RecordArena *arena = nullptr) const
    {
        return filledFactory ? filledFactory(arena) : create(arena);
    }
    // `count` new records of the class in one array, all sharing one
    // control block (the block lives while any of them is held); empty when
    // the class is not instantiable.
    RecordBatch createBatch(std::size_t count, RecordArena *arena = nullptr) const;
    std::type_index cppType() const { return type; }
    // The size of one record of the class itself, without what it refers to.
    std::size_t recordBytes() const { return bytes; }

    // What is wrong with a record just read that the rest of the program
    // could not live with (an array of the wrong length, say); empty when
    // nothing is. The reader refuses the stream then.
    QString checkRead(const Storable &record) const { return checker ? checker(record) : QString(); }

protected:
    using Factory = std::shared_ptr<Storable> (*)(RecordArena *arena);
    using BatchFactory = RecordBatch (*)(std::size_t count, RecordArena *arena);

    ClassForm(const QString &className, qint64 serialVersionUID, SerialVersion rule, std::type_index type,
        Factory factory, Factory filledFactory);

    // Throws std::logic_error on a field name used twice.
    void addField(std::shared_ptr<const FieldBinding> binding);

    const ClassForm &(*superOf)() = nullptr;
    std::function<QString(const Storable &)> checker;
    std::size_t bytes = 0;
    BatchFactory batchFactory = nullptr;

private:
    QString name;
    qint64 uid;
    SerialVersion rule;
    std::type_index type;
    Factory factory;
    Factory filledFactory;
    std::vector<std::shared_ptr<const FieldBinding>> bindings;
    qsizetype primitiveByteCount = 0;
};

// Builds the form of record class C from member pointers, so that private
// members can be bound from inside the class:
//
//   const ClassForm &GolfHole::storedForm()
//   {
//       static const auto form = ClassForm::build<GolfHole>("golf.GolfHole", 800)
//                                    .text("Name", &GolfHole::Name)
//                                    .int32("Par", &GolfHole::Par);
//       return form;
//   }
template <class C> class FormBuilder : public ClassForm
{
public:
    FormBuilder(const QString &className, qint64 serialVersionUID, SerialVersion rule)
        : ClassForm(className, serialVersionUID, rule, typeid(C), factoryOf(), filledFactoryOf())
    {
        static_assert(std::is_base_of_v<Storable, C>, "stored records derive from Storable");
        bytes = sizeof(C);
        batchFactory = batchFactoryOf();
    }

    // The stored superclass, whose fields its own form binds.
    template <class Base> FormBuilder &extends()
    {
        static_assert(std::is_base_of_v<Base, C> && !std::is_same_v<Base, C>);
        superOf = &Base::storedForm;
        return *this;
    }

    // Run on every record of this class once its fields are read: returns
    // what is wrong with it, or an empty text.
    FormBuilder &check(QString (*problem)(const C &record))
    {
        checker = [problem](const Storable &record) { return problem(static_cast<const C &>(record)); };
        return *this;
    }

    template <detail::SignedOfSize<1> M> FormBuilder &int8(const QString &name, M C::*member)
    {
        return add<detail::PrimitiveCodec<'B'>>(name, member);
    }
    template <detail::SignedOfSize<2> M> FormBuilder &int16(const QString &name, M C::*member)
    {
        return add<detail::PrimitiveCodec<'S'>>(name, member);
    }
    template <detail::SignedOfSize<4> M> FormBuilder &int32(const QString &name, M C::*member)
    {
        return add<detail::PrimitiveCodec<'I'>>(name, member);
    }
    template <detail::SignedOfSize<8> M> FormBuilder &int64(const QString &name, M C::*member)
    {
        return add<detail::PrimitiveCodec<'J'>>(name, member);
    }
    FormBuilder &float32(const QString &name, float C::*member)
    {
        return add<detail::PrimitiveCodec<'F'>>(name, member);
    }
    FormBuilder &float64(const QString &name, double C::*member)
    {
        return add<detail::PrimitiveCodec<'D'>>(name, member);
    }
    FormBuilder &boolean(const QString &name, bool C::*member)
    {
        return add<detail::PrimitiveCodec<'Z'>>(name, member);
    }
    template <detail::Char16 M> FormBuilder &char16(const QString &name, M C::*member)
    {
        return add<detail::PrimitiveCodec<'C'>>(name, member);
    }

    // A java.lang.String; a null QString is a null text.
    FormBuilder &text(const QString &name, QString C::*member)
    {
        return add<detail::TextCodec>(name, member);
    }

    // A java.util.Date: qint64 milliseconds (never null) or std::optional<qint64>.
    template <detail::DateMember M> FormBuilder &date(const QString &name, M C::*member)
    {
        return add<detail::DateCodec>(name, member);
    }

    // A reference to a record of class T (or a subclass), possibly null.
    template <class T> FormBuilder &record(const QString &name, std::shared_ptr<T> C::*member)
    {
        return add<detail::RecordCodec<T>>(name, member);
    }

    // A java.util.Vector of records of class T, possibly null; the reader
    // also takes a java.util.ArrayList here.
    template <class T> FormBuilder &vector(const QString &name, JavaVectorPtr<std::shared_ptr<T>> C::*member)
    {
        return add<detail::ListCodec<T, ListClass::Vector>>(name, member);
    }

    // A java.util.ArrayList of records of class T, possibly null.
    template <class T>
    FormBuilder &arrayList(const QString &name, JavaVectorPtr<std::shared_ptr<T>> C::*member)
    {
        return add<detail::ListCodec<T, ListClass::ArrayList>>(name, member);
    }

    // An object field of class `className` that is always null.
    FormBuilder &alwaysNone(const QString &name, const QString &className)
    {
        addField(std::make_shared<detail::AlwaysNoneBinding>(name, className));
        return *this;
    }

    // An array of primitives ([I, [B, [Z, ...), texts ([Ljava.lang.String;)
    // or records ([Lgolf.GolfHole;). A std::vector is never null; a
    // std::optional one may be.
    template <class E> FormBuilder &array(const QString &name, std::vector<E> C::*member)
    {
        return add<detail::ArrayCodec<E>>(name, member);
    }
    template <class E> FormBuilder &array(const QString &name, std::optional<std::vector<E>> C::*member)
    {
        return add<detail::ArrayCodec<E>>(name, member);
    }
    // A byte array never held in memory: the reader hands its bytes to its
    // ByteArrayStore as it reads them, and the member keeps what the store
    // made of them.
    template <class T> FormBuilder &storedBytes(const QString &name, std::shared_ptr<const T> C::*member)
    {
        return add<detail::StoredBytesCodec<T>>(name, member);
    }
    // An array that copies of a record share; null is a null array.
    template <class E>
    FormBuilder &array(const QString &name, std::shared_ptr<const std::vector<E>> C::*member)
    {
        return add<detail::ArrayCodec<E>>(name, member);
    }

private:
    static Factory factoryOf()
    {
        if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>)
            return [](RecordArena *arena) -> std::shared_ptr<Storable> {
                if (arena)
                    return allocateShared<C>(*arena);
                return std::make_shared<C>();
            };
        else
            return nullptr;
    }

    static Factory filledFactoryOf()
    {
        if constexpr (std::is_constructible_v<C, FilledByStream> && !std::is_abstract_v<C>)
            return [](RecordArena *arena) -> std::shared_ptr<Storable> {
                if (arena)
                    return allocateShared<C>(*arena, FilledByStream());
                return std::make_shared<C>(FilledByStream());
            };
        else
            return nullptr;
    }

    static BatchFactory batchFactoryOf()
    {
        if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>) {
            return [](std::size_t count, RecordArena *arena) {
                const auto element = [](void *first, std::size_t index) -> Storable * {
                    return &static_cast<C *>(first)[index];
                };
                // Each record default-constructed, as create() makes one.
                if (arena)
                    return RecordBatch(arenaBatch(count, *arena), count, element);
                // On the heap the block and its control block are two
                // allocations (should the second fail, the unique_ptr still
                // frees the first).
                auto records = std::make_unique<C[]>(count);
                return RecordBatch(std::shared_ptr<C[]>(std::move(records)), count, element);
            };
        } else {
            return nullptr;
        }
    }

    // `count` records and their control block in the arena.
    static std::shared_ptr<C> arenaBatch(std::size_t count, RecordArena &arena)
    {
        const RecordArena::Scope scope(arena);
        ArenaAllocator<C> allocator;
        C *records = allocator.allocate(count);
        std::size_t built = 0;
        try {
            for (; built < count; ++built)
                ::new (static_cast<void *>(records + built)) C();
        } catch (...) {
            std::destroy_n(records, built);
            allocator.deallocate(records, count);
            throw;
        }
        // Should the control block fail, shared_ptr hands the records to
        // the deleter.
        return std::shared_ptr<C>(records, BatchDeleter { count }, allocator);
    }

    struct BatchDeleter
    {
        std::size_t count;
        void operator()(C *records) const
        {
            std::destroy_n(records, count);
            ArenaAllocator<C>().deallocate(records, count);
        }
    };

    template <class Codec, class M> FormBuilder &add(const QString &name, M C::*member)
    {
        addField(std::make_shared<detail::MemberBinding<C, M, Codec>>(name, member));
        return *this;
    }
};

template <class C>
FormBuilder<C> ClassForm::build(const QString &className, qint64 serialVersionUID, SerialVersion rule)
{
    return FormBuilder<C>(className, serialVersionUID, rule);
}

} // namespace platform::objstream
