#include "golf/shell/StoredFile.h"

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
    const QFileInfo info(path);
    if (!info.isFile()) {
        report(error, QStringLiteral("%1 is not a file").arg(path));
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report(error, QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    // The size again after reading catches a file that grew meanwhile.
    QByteArray bytes = file.size() > maxBytes ? QByteArray() : file.readAll();
    if (file.error() != QFileDevice::NoError) {
        report(error, QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    if (file.size() > maxBytes || bytes.size() > maxBytes) {
        report(error, QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(maxBytes));
        return std::nullopt;
    }
    return bytes;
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

} // namespace golf
