#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <memory>

class QIODevice;

namespace platform::objstream {

// The bytes of the stream as the reader moves through them: the whole
// stream when it is in memory, or a window onto a device read in pieces,
// so that a large file is never held whole. A device larger than a piece is
// read on a thread of its own, a piece ahead of the reader, so that moving
// the window mostly takes a piece already read; the device is that
// thread's until the input goes or stops reading ahead. The reader only
// moves forward: `from` never comes before an earlier `from`.
class StreamInput
{
public:
    explicit StreamInput(const QByteArray &stream);
    // The next `size` bytes of the device.
    StreamInput(QIODevice &device, qint64 size);
    StreamInput(StreamInput &&) noexcept;
    StreamInput &operator=(StreamInput &&) noexcept;
    // Waits for the piece being read ahead, if any.
    ~StreamInput();

    qint64 size() const { return total; }
    // How far the stream came from the device; all of it when in memory.
    qint64 deliveredEnd() const;

    // The stream from `from` on, at least `count` bytes of it, which the
    // caller has checked the stream holds; null when the device gives out
    // before (the file shrank while being read, or a read failed).
    const uchar *at(qint64 from, qint64 count)
    {
        if (const uchar *bytes = near(from, count))
            return bytes;
        return fill(from, count);
    }

    // The same when the bytes are in the window already; null otherwise.
    const uchar *near(qint64 from, qint64 count) const
    {
        return from >= window.start && count <= window.end - from ? window.bytes + (from - window.start)
                                                                  : nullptr;
    }

    // Waits for the piece being read ahead and reads no more ahead: from
    // then on the device is read only within at(), on the caller's thread.
    void stopReadingAhead() noexcept;

    struct Window
    {
        const uchar *bytes = nullptr;
        qint64 start = 0;
        qint64 end = 0;
    };

private:
    class DeviceInput;

    const uchar *fill(qint64 from, qint64 count);

    QByteArray held; // the stream in memory
    std::unique_ptr<DeviceInput> device;
    qint64 total = 0;
    Window window;
};

} // namespace platform::objstream
