#include "platform/HeldFile.h"

#include <QFile>

#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

HeldFile::HeldFile(const QString &path)
    : handle(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
{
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
    if (handle >= 0)
        ::close(std::exchange(handle, -1));
}

FileCloser &FileCloser::instance()
{
    static FileCloser closer;
    static std::once_flag started;
    std::call_once(started, [] {
        try {
            closer.worker = std::thread(&FileCloser::run, &closer);
        } catch (const std::system_error &) {
            // No thread to be had: files are closed at once.
        }
    });
    return closer;
}

void FileCloser::close(HeldFile file) noexcept
{
    if (!file.isHeld())
        return;
    if (!worker.joinable()) {
        file.close();
        return;
    }
    {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return inHand < 0; });
        inHand = std::exchange(file.handle, -1);
    }
    changed.notify_all();
}

FileCloser::~FileCloser()
{
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    if (worker.joinable())
        worker.join(); // after the file in hand
}

void FileCloser::run() noexcept
{
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return stopping || inHand >= 0; });
        if (inHand < 0)
            return;
        const int handle = inHand;
        lock.unlock();
        ::close(handle);
        lock.lock();
        inHand = -1;
        changed.notify_all();
    }
}

} // namespace platform
