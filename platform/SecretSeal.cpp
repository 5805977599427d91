#include "platform/SecretSeal.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <QStringDecoder>

#include <sodium.h>

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

// Wipes the key when it goes out of scope.
struct KeyBuffer
{
    Key bytes {};
    ~KeyBuffer() { sodium_memzero(bytes.data(), bytes.size()); }
};

QMutex keyLock;
QString &overriddenKeyFile()
{
    static QString path;
    return path;
}

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Closes a descriptor on every path out.
struct Descriptor
{
    int fd = -1;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

bool readAll(int fd, unsigned char *into, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, into + done, size - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += std::size_t(got);
    }
    return true;
}

bool writeAll(int fd, const unsigned char *from, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t put = ::write(fd, from + done, size - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += std::size_t(put);
    }
    return true;
}

// Reads the key: a regular file of exactly the key's size owned by this
// user. Access by others is taken away rather than the key refused, so
// passwords sealed under it stay readable.
bool readKey(const QByteArray &path, Key &key)
{
    Descriptor file { ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC) };
    if (file.fd < 0)
        return false;
    struct stat info
    {
    };
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()
        || info.st_size != off_t(key.size()))
        return false;
    if ((info.st_mode & 077) != 0 && ::fchmod(file.fd, S_IRUSR | S_IWUSR) != 0)
        return false;
    return readAll(file.fd, key.data(), key.size());
}

// Makes a new key under a temporary name and links it into place, so that
// no reader ever sees half a key and two programs starting at once end up
// with the same one.
bool createKey(const QString &path, Key &key)
{
    const QFileInfo info(path);
    QDir folder = info.absoluteDir();
    if (!folder.exists()) {
        if (!folder.mkpath(QStringLiteral(".")))
            return false;
        ::chmod(QFile::encodeName(folder.absolutePath()).constData(), S_IRWXU);
    }
    QByteArray temporary = QFile::encodeName(path + QStringLiteral(".XXXXXX"));
    Descriptor file { ::mkstemp(temporary.data()) };
    if (file.fd < 0)
        return false;
    randombytes_buf(key.data(), key.size());
    const bool written = ::fchmod(file.fd, S_IRUSR | S_IWUSR) == 0
        && writeAll(file.fd, key.data(), key.size()) && ::fsync(file.fd) == 0;
    const QByteArray target = QFile::encodeName(path);
    const bool linked = written && ::link(temporary.constData(), target.constData()) == 0;
    const int linkError = errno;
    ::unlink(temporary.constData());
    if (linked)
        return true;
    return written && linkError == EEXIST && readKey(target, key);
}

bool userKey(Key &key, bool create)
{
    if (!sodiumReady())
        return false;
    const QMutexLocker locker(&keyLock);
    const QString path = overriddenKeyFile().isEmpty() ? SecretSeal::defaultKeyFile() : overriddenKeyFile();
    if (readKey(QFile::encodeName(path), key))
        return true;
    return create && !QFileInfo::exists(path) && createKey(path, key);
}

} // namespace

QString SecretSeal::defaultKeyFile()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Fairvale/seal.key"));
}

void SecretSeal::setKeyFile(const QString &path)
{
    const QMutexLocker locker(&keyLock);
    overriddenKeyFile() = path;
}

QString SecretSeal::keyFile()
{
    const QMutexLocker locker(&keyLock);
    return overriddenKeyFile().isEmpty() ? defaultKeyFile() : overriddenKeyFile();
}

bool SecretSeal::isSealed(const QString &text)
{
    return text.startsWith(Prefix);
}

std::optional<QString> SecretSeal::seal(const QString &clear)
{
    KeyBuffer key;
    if (!userKey(key.bytes, true))
        return std::nullopt;
    const QByteArray message = clear.toUtf8();
    QByteArray box(qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + message.size(), '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(box.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
        reinterpret_cast<const unsigned char *>(message.constData()), std::size_t(message.size()), nonce,
        key.bytes.data());
    return Prefix + QString::fromLatin1(box.toBase64());
}

std::optional<QString> SecretSeal::unseal(const QString &sealed)
{
    if (!isSealed(sealed))
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(
        sealed.mid(Prefix.size()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    constexpr qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    if (!decoded || decoded.decoded.size() < overhead)
        return std::nullopt;
    KeyBuffer key;
    if (!userKey(key.bytes, false))
        return std::nullopt;
    const QByteArray &box = decoded.decoded;
    const auto *nonce = reinterpret_cast<const unsigned char *>(box.constData());
    QByteArray message(box.size() - overhead, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(message.data()),
            nonce + crypto_secretbox_NONCEBYTES, std::size_t(box.size() - crypto_secretbox_NONCEBYTES), nonce,
            key.bytes.data())
        != 0)
        return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString clear = utf8(message);
    sodium_memzero(message.data(), std::size_t(message.size()));
    if (utf8.hasError())
        return std::nullopt;
    return clear;
}

} // namespace platform
