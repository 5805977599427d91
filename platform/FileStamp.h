#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

struct stat;

namespace platform {

// Which file a name stood for, and as what: its identity (device and inode),
// size and modification time, as the system gave them at one moment. Two
// stamps of one path differ when the file was replaced, written or
// truncated in between.
struct FileStamp
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    // Not compared: a rename changes it, and a rename leaves the file as it
    // was. Used only to tell whether the file changed within the clock's
    // last tick.
    qint64 changedNs = 0;

    // The file at `path` (links followed); none when nothing is there.
    static std::optional<FileStamp> of(const QString &path);
    // The name `path` itself: a link's own stamp where a link stands there.
    static std::optional<FileStamp> ofName(const QString &path);
    // The file open as `handle`; none when the system cannot say.
    static std::optional<FileStamp> ofHandle(int handle);
    // The file as stat(2) described it.
    static FileStamp of(const struct stat &info);

    // Waits, where the file changed within the last tick of the clock the
    // system stamps files with, until that tick is over: a change after it
    // then gets a time of its own, however coarse the clock.
    void waitPastItsTick() const;

    friend bool operator==(const FileStamp &a, const FileStamp &b)
    {
        return a.device == b.device && a.inode == b.inode && a.size == b.size && a.modifiedNs == b.modifiedNs;
    }
};

} // namespace platform
