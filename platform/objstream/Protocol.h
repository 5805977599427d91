#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>

// The constants of the object-serialization stream protocol (version 5) and
// the stored forms of the platform classes our streams hold, as the reference
// platform writes them.
namespace platform::objstream::protocol {

constexpr quint16 StreamMagic = 0xACED;
constexpr quint16 StreamVersion = 5;

constexpr quint8 TC_NULL = 0x70;
constexpr quint8 TC_REFERENCE = 0x71;
constexpr quint8 TC_CLASSDESC = 0x72;
constexpr quint8 TC_OBJECT = 0x73;
constexpr quint8 TC_STRING = 0x74;
constexpr quint8 TC_ARRAY = 0x75;
constexpr quint8 TC_CLASS = 0x76;
constexpr quint8 TC_BLOCKDATA = 0x77;
constexpr quint8 TC_ENDBLOCKDATA = 0x78;
constexpr quint8 TC_RESET = 0x79;
constexpr quint8 TC_BLOCKDATALONG = 0x7A;
constexpr quint8 TC_EXCEPTION = 0x7B;
constexpr quint8 TC_LONGSTRING = 0x7C;
constexpr quint8 TC_PROXYCLASSDESC = 0x7D;
constexpr quint8 TC_ENUM = 0x7E;

constexpr quint8 SC_WRITE_METHOD = 0x01;
constexpr quint8 SC_SERIALIZABLE = 0x02;
constexpr quint8 SC_EXTERNALIZABLE = 0x04;
constexpr quint8 SC_BLOCK_DATA = 0x08;
constexpr quint8 SC_ENUM = 0x10;

constexpr qint32 BaseWireHandle = 0x7E0000;

// A string whose modified UTF-8 form is longer than this is a TC_LONGSTRING.
constexpr qint64 MaxShortUtfLength = 0xFFFF;

inline const QString VectorClass = QStringLiteral("java.util.Vector");
inline const QString ArrayListClass = QStringLiteral("java.util.ArrayList");
inline const QString DateClass = QStringLiteral("java.util.Date");
inline const QString StringClass = QStringLiteral("java.lang.String");
inline const QString ObjectArrayClass = QStringLiteral("[Ljava.lang.Object;");
inline const QString StringArrayClass = QStringLiteral("[Ljava.lang.String;");

// The identifiers the platform classes declare.
constexpr qint64 VectorUid = -2767605614048989439LL;
constexpr qint64 ArrayListUid = 8683452581122892189LL;
constexpr qint64 DateUid = 7523967970034938905LL;

// Size in bytes of a primitive field or array element of type code `code`
// (B C D F I J S Z); 0 for any other code.
int primitiveSize(char code);

bool isPrimitiveCode(char code);

// The field descriptor order of the protocol: primitive fields first, then
// object fields, each group by name in UTF-16 code-unit order.
bool fieldPrecedes(char codeA, QStringView nameA, char codeB, QStringView nameB);

// "[I", "[Lgolf.GolfHole;" for an array class; "Lgolf/GolfHole;" for the
// type string of a field of class golf.GolfHole.
QString typeStringOfClass(const QString &className);

// The identifier the platform derives for an array class that declares none:
// the first eight bytes of the SHA-1 of its name and modifiers. The modifiers
// are those of a public component class (or a primitive one).
qint64 arraySerialVersionUID(const QString &arrayClassName);

} // namespace platform::objstream::protocol
