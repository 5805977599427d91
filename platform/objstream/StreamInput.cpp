#include "platform/objstream/StreamInput.h"

#include "platform/HandOverThread.h"
#include "platform/objstream/HugePageAllocator.h"

#include <QIODevice>

#include <algorithm>
#include <cstring>
#include <new>
#include <optional>
#include <utility>

namespace platform::objstream {

namespace {

constexpr qint64 PieceBytes = 256 << 10;
// Room before a piece read ahead for the end of the window that the next
// request still needs (a text or record running over the piece's end), so
// that it joins the piece without moving the piece.
constexpr qint64 HeadroomBytes = 64 << 10;

} // namespace

// The device's side of the input. With a thread of its own, the piece after
// the window is read there into one of two spare buffers while the reader
// works through the window in the other; the reader waits for the thread
// only for bytes it needs now. Bytes a request needs past a piece read
// ahead (a long text, a large array) are gathered in a buffer of their own,
// which grows to the largest such request.
class StreamInput::DeviceInput
{
public:
    DeviceInput(QIODevice &device, qint64 total)
        : device(device)
        , total(total)
    {
        if (total <= PieceBytes)
            return;
        try {
            thread.emplace([this](const Read &read) { perform(read); });
            if (!thread->isRunning()) {
                thread.reset();
                return;
            }
        } catch (const std::bad_alloc &) {
            thread.reset();
            return;
        }
        for (auto &spare : spares) {
            spare = std::make_unique_for_overwrite<uchar[]>(std::size_t(HeadroomBytes + PieceBytes));
            populate(spare.get(), std::size_t(HeadroomBytes + PieceBytes));
        }
    }

    const Window &window() const { return current; }
    qint64 deliveredEnd() const { return delivered; }

    // Moves the window to start at `from` with at least `count` bytes;
    // false when the device gives out before.
    bool fill(qint64 from, qint64 count)
    {
        if (from < current.start)
            return false;
        collect();
        qint64 end = current.end; // what the device has delivered so far
        if (ahead >= 0) {
            end = aheadStart + got;
            if (got < aheadLength)
                ended = true;
            // Mostly the request starts near the window's end and fits in
            // the piece read ahead: the piece becomes the window, with the
            // window's last bytes copied in front of it.
            const qint64 keep = aheadStart - from;
            if (count <= end - from && keep <= HeadroomBytes) {
                uchar *piece = spares[std::size_t(ahead)].get() + HeadroomBytes;
                if (keep > 0)
                    std::memcpy(piece - keep, current.bytes + (from - current.start), std::size_t(keep));
                current = { piece - keep, from, end };
                windowSpare = std::exchange(ahead, -1);
                delivered = end;
                readAhead();
                return true;
            }
        }
        const bool whole = gather(from, count, end);
        readAhead();
        return whole;
    }

    void stopReadingAhead() noexcept
    {
        collect();
        thread.reset();
    }

private:
    // Skips `skip` bytes, then reads up to `length` into `into`.
    struct Read
    {
        qint64 skip;
        uchar *into;
        qint64 length;
    };

    void perform(const Read &read) noexcept
    {
        skipped = 0;
        got = 0;
        try {
            if (read.skip > 0) {
                skipped = std::max<qint64>(device.skip(read.skip), 0);
                if (skipped < read.skip)
                    return;
            }
            while (got < read.length) {
                const qint64 n = device.read(reinterpret_cast<char *>(read.into) + got, read.length - got);
                if (n <= 0)
                    break;
                got += n;
            }
        } catch (...) {
            // A device that throws has given out.
        }
    }

    // On the thread where there is one, else at once; collect() waits for it.
    void submit(const Read &read)
    {
        if (thread)
            thread->handOver(read);
        else
            perform(read);
    }
    void collect() noexcept
    {
        if (thread)
            thread->waitIdle();
    }

    // Reads the piece after the window into the spare the window is not in.
    void readAhead()
    {
        if (!thread || ended || current.end >= total)
            return;
        ahead = windowSpare == 0 ? 1 : 0;
        aheadStart = current.end;
        aheadLength = std::min(PieceBytes, total - aheadStart);
        submit({ 0, spares[std::size_t(ahead)].get() + HeadroomBytes, aheadLength });
    }

    // The window from `from` on, of a piece, `count` bytes or what the
    // window and the piece read ahead hold up to `end`, whichever is more:
    // those bytes copied, the rest read now.
    bool gather(qint64 from, qint64 count, qint64 end)
    {
        if (from > end && ended) {
            delivered = end;
            return false;
        }
        const qint64 have = std::max<qint64>(end - from, 0);
        const qint64 length = std::min(std::max({ count, PieceBytes, have }), total - from);
        uchar *into = nullptr;
        int intoSpare = -1;
        if (have == 0 && spares[0] && length <= PieceBytes) {
            intoSpare = windowSpare == 0 ? 1 : 0;
            into = spares[std::size_t(intoSpare)].get() + HeadroomBytes;
        } else {
            const qint64 fromWindow = std::max<qint64>(std::min(current.end, end) - from, 0);
            if (large.size() < length) {
                QByteArray larger(length, Qt::Uninitialized);
                if (fromWindow > 0)
                    std::memcpy(
                        larger.data(), current.bytes + (from - current.start), std::size_t(fromWindow));
                large = std::move(larger);
            } else if (fromWindow > 0) {
                // The window may be in this buffer already.
                std::memmove(large.data(), current.bytes + (from - current.start), std::size_t(fromWindow));
            }
            if (ahead >= 0 && end > aheadStart) {
                const qint64 skipAhead = std::max<qint64>(from - aheadStart, 0);
                std::memcpy(large.data() + fromWindow,
                    spares[std::size_t(ahead)].get() + HeadroomBytes + skipAhead,
                    std::size_t(end - aheadStart - skipAhead));
            }
            into = reinterpret_cast<uchar *>(large.data());
        }
        ahead = -1;
        windowSpare = intoSpare;
        qint64 filled = have;
        if (filled < length && !ended) {
            const qint64 skip = std::max<qint64>(from - end, 0);
            submit({ skip, into + filled, length - filled });
            collect();
            if (skipped < skip) {
                ended = true;
                current = { into, from, from };
                delivered = end + skipped;
                return false;
            }
            if (got < length - filled)
                ended = true;
            filled += got;
        }
        current = { into, from, from + filled };
        delivered = current.end;
        return filled >= count;
    }

    QIODevice &device;
    const qint64 total;
    Window current;
    qint64 delivered = 0;
    bool ended = false; // the device gave out
    std::unique_ptr<uchar[]> spares[2]; // each a piece after room for the window's end
    QByteArray large;
    int windowSpare = -1; // the spare holding the window, or -1
    // The piece read ahead: the spare it goes to (-1 for none), where it
    // starts in the stream (the window's end then) and its length.
    int ahead = -1;
    qint64 aheadStart = 0;
    qint64 aheadLength = 0;
    // What the last read did: written by the thread, read once it is idle.
    qint64 skipped = 0;
    qint64 got = 0;
    std::optional<platform::HandOverThread<Read>> thread; // last: goes first, after the read in hand
};

StreamInput::StreamInput(const QByteArray &stream)
    : held(stream)
    , total(stream.size())
    , window { reinterpret_cast<const uchar *>(held.constData()), 0, total }
{
}

StreamInput::StreamInput(QIODevice &device, qint64 size)
    : device(std::make_unique<DeviceInput>(device, size))
    , total(size)
{
}

StreamInput::StreamInput(StreamInput &&) noexcept = default;
StreamInput &StreamInput::operator=(StreamInput &&) noexcept = default;
StreamInput::~StreamInput() = default;

qint64 StreamInput::deliveredEnd() const
{
    return device ? device->deliveredEnd() : total;
}

void StreamInput::stopReadingAhead() noexcept
{
    if (device)
        device->stopReadingAhead();
}

const uchar *StreamInput::fill(qint64 from, qint64 count)
{
    if (!device)
        return nullptr;
    const bool whole = device->fill(from, count);
    window = device->window();
    return whole ? window.bytes : nullptr;
}

} // namespace platform::objstream
