#pragma once

#include "platform/objstream/Protocol.h"

#include <QByteArray>

#include <initializer_list>

namespace support {

using namespace platform::objstream::protocol;

// Builds streams by hand, byte by byte, after the stream header.
class StreamBytes
{
public:
    struct Field
    {
        char code;
        const char *name;
        const char *type = nullptr;
    };

    StreamBytes()
        : bytes(QByteArray::fromHex("aced0005"))
    {
    }

    StreamBytes &u8(int value)
    {
        bytes.append(char(value));
        return *this;
    }
    StreamBytes &u16(int value) { return u8(value >> 8).u8(value); }
    StreamBytes &i32(qint32 value) { return u16(quint32(value) >> 16).u16(value & 0xFFFF); }
    StreamBytes &i64(qint64 value) { return i32(qint32(quint64(value) >> 32)).i32(qint32(value)); }
    StreamBytes &utf(const char *text)
    {
        const QByteArray data(text);
        u16(int(data.size()));
        bytes.append(data);
        return *this;
    }
    StreamBytes &ref(int handle) { return u8(TC_REFERENCE).i32(BaseWireHandle + handle); }
    StreamBytes &text(const char *value) { return u8(TC_STRING).utf(value); }

    // A class descriptor up to its superclass, which the caller adds. Each
    // object field's type string is a new text.
    StreamBytes &classDesc(const char *name, qint64 uid, int flags, std::initializer_list<Field> fields)
    {
        u8(TC_CLASSDESC).utf(name).i64(uid).u8(flags).u16(int(fields.size()));
        for (const Field &field : fields) {
            u8(field.code).utf(field.name);
            if (field.type)
                text(field.type);
        }
        return u8(TC_ENDBLOCKDATA);
    }

    // Handles: 0 the descriptor, 1 the type string of "next", 2 the node.
    StreamBytes &nodeHeader(int flags = SC_SERIALIZABLE)
    {
        u8(TC_OBJECT).classDesc(
            "fvtest.Node", 3, flags, { { 'I', "value" }, { 'L', "next", "Lfvtest/Node;" } });
        return u8(TC_NULL).i32(1);
    }

    // A card with only the one field; handles: 0 the descriptor, 1 its type
    // string, 2 the card.
    StreamBytes &cardWith(const Field &field)
    {
        return u8(TC_OBJECT).classDesc("fvtest.Card", 200, SC_SERIALIZABLE, { field }).u8(TC_NULL);
    }

    StreamBytes &dateHeader()
    {
        return u8(TC_OBJECT).classDesc("java.util.Date", DateUid, 3, {}).u8(TC_NULL);
    }

    QByteArray bytes;
};

} // namespace support
