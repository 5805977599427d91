#include "platform/objstream/Protocol.h"

#include "platform/objstream/ModifiedUtf8.h"

#include <QCryptographicHash>

namespace platform::objstream::protocol {

int primitiveSize(char code)
{
    switch (code) {
    case 'B':
    case 'Z':
        return 1;
    case 'C':
    case 'S':
        return 2;
    case 'F':
    case 'I':
        return 4;
    case 'D':
    case 'J':
        return 8;
    default:
        return 0;
    }
}

bool isPrimitiveCode(char code)
{
    return primitiveSize(code) != 0;
}

bool fieldPrecedes(char codeA, QStringView nameA, char codeB, QStringView nameB)
{
    const bool primitiveA = isPrimitiveCode(codeA);
    if (primitiveA != isPrimitiveCode(codeB))
        return primitiveA;
    return nameA.compare(nameB, Qt::CaseSensitive) < 0;
}

QString typeStringOfClass(const QString &className)
{
    QString slashed = className;
    slashed.replace(QLatin1Char('.'), QLatin1Char('/'));
    if (className.startsWith(QLatin1Char('[')))
        return slashed;
    return QLatin1Char('L') + slashed + QLatin1Char(';');
}

qint64 arraySerialVersionUID(const QString &arrayClassName)
{
    // What the platform hashes for an array class: its name as written by
    // writeUTF and its modifiers public, final and abstract. Arrays have no
    // interfaces, fields, constructors or methods of their own in the hash.
    constexpr qint32 modifiers = 0x0001 | 0x0010 | 0x0400;
    QByteArray data;
    const QByteArray name = mutf8::encode(arrayClassName);
    data.append(char(name.size() >> 8)).append(char(name.size() & 0xFF)).append(name);
    for (int shift = 24; shift >= 0; shift -= 8)
        data.append(char((modifiers >> shift) & 0xFF));
    const QByteArray sha = QCryptographicHash::hash(data, QCryptographicHash::Sha1);
    quint64 uid = 0;
    for (int i = 7; i >= 0; --i)
        uid = (uid << 8) | quint8(sha[i]);
    return qint64(uid);
}

} // namespace platform::objstream::protocol
