#include "platform/objstream/StreamInput.h"
#include "StreamTestSupport.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

using platform::objstream::StreamInput;
using support::ReadPiece;
using support::Unlimited;

namespace {

// The length of the stream the tests read.
constexpr qint64 PatternBytes = 10 * ReadPiece + 123;

// Bytes that differ from their neighbours at any distance, so a request
// answered from the wrong place shows.
uchar patternAt(qint64 offset)
{
    return uchar((quint32(offset) * 2654435761u) >> 24);
}

QByteArray pattern(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 i = 0; i < size; ++i)
        bytes[i] = char(patternAt(i));
    return bytes;
}

bool holdsPattern(const uchar *bytes, qint64 from, qint64 count)
{
    for (qint64 i = 0; i < count; ++i) {
        if (bytes[i] != patternAt(from + i))
            return false;
    }
    return true;
}

enum class Fault { None, GivesOut, ReadFails };

// A buffer that hands out at most `readPiece` bytes a read and, from
// `faultAt` on, gives out or fails while its size still counts the rest.
class PatternDevice : public QBuffer
{
public:
    PatternDevice(qint64 readPiece, Fault fault, qint64 faultAt)
        : data(pattern(PatternBytes))
        , readPiece(readPiece)
        , fault(fault)
        , faultAt(faultAt)
    {
        if (fault == Fault::GivesOut)
            data.truncate(faultAt);
        setBuffer(&data);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    qint64 size() const override { return PatternBytes; }

protected:
    qint64 readData(char *into, qint64 maxSize) override
    {
        if (fault == Fault::ReadFails && pos() + std::min(maxSize, readPiece) > faultAt) {
            const qint64 before = faultAt - pos();
            return before > 0 ? QBuffer::readData(into, before) : -1;
        }
        return QBuffer::readData(into, std::min(maxSize, readPiece));
    }

private:
    QByteArray data;
    qint64 readPiece;
    Fault fault;
    qint64 faultAt;
};

struct Request
{
    qint64 from;
    qint64 count;
};

// A walk through the stream that takes every way the window moves: small
// requests across a piece's end, a request starting in the piece after the
// window, one keeping more of the window than a piece's headroom, one
// longer than a piece, a skip past everything read, and many small
// requests up to the very end.
std::vector<Request> walk()
{
    std::vector<Request> requests = {
        { 0, 4 },
        { 4, 100 },
        { ReadPiece - 10, 20 },
        { 2 * ReadPiece + 50, 10 },
        { 3 * ReadPiece - 100000, 150000 },
        { 4 * ReadPiece + 5, 5 * ReadPiece / 2 },
        { 9 * ReadPiece, 10 },
    };
    for (qint64 from = 9 * ReadPiece + 10; from < PatternBytes; from += 4099)
        requests.push_back({ from, std::min<qint64>(4099, PatternBytes - from) });
    return requests;
}

} // namespace

TEST(StreamInput, GivesTheStreamsBytesForEveryRequest)
{
    enum class Source { Memory, Device, DeviceStoppedAhead };
    struct Case
    {
        const char *name;
        Source source;
        qint64 readPiece;
    };
    const Case cases[] = {
        { "in memory", Source::Memory, Unlimited },
        { "a device read a piece at a time", Source::Device, Unlimited },
        { "a device handing out 4093 bytes a read", Source::Device, 4093 },
        { "a device no longer read ahead after the header", Source::DeviceStoppedAhead, Unlimited },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PatternDevice device(c.readPiece, Fault::None, 0);
        StreamInput input = c.source == Source::Memory ? StreamInput(pattern(PatternBytes))
                                                       : StreamInput(device, PatternBytes);
        EXPECT_EQ(input.size(), PatternBytes);
        bool first = true;
        for (const Request &r : walk()) {
            SCOPED_TRACE(testing::Message() << "from " << r.from << ", " << r.count << " bytes");
            const uchar *bytes = input.at(r.from, r.count);
            ASSERT_NE(bytes, nullptr);
            ASSERT_TRUE(holdsPattern(bytes, r.from, r.count));
            EXPECT_EQ(input.near(r.from, r.count), bytes) << "the window holds what was asked for";
            if (std::exchange(first, false) && c.source == Source::DeviceStoppedAhead)
                input.stopReadingAhead();
        }
        EXPECT_EQ(input.deliveredEnd(), PatternBytes);
    }
}

TEST(StreamInput, ADeviceThatGivesOutEndsTheBytesWhereItStopped)
{
    struct Case
    {
        const char *name;
        Fault fault;
        qint64 at;
        qint64 readPiece;
    };
    const Case cases[] = {
        { "within the header", Fault::GivesOut, 2, Unlimited },
        { "a byte before a piece ends", Fault::GivesOut, ReadPiece - 1, Unlimited },
        { "where a piece ends", Fault::GivesOut, ReadPiece, 4093 },
        { "in the piece read ahead", Fault::GivesOut, 2 * ReadPiece + 55, Unlimited },
        { "within a request longer than a piece", Fault::GivesOut, 5 * ReadPiece, Unlimited },
        { "within a stretch skipped", Fault::GivesOut, 8 * ReadPiece, Unlimited },
        { "a byte before the end", Fault::GivesOut, PatternBytes - 1, 4093 },
        { "a read failing within the first piece", Fault::ReadFails, 1000, Unlimited },
        { "a read failing in the piece read ahead", Fault::ReadFails, 3 * ReadPiece + 7, 4093 },
        { "a read failing within a request longer than a piece", Fault::ReadFails, 6 * ReadPiece, Unlimited },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PatternDevice device(c.readPiece, c.fault, c.at);
        StreamInput input(device, PatternBytes);
        qint64 reached = 0; // the end of the last request answered
        bool failed = false;
        for (const Request &r : walk()) {
            SCOPED_TRACE(testing::Message() << "from " << r.from << ", " << r.count << " bytes");
            const uchar *bytes = input.at(r.from, r.count);
            if (r.from + r.count <= c.at) {
                ASSERT_NE(bytes, nullptr) << "the bytes before the fault come";
                ASSERT_TRUE(holdsPattern(bytes, r.from, r.count));
                reached = r.from + r.count;
                continue;
            }
            EXPECT_EQ(bytes, nullptr) << "the first request past the fault fails";
            failed = true;
            break;
        }
        EXPECT_TRUE(failed);
        EXPECT_GE(input.deliveredEnd(), reached);
        EXPECT_LE(input.deliveredEnd(), c.at);
    }
}
