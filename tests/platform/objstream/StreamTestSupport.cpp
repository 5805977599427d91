/*
 * Reads a whole object stream into a list, writes a list back to bytes, and describes where two
 * streams part, so that a test can compare a stream with its rewritten copy.
 */
#include "StreamTestSupport.h"

#include <algorithm>

namespace support {

using namespace platform::objstream;

Objects readAll(const QByteArray &stream, DescriptorMemo *memo, const ClassRegistry &registry)
{
    ObjectReader reader(stream, registry);
    Objects objects;
    while (!reader.atEnd())
        objects.push_back(reader.readObject<Storable>());
    // Taken after the loop, when the reader has gone through every object.
    if (memo)
        *memo = reader.memo();
    return objects;
}

QByteArray writeAll(const Objects &objects, const DescriptorMemo *memo)
{
    ObjectWriter writer(fvtest::registry(), memo);
    for (const auto &object : objects)
        writer.writeObject(object);
    return writer.bytes();
}

std::string firstDifference(const QByteArray &a, const QByteArray &b)
{
    const qsizetype common = std::min(a.size(), b.size());
    qsizetype at = 0;
    // Stops at the shorter length when one stream begins the other: sizes 3 and 5 give 3, and the
    // shorter side's bytes print as nothing.
    while (at < common && a[at] == b[at])
        ++at;
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + ", first difference at "
        + std::to_string(at) + ": " + a.mid(at, 16).toHex(' ').toStdString() + " / "
        + b.mid(at, 16).toHex(' ').toStdString();
}

} // namespace support
