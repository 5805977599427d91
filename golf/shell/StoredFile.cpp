#include "golf/shell/StoredFile.h"

#include "platform/HeldFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace golf {

namespace {

void report(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

std::optional<QByteArray> StoredFile::read(const QString &path, qint64 maxBytes, QString *error)
{
    QFile file(path);
    if (!openForReading(file, maxBytes, error))
        return std::nullopt;
    // One buffer of the file's size; a file that grew meanwhile shows as one
    // byte more than that.
    QByteArray bytes(file.size() + 1, Qt::Uninitialized);
    qint64 have = 0;
    while (have < bytes.size()) {
        const qint64 got = file.read(bytes.data() + have, bytes.size() - have);
        if (got < 0) {
            report(error, QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
            return std::nullopt;
        }
        if (got == 0)
            break;
        have += got;
    }
    if (have > maxBytes || have > file.size()) {
        report(error, QStringLiteral("%1 changed while it was read").arg(path));
        return std::nullopt;
    }
    bytes.truncate(have);
    return bytes;
}

bool StoredFile::openForReading(QFile &file, qint64 maxBytes, QString *error)
{
    const QString path = file.fileName();
    if (!QFileInfo(path).isFile()) {
        report(error, QStringLiteral("%1 is not a file").arg(path));
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        report(error, QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
        return false;
    }
    if (file.size() > maxBytes) {
        report(error, QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxBytes));
        return false;
    }
    return true;
}

bool StoredFile::write(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        report(error, QStringLiteral("cannot create %1: %2").arg(path, file.errorString()));
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        report(error, QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        report(error, QStringLiteral("cannot complete %1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

bool StoredFile::write(const QString &path, const std::function<void(QIODevice &file)> &fill, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        report(error, QStringLiteral("cannot create %1: %2").arg(path, file.errorString()));
        return false;
    }
    // An exception leaves with the new file uncommitted, which removes it.
    fill(file);
    // The file replaced is closed aside, so that the save does not wait for
    // the file system to free its blocks.
    platform::FileCloser &closer = platform::FileCloser::instance();
    platform::HeldFile replaced(path);
    if (!file.commit()) {
        report(error, QStringLiteral("cannot complete %1: %2").arg(path, file.errorString()));
        return false;
    }
    closer.close(std::move(replaced));
    return true;
}

} // namespace golf
