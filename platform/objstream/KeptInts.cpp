/*
 * Leaves int arrays in their file and reads each one when its elements are first asked for, with a
 * read lease guarding the bytes meanwhile. ArraySource::open takes the lease and keep() hands out
 * runs, which read through the source's own handle. When the lease is being broken, a signal
 * handler wakes a watching thread through a pipe; that thread has the source load its live runs
 * and only then give up the lease. A run's mutex is taken before its source's fileMutex, and
 * runsMutex is released before either. Outside Linux no source is opened.
 */
#include "platform/objstream/KeptInts.h"

#include <QFile>
#include <QFileDevice>
#include <QtEndian>

#include <cerrno>
#include <new>
#include <thread>

#ifdef __linux__
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>
#endif

namespace platform::objstream {

namespace {

constexpr qint64 ElementBytes = 4;

#ifdef __linux__

// The sources whose leases may be breaking are looked at on a thread of
// their own, woken through a pipe by the lease's signal.
int wakeEnd = -1;

// Runs in whatever thread the signal interrupts, so it makes only an async-signal-safe call and
// puts errno back for the code it interrupted.
void onLeaseSignal(int)
{
    const int saved = errno;
    const char wake = 1;
    // A full pipe already holds a wake.
    [[maybe_unused]] const ssize_t written = ::write(wakeEnd, &wake, 1);
    errno = saved;
}

int leaseSignal()
{
    return SIGRTMIN + 6;
}

// A lease is worth taking only where the system waits long enough for the
// arrays to be read before another opener goes on.
bool leasesUsable()
{
    // A setting that cannot be opened or parsed counts as -1, which fails both tests below.
    const auto setting = [](const char *path) {
        QFile file(QString::fromLatin1(path));
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        bool ok = false;
        const int value = file.readAll().trimmed().toInt(&ok);
        return ok ? value : -1;
    };
    return setting("/proc/sys/fs/leases-enable") == 1 && setting("/proc/sys/fs/lease-break-time") >= 5;
}

class LeaseWatch
{
public:
    // Null where no watch can run (or another part of the process has the
    // signal).
    static LeaseWatch *instance()
    {
        // Never destroyed: sources may outlive every static.
        static LeaseWatch *const watch = start();
        return watch;
    }

    void add(const std::shared_ptr<ArraySource> &source)
    {
        const std::lock_guard lock(mutex);
        // Entries of destroyed sources are dropped at each addition, so the list does not grow
        // with every file ever opened.
        std::erase_if(sources, [](const std::weak_ptr<ArraySource> &s) { return s.expired(); });
        sources.push_back(source);
    }

private:
    static LeaseWatch *start()
    {
        if (!leasesUsable())
            return nullptr;
        struct sigaction before = {};
        if (sigaction(leaseSignal(), nullptr, &before) != 0 || before.sa_handler != SIG_DFL)
            return nullptr;
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            return nullptr;
        // Only the write end is non-blocking: the handler must not stall, while the thread has to
        // sleep in its read.
        fcntl(ends[1], F_SETFL, O_NONBLOCK);
        auto *watch = new (std::nothrow) LeaseWatch(ends[0]);
        if (!watch) {
            close(ends[0]);
            close(ends[1]);
            return nullptr;
        }
        // Set before the handler is installed, since the handler writes to it.
        wakeEnd = ends[1];
        struct sigaction action = {};
        action.sa_handler = onLeaseSignal;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        try {
            std::thread([watch] { watch->run(); }).detach();
        } catch (...) {
            return nullptr;
        }
        if (sigaction(leaseSignal(), &action, nullptr) != 0)
            return nullptr;
        return watch;
    }

    explicit LeaseWatch(int wakes)
        : wakes(wakes)
    {
    }

    // The bytes say only that some lease changed, not which, so up to 64 wakes are taken together
    // and every live source is checked.
    void run()
    {
        for (;;) {
            char taken[64];
            const ssize_t got = ::read(wakes, taken, sizeof taken);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return;
            // Strong references are gathered under the lock and used after it, so that add() need
            // not wait while arrays are read from disk.
            std::vector<std::shared_ptr<ArraySource>> live;
            {
                const std::lock_guard lock(mutex);
                for (const auto &source : sources) {
                    if (auto held = source.lock())
                        live.push_back(std::move(held));
                }
            }
            for (const auto &source : live)
                source->checkLease();
        }
    }

    const int wakes;
    std::mutex mutex;
    std::vector<std::weak_ptr<ArraySource>> sources;
};

#endif

} // namespace

KeptInts::Run::Run(std::shared_ptr<ArraySource> source, qint64 fileOffset, qint64 count)
    : source(std::move(source))
    , fileOffset(fileOffset)
    , count(count)
{
}

namespace {

void putBigEndian(const KeptInts::Elements &elements, uchar *to)
{
    for (std::size_t i = 0; i < elements.size(); ++i)
        qToBigEndian(elements[i], to + i * ElementBytes);
}

} // namespace

// Callers that arrive together wait on the mutex and share one result. A failure recorded in
// `problem` lasts: later calls return null without trying again.
std::shared_ptr<const KeptInts::Elements> KeptInts::Run::elements() const
{
    const std::lock_guard lock(mutex);
    if (read || !problem.isEmpty())
        return read;
    try {
        auto elements = std::make_shared<Elements>(std::size_t(count));
        const std::lock_guard fileLock(source->fileMutex);
        // The file's bytes go straight into the vector and are then turned to the host's order in
        // place, without a second buffer.
        if (!readLocked(reinterpret_cast<uchar *>(elements->data())))
            return nullptr;
        for (qint32 &value : *elements)
            value = qFromBigEndian(value);
        read = std::move(elements);
    } catch (const std::bad_alloc &) {
        problem = QStringLiteral("out of memory reading an array from %1").arg(source->name);
    }
    return read;
}

QString KeptInts::Run::failure() const
{
    const std::lock_guard lock(mutex);
    return problem;
}

bool KeptInts::Run::inMemory() const
{
    const std::lock_guard lock(mutex);
    return read != nullptr;
}

bool KeptInts::Run::readLocked(uchar *to) const
{
    // Once the lease is gone the bytes may be another writer's, so a run that letGo() could not
    // load fails here.
    if (source->released) {
        problem = QStringLiteral("%1 may have changed since it was read").arg(source->name);
        return false;
    }
#ifdef __linux__
    const qint64 total = count * ElementBytes;
    for (qint64 have = 0; have < total;) {
        // pread leaves the file position alone, which the duplicated handle shares with the
        // caller's file. It may also give less than asked: for 12 bytes at 120, a first read of 8
        // is followed by one of 4 at 128.
        const ssize_t got = ::pread(
            source->handle, to + have, std::size_t(total - have), off_t(source->base + fileOffset + have));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            problem = got < 0 ? QStringLiteral("cannot read %1: %2").arg(source->name, qt_error_string(errno))
                              : QStringLiteral("%1 ends before an array it held").arg(source->name);
            return false;
        }
        have += got;
    }
    return true;
#else
    (void)to;
    problem = QStringLiteral("cannot read %1").arg(source->name);
    return false;
#endif
}

bool KeptInts::Run::bigEndianInto(uchar *to) const
{
    // Elements still in the file are copied as raw bytes and not kept, so `read` stays null.
    // Elements in memory are converted after unlocking, the local shared pointer holding them.
    std::unique_lock lock(mutex);
    if (!read) {
        const std::lock_guard fileLock(source->fileMutex);
        return readLocked(to);
    }
    const std::shared_ptr<const Elements> elements = read;
    lock.unlock();
    putBigEndian(*elements, to);
    return true;
}

bool KeptInts::bigEndianInto(uchar *to) const
{
    if (run)
        return run->bigEndianInto(to);
    if (held)
        putBigEndian(*held, to);
    return true;
}

std::shared_ptr<ArraySource> ArraySource::open(QFileDevice &file)
{
#ifdef __linux__
    LeaseWatch *watch = LeaseWatch::instance();
    if (!watch || file.handle() < 0)
        return nullptr;
    // A duplicate of its own lets the source outlive the caller's QFileDevice.
    const int handle = fcntl(file.handle(), F_DUPFD_CLOEXEC, 0);
    if (handle < 0)
        return nullptr;
    std::shared_ptr<ArraySource> source;
    try {
        source = std::make_shared<ArraySource>(Private {}, handle, file.pos(), file.fileName());
        // Watched before the lease is taken, so that no break goes unseen.
        watch->add(source);
    } catch (const std::bad_alloc &) {
        // Once built, the source closes the handle in its destructor; closing it here too would be
        // a second close.
        if (!source)
            close(handle);
        return nullptr;
    }
    // The signal is chosen before the lease is taken, because a break would otherwise raise SIGIO,
    // whose default action ends the process.
    if (fcntl(handle, F_SETSIG, leaseSignal()) != 0 || fcntl(handle, F_SETLEASE, F_RDLCK) != 0)
        return nullptr;
    return source;
#else
    (void)file;
    return nullptr;
#endif
}

ArraySource::ArraySource(Private, int handle, qint64 base, QString name)
    : handle(handle)
    , base(base)
    , name(std::move(name))
{
}

ArraySource::~ArraySource()
{
#ifdef __linux__
    close(handle);
#endif
}

// The run holds its source strongly and the source holds the run weakly, so there is no cycle, and
// the handle stays open as long as a run needs it.
std::shared_ptr<const KeptInts::Run> ArraySource::keep(qint64 streamOffset, qint64 count)
{
    const std::lock_guard lock(runsMutex);
    if (!keeping)
        return nullptr;
    auto run = std::make_shared<const KeptInts::Run>(shared_from_this(), streamOffset, count);
    runs.push_back(run);
    return run;
}

void ArraySource::letGo()
{
    std::vector<std::shared_ptr<const KeptInts::Run>> live;
    {
        const std::lock_guard lock(runsMutex);
        if (!keeping)
            return;
        // Cleared under the lock that guards the list, so a run is either in the list taken here
        // or refused by keep().
        keeping = false;
        for (const auto &run : runs) {
            if (auto held = run.lock())
                live.push_back(std::move(held));
        }
        runs.clear();
    }
    for (const auto &run : live)
        run->elements();
    // Waits for a read in progress to finish; unlocking the lease is what lets the other opener go
    // on, so it comes last.
    const std::lock_guard lock(fileMutex);
    released = true;
#ifdef __linux__
    fcntl(handle, F_SETLEASE, F_UNLCK);
#endif
}

void ArraySource::checkLease()
{
#ifdef __linux__
    // While a break is pending, F_GETLEASE reports the type the lease must change to, hence no
    // longer F_RDLCK. A source that has already let go also comes here, and letGo() then returns
    // at once.
    if (fcntl(handle, F_GETLEASE) != F_RDLCK)
        letGo();
#endif
}

} // namespace platform::objstream
