/*
 * Opens a plain file read-only and owns its handle, -1 standing for none, while FileCloser moves
 * such files to a worker thread that closes them, or closes them on the caller's thread when no
 * worker runs.
 */
#include "platform/HeldFile.h"

#include <QFile>

#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

HeldFile::HeldFile(const QString &path)
    // Never waits: a pipe or device at the path would hold the open until
    // someone answered it.
    : handle(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC))
{
    struct stat info = {};
    // fstat asks about the handle, not the path, so what is judged is the very file opened.
    if (handle >= 0 && (::fstat(handle, &info) != 0 || !S_ISREG(info.st_mode)))
        close();
}

HeldFile::~HeldFile()
{
    close();
}

HeldFile::HeldFile(HeldFile &&other) noexcept
    : handle(std::exchange(other.handle, -1))
{
}

void HeldFile::close() noexcept
{
    // The handle is -1 before the system call, so a second close, such as the destructor's, does
    // nothing.
    if (handle >= 0)
        ::close(std::exchange(handle, -1));
}

FileCloser::FileCloser()
    : thread([](HeldFile &file) { file.close(); })
{
}

FileCloser &FileCloser::instance()
{
    static FileCloser closer;
    return closer;
}

void FileCloser::close(HeldFile file) noexcept
{
    if (!file.isHeld())
        return;
    if (!thread.isRunning()) {
        file.close();
        return;
    }
    thread.handOver(std::move(file));
}

} // namespace platform
