/*
 * Turns what the system reports of a file into a stamp of device, inode, size and two times. The
 * lookups by path, name and handle differ only in the stat call; they share one conversion and
 * give nullopt when the call fails.
 */
#include "platform/FileStamp.h"

#include <QFile>

#include <algorithm>
#include <thread>

#include <sys/stat.h>
#include <time.h>

namespace platform {

namespace {

qint64 nanoseconds(const struct timespec &t)
{
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

} // namespace

FileStamp FileStamp::of(const struct stat &info)
{
    FileStamp stamp;
    stamp.device = quint64(info.st_dev);
    stamp.inode = quint64(info.st_ino);
    stamp.size = qint64(info.st_size);
    stamp.modifiedNs = nanoseconds(info.st_mtim);
    // The change time moves even when a program sets the modification time back after a rewrite.
    stamp.changedNs = nanoseconds(info.st_ctim);
    return stamp;
}

std::optional<FileStamp> FileStamp::of(const QString &path)
{
    struct stat info = {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return of(info);
}

std::optional<FileStamp> FileStamp::ofName(const QString &path)
{
    struct stat info = {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return of(info);
}

std::optional<FileStamp> FileStamp::ofHandle(int handle)
{
    struct stat info = {};
    if (handle < 0 || ::fstat(handle, &info) != 0)
        return std::nullopt;
    return of(info);
}

// Sleeps at most three ticks, so it may return with the tick not yet past.
void FileStamp::waitPastItsTick() const
{
    // Files are stamped from the coarse clock (a few milliseconds a tick).
    struct timespec tick = {};
    if (clock_getres(CLOCK_REALTIME_COARSE, &tick) != 0)
        tick = { 0, 10000000 };
    const qint64 tickNs = std::max<qint64>(nanoseconds(tick), 1000000);
    const qint64 last = std::max(modifiedNs, changedNs);
    // A time ahead of the clock (another machine's) is no tick of ours.
    for (int tries = 0; tries < 3; ++tries) {
        struct timespec now = {};
        clock_gettime(CLOCK_REALTIME_COARSE, &now);
        // With a 4 ms tick and a last time of 100 ms, 104 still waits and 108 returns; at 95 the
        // stamp is ahead of the clock, so it returns at once.
        if (nanoseconds(now) > last + tickNs || last > nanoseconds(now) + tickNs)
            return;
        std::this_thread::sleep_for(std::chrono::nanoseconds(tickNs));
    }
}

} // namespace platform
