#pragma once

#include "platform/Outcome.h"
#include "platform/objstream/Storable.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace platform::objstream {

struct RecordType;
struct ListType;

// The two platform list classes a JavaVector travels as.
enum class ListClass { Vector, ArrayList };

// A JavaVector as the writer sees it, whatever its element type.
struct ListView
{
    const Storable *list = nullptr; // its identity; null for a null list
    int size = 0;
    int capacity = 0;
    int capacityIncrement = 0;
    const Storable *(*elementAt)(const Storable &list, int index) = nullptr;
};

// Where the records of an array go as the reader reads them.
class RecordArraySink
{
public:
    virtual void begin(qint32 length) = 0;
    // Null for a null element.
    virtual void add(std::shared_ptr<Storable> record) = 0;

protected:
    ~RecordArraySink() = default;
};

// How a field of a primitive array ([I, [B, ...) builds its elements from
// the stream's bytes, and gives them back.
struct PrimitiveArrayForm
{
    char elementCode = 0;
    int elementBytes = 0;
    // The field's array (a `const std::vector<E>`) of `count` elements, from
    // their big-endian bytes, in one pass.
    std::shared_ptr<const void> (*build)(const uchar *bigEndian, qint64 count) = nullptr;
    // The elements of an array it built, in big-endian form again.
    QByteArray (*bigEndian)(const void *built) = nullptr;
};

// Why a byte array's piece was not kept by its store.
enum class StoreCause { Done, NotKept };

// Where the bytes of a byte array that is never held in memory go: in
// pieces, as the reader reads them. What the store makes of them is the
// field's value.
class ByteArrayStore
{
public:
    // A new array of `length` bytes, which follow through append().
    virtual void begin(qint64 length) = 0;
    // NotKept, with the reason, when the piece cannot be kept: the read
    // then ends with BytesNotKept.
    virtual Outcome<StoreCause> append(const uchar *bytes, qint64 count) = 0;
    // The array stored since begin().
    virtual std::shared_ptr<const void> end() = 0;

protected:
    ~ByteArrayStore() = default;
};

// A primitive array to write: a `std::vector<E>` and how its elements go
// into the stream.
struct PrimitiveElements
{
    const void *vector = nullptr;
    qint64 count = 0;
    int elementBytes = 0;
    // Writes the vector's elements in big-endian form from `to` on.
    void (*putBigEndian)(uchar *to, const void *vector) = nullptr;
};

// What a field binding reads through: the reader, positioned on the field's
// value. Every call checks what it finds against what it asks for and throws
// StreamError when they differ.
class ValueInput
{
public:
    virtual qint8 readInt8() = 0;
    virtual qint16 readInt16() = 0;
    virtual char16_t readChar16() = 0;
    virtual qint32 readInt32() = 0;
    virtual qint64 readInt64() = 0;
    virtual float readFloat32() = 0;
    virtual double readFloat64() = 0;
    virtual bool readBoolean() = 0;

    // A null text is a null QString.
    virtual QString readText() = 0;
    virtual std::optional<qint64> readDate() = 0;
    virtual std::shared_ptr<Storable> readRecord(const RecordType &type) = 0;
    // The JavaVector<std::shared_ptr<T>> that `type` makes, or null.
    virtual std::shared_ptr<Storable> readList(ListClass listClass, const ListType &type) = 0;
    // The array `form` builds from the elements, straight from the input;
    // null for a null array. A later reference to the same array in the
    // stream, from a field of the same form, is given the same array.
    virtual std::shared_ptr<const void> readPrimitiveArray(const PrimitiveArrayForm &form) = 0;
    // A byte array ([B) handed to the reader's ByteArrayStore in pieces,
    // what the store made of it; null for a null array. A later reference to
    // it from such a field is given the same value.
    virtual std::shared_ptr<const void> readStoredBytes() = 0;
    // Hands the elements to `sink`; false for a null array.
    virtual bool readRecordArray(const RecordType &type, RecordArraySink &sink) = 0;
    virtual std::optional<std::vector<QString>> readTextArray() = 0;

    // Throws StreamError at the current offset, naming the field being read.
    [[noreturn]] virtual void fail(const QString &problem) = 0;

protected:
    ~ValueInput() = default;
};

// What a field binding writes through: the writer.
class ValueOutput
{
public:
    virtual void writeInt8(qint8 value) = 0;
    virtual void writeInt16(qint16 value) = 0;
    virtual void writeChar16(char16_t value) = 0;
    virtual void writeInt32(qint32 value) = 0;
    virtual void writeInt64(qint64 value) = 0;
    virtual void writeFloat32(float value) = 0;
    virtual void writeFloat64(double value) = 0;
    virtual void writeBoolean(bool value) = 0;

    virtual void writeText(const QString &text) = 0;
    virtual void writeDate(std::optional<qint64> millis) = 0;
    virtual void writeRecord(const Storable *record) = 0;
    virtual void writeList(ListClass listClass, const ListView &list) = 0;
    // Null for a null array.
    virtual void writePrimitiveArray(char elementCode, const PrimitiveElements *elements) = 0;
    virtual void writeRecordArray(const QString &arrayClass, const std::vector<const Storable *> *elements)
        = 0;
    virtual void writeTextArray(const std::vector<QString> *elements) = 0;

protected:
    ~ValueOutput() = default;
};

} // namespace platform::objstream
