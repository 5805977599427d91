#pragma once

#include "platform/HandOverThread.h"

#include <QString>

namespace platform {

// A file held open by a handle of the system's own, read-only. A file that
// another one replaces (a save's rename) keeps its blocks while held: on a
// file system that frees a file's blocks when its last name and handle go,
// and discards them on the disk at once, that takes some tens of
// milliseconds for a large file, which close() then takes instead.
class HeldFile
{
public:
    // Holds nothing when there is no plain file at `path` to open; opening
    // never blocks.
    explicit HeldFile(const QString &path);
    ~HeldFile();
    HeldFile(HeldFile &&other) noexcept;
    HeldFile &operator=(HeldFile &&other) = delete;
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;

    bool isHeld() const { return handle >= 0; }
    void close() noexcept;

private:
    int handle = -1;
};

// Closes held files on a thread of its own, one at a time, so that whoever
// lets a replaced file go does not wait for its blocks to be freed. The end
// of the process waits for the file in hand.
class FileCloser
{
public:
    // The process's closer, its thread started at the first call. Throws
    // std::bad_alloc; where no thread can be started, files are closed at
    // once.
    static FileCloser &instance();

    // Takes the file and closes it aside; allocates nothing (it waits while
    // the file before is in hand).
    void close(HeldFile file) noexcept;

private:
    FileCloser();

    HandOverThread<HeldFile> thread;
};

} // namespace platform
