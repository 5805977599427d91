#include "patcher/InstallTransaction.h"

#include "patcher/InstallPath.h"
#include "patcher/PatcherStreams.h"
#include "patcher/Version.h"

#include <QDebug>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace patcher {

namespace {

bool fail(QString *why, const QString &reason)
{
    if (why)
        *why = reason;
    return false;
}

QString systemError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// The file's status without following a link; false when nothing is there.
bool statusOf(const QString &path, struct stat &status)
{
    return ::lstat(native(path).constData(), &status) == 0;
}

// A name beside `target` that nothing uses yet: ".<name>.<tag>-<random>".
QString besideName(const QString &target, const char *tag)
{
    const qsizetype slash = target.lastIndexOf(QLatin1Char('/'));
    const QString folder = target.left(slash + 1);
    const QString name = target.mid(slash + 1);
    for (;;) {
        const QString candidate = folder + QLatin1Char('.') + name + QLatin1Char('.') + QLatin1String(tag)
            + QLatin1Char('-') + QString::number(QRandomGenerator::global()->generate64(), 36);
        struct stat status;
        if (!statusOf(candidate, status))
            return candidate;
    }
}

bool writeAll(int fd, const char *bytes, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, std::size_t(std::min<qint64>(size, qint64(1) << 30)));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes += written;
        size -= written;
    }
    return true;
}

// Whether the plain file at `path` holds exactly `size` bytes `bytes`.
bool holdsExactly(const QString &path, const char *bytes, qint64 size, QString *why)
{
    const int fd = ::open(native(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return fail(why, QStringLiteral("cannot open %1: %2").arg(path, systemError()));
    char buffer[65536];
    qint64 at = 0;
    bool same = true;
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            const QString error = systemError();
            ::close(fd);
            return fail(why, QStringLiteral("cannot read %1: %2").arg(path, error));
        }
        if (got == 0)
            break;
        if (at + got > size || std::memcmp(buffer, bytes + at, std::size_t(got)) != 0)
            same = false;
        at += got;
        if (!same)
            break;
    }
    ::close(fd);
    if (!same || at != size)
        return fail(why, QStringLiteral("%1 does not hold the %2 bytes written").arg(path).arg(size));
    return true;
}

bool saveWhole(const QString &path, const QByteArray &bytes, QString *why)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(why, QStringLiteral("cannot create %1: %2").arg(path, file.errorString()));
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return fail(why, QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
    }
    if (!file.commit())
        return fail(why, QStringLiteral("cannot complete %1: %2").arg(path, file.errorString()));
    return true;
}

} // namespace

InstallTransaction::InstallTransaction(const QString &root)
    : root(root)
{
}

InstallTransaction::~InstallTransaction()
{
    if (!finished)
        rollback();
}

bool InstallTransaction::createDirectory(const QString &relative, QString *why)
{
    const std::optional<QString> path = InstallPath::onDisk(root, relative, why);
    if (!path)
        return false;
    struct stat status;
    if (statusOf(*path, status)) {
        if (S_ISDIR(status.st_mode))
            return true;
        return fail(why, QStringLiteral("%1 is there but is no folder").arg(*path));
    }
    if (::mkdir(native(*path).constData(), 0777) != 0)
        return fail(why, QStringLiteral("cannot create the folder %1: %2").arg(*path, systemError()));
    steps.push_back({ Step::CreatedFolder, *path, QString() });
    return true;
}

bool InstallTransaction::writeFile(const QString &relative, const char *bytes, qint64 size, QString *why)
{
    const std::optional<QString> path = InstallPath::onDisk(root, relative, why);
    if (!path)
        return false;
    struct stat status;
    const bool replacing = statusOf(*path, status);
    if (replacing && !S_ISREG(status.st_mode))
        return fail(why, QStringLiteral("%1 is there but is no plain file").arg(*path));

    const QString temporary = besideName(*path, "fv-new");
    const int fd
        = ::open(native(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0)
        return fail(why, QStringLiteral("cannot create a file beside %1: %2").arg(*path, systemError()));
    steps.push_back({ Step::Temporary, temporary, QString() });
    bool written = writeAll(fd, bytes, size) && ::fsync(fd) == 0
        && (!replacing || ::fchmod(fd, status.st_mode & 07777) == 0);
    QString error = written ? QString() : systemError();
    if (::close(fd) != 0 && written) {
        written = false;
        error = systemError();
    }
    if (!written)
        return fail(why, QStringLiteral("cannot write %1: %2").arg(temporary, error));
    if (!holdsExactly(temporary, bytes, size, why))
        return false;

    if (replacing) {
        const QString aside = besideName(*path, "fv-old");
        if (::rename(native(*path).constData(), native(aside).constData()) != 0)
            return fail(why, QStringLiteral("cannot move %1 aside: %2").arg(*path, systemError()));
        steps.push_back({ Step::ReplacedFile, *path, aside });
    }
    if (::rename(native(temporary).constData(), native(*path).constData()) != 0)
        return fail(why, QStringLiteral("cannot move %1 into place: %2").arg(*path, systemError()));
    // The temporary is the target now.
    for (Step &step : steps) {
        if (step.kind == Step::Temporary && step.target == temporary)
            step.target.clear();
    }
    if (!replacing)
        steps.push_back({ Step::NewFile, *path, QString() });
    return true;
}

bool InstallTransaction::checkDirectory(const QString &relative, QString *why) const
{
    const std::optional<QString> path = InstallPath::onDisk(root, relative, why);
    if (!path)
        return false;
    struct stat status;
    if (!statusOf(*path, status) || !S_ISDIR(status.st_mode))
        return fail(why, QStringLiteral("%1 is no folder").arg(*path));
    return true;
}

bool InstallTransaction::checkFile(
    const QString &relative, const char *bytes, qint64 size, QString *why) const
{
    const std::optional<QString> path = InstallPath::onDisk(root, relative, why);
    if (!path)
        return false;
    struct stat status;
    if (!statusOf(*path, status) || !S_ISREG(status.st_mode))
        return fail(why, QStringLiteral("%1 is no plain file").arg(*path));
    return holdsExactly(*path, bytes, size, why);
}

bool InstallTransaction::commit(const Version &installed, QString *why)
{
    const QString config = root + QStringLiteral("/Config/");
    if (!saveWhole(config + QStringLiteral("version.vs"), PatcherStreams::writeVersion(installed), why)) {
        rollback();
        return false;
    }
    finished = true;
    QString vrsError;
    if (!saveWhole(config + QStringLiteral("version.vrs"), installed.toDotString().toLocal8Bit(), &vrsError))
        qWarning().noquote() << vrsError;
    for (const Step &step : steps) {
        if (step.kind == Step::ReplacedFile && ::unlink(native(step.aside).constData()) != 0)
            qWarning().noquote() << "Cannot delete" << step.aside << systemError();
    }
    steps.clear();
    return true;
}

void InstallTransaction::rollback()
{
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        bool undone = true;
        switch (step->kind) {
        case Step::Temporary:
        case Step::NewFile:
            undone = step->target.isEmpty() || ::unlink(native(step->target).constData()) == 0;
            break;
        case Step::ReplacedFile:
            undone = ::rename(native(step->aside).constData(), native(step->target).constData()) == 0;
            break;
        case Step::CreatedFolder:
            undone = ::rmdir(native(step->target).constData()) == 0;
            break;
        }
        if (!undone)
            qWarning().noquote() << "Cannot undo the installation of" << step->target << systemError();
    }
    steps.clear();
    finished = true;
}

} // namespace patcher
