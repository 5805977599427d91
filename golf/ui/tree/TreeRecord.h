#pragma once

#include <QString>

#include <cstddef>

#include <memory>
#include <typeindex>
#include <typeinfo>

namespace golf {

// What a tree node stands for: nothing, a text (a grouping node such as
// "Cards") or a record object, held by identity together with its class.
class TreeRecord
{
public:
    enum class Kind { None, Text, Record };

    TreeRecord() = default;
    explicit TreeRecord(const QString &text);

    // A record of its own (most derived) class; a null pointer gives no record.
    template <class T> static TreeRecord of(const std::shared_ptr<T> &record)
    {
        TreeRecord held;
        if (record) {
            held.kind = Kind::Record;
            held.object = std::const_pointer_cast<void>(std::static_pointer_cast<const void>(record));
            held.type = std::type_index(typeid(*record));
        }
        return held;
    }

    Kind getKind() const { return kind; }
    bool isNull() const { return kind == Kind::None; }
    bool isText() const { return kind == Kind::Text; }
    const QString &getText() const { return text; }

    // Whether the record is a T (its own class, not a base of it).
    template <class T> bool is() const { return kind == Kind::Record && type == std::type_index(typeid(T)); }
    // The record as a T, or null when it is something else.
    template <class T> std::shared_ptr<T> as() const
    {
        return is<T>() ? std::static_pointer_cast<T>(object) : nullptr;
    }

    // Same class, and either texts of the same content or the very same object.
    bool isEqual(const TreeRecord &other) const;
    // Alike for records that are equal.
    std::size_t hash() const;

private:
    Kind kind = Kind::None;
    QString text;
    std::shared_ptr<void> object;
    std::type_index type = std::type_index(typeid(void));
};

} // namespace golf
