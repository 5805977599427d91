// Feeds arbitrary bytes to the reader. Whatever it accepts must write back,
// read again and write again to the same bytes; anything else it must refuse
// with a StreamError. A crash, a sanitizer report or an abort is a finding.

#include "TestRecords.h"

#include "platform/objstream/ObjectReader.h"
#include "platform/objstream/ObjectWriter.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace platform::objstream;

namespace {

using Objects = std::vector<std::shared_ptr<Storable>>;

Objects readAll(const QByteArray &stream, DescriptorMemo &memo)
{
    ObjectReader reader(stream, fvtest::registry());
    Objects objects;
    while (!reader.atEnd())
        objects.push_back(reader.readObject<Storable>());
    memo = reader.memo();
    return objects;
}

QByteArray writeAll(const Objects &objects, const DescriptorMemo &memo)
{
    ObjectWriter writer(fvtest::registry(), &memo);
    for (const auto &object : objects)
        writer.writeObject(object);
    return writer.bytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray stream = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    DescriptorMemo memo;
    Objects objects;
    try {
        objects = readAll(stream, memo);
    } catch (const StreamError &) {
        return 0;
    }
    try {
        const QByteArray written = writeAll(objects, memo);
        DescriptorMemo again;
        const QByteArray rewritten = writeAll(readAll(written, again), again);
        if (rewritten != written) {
            std::fprintf(stderr, "our own stream did not write back to the same bytes\n");
            std::abort();
        }
    } catch (const StreamError &e) {
        std::fprintf(stderr, "a stream we read could not be written and read again: %s\n", e.what());
        std::abort();
    }
    return 0;
}
