/*
 * Holds what one point of a stream should contain: a kind, plus the type details that kind needs.
 * The static makers set the members that belong to each kind, and describe() puts the result into
 * words. The type pointers are borrowed, so the record and list types must outlive the value.
 */
#pragma once

#include "platform/objstream/ClassForm.h"
#include "platform/objstream/Protocol.h"

#include <QString>

namespace platform::objstream {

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
        // Members are filled in declaration order. The record pointer is set to the list's element
        // type, which lets recordName() name the elements of a list too.
        return { Kind::List, &type.element, &type, listClass };
    }
    static Expect primitiveArray(char code)
    {
        return { Kind::PrimitiveArray, nullptr, nullptr, ListClass::Vector, code };
    }
    static Expect recordArray(const RecordType &type) { return { Kind::RecordArray, &type }; }
    static Expect textArray() { return { Kind::TextArray }; }
    static Expect elementArray(const RecordType &type) { return { Kind::ElementArray, &type }; }

    // Call it only for kinds whose maker sets the record pointer, which is not checked here. A
    // type without a form accepts any stored class and is named so.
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
            // With code 'I' this gives "an array of class [I".
            return QStringLiteral("an array of class [") + QLatin1Char(code);
        case Kind::RecordArray:
            return QStringLiteral("an array of records of ") + recordName();
        case Kind::TextArray:
            return QStringLiteral("an array of class ") + protocol::StringArrayClass;
        case Kind::ElementArray:
            return QStringLiteral("the element array of a list of ") + recordName();
        }
        // Reached only with a value outside the enumeration, since each enumerator returns above.
        return {};
    }
};

} // namespace platform::objstream
