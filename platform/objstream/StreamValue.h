#pragma once

#include "platform/objstream/ClassForm.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <variant>
#include <vector>

namespace platform::objstream {

struct StreamClass;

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

} // namespace platform::objstream
