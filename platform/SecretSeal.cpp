#include "platform/SecretSeal.h"

#include "platform/PlatformLog.h"

#include <QByteArray>
#include <QDebug>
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

using Cause = SecretSeal::Cause;

// Examines the key file and reads the key from it when it is usable: a
// plain file of exactly the key's size, of this user, that nobody else may
// read or write. Nothing about the file is changed.
Cause readKey(const QByteArray &path, Key &key)
{
    struct stat info
    {
    };
    if (::lstat(path.constData(), &info) != 0)
        return errno == ENOENT ? Cause::KeyMissing : Cause::KeyUnreadable;
    if (S_ISLNK(info.st_mode))
        return Cause::KeyLink;
    if (!S_ISREG(info.st_mode))
        return Cause::KeyNotAFile;
    if (info.st_uid != ::geteuid())
        return Cause::KeyOtherOwner;
    if (info.st_size != off_t(crypto_secretbox_KEYBYTES))
        return Cause::KeyWrongLength;
    if ((info.st_mode & 077) != 0)
        return Cause::KeyExposed;
    Descriptor file { ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC) };
    struct stat opened
    {
    };
    // The file opened must be the one examined.
    if (file.fd < 0 || ::fstat(file.fd, &opened) != 0 || opened.st_dev != info.st_dev
        || opened.st_ino != info.st_ino)
        return Cause::KeyUnreadable;
    return readAll(file.fd, key.data(), key.size()) ? Cause::Done : Cause::KeyUnreadable;
}

// Makes a new key under a temporary name and links it into place, so that
// no reader ever sees half a key and two programs starting at once end up
// with the same one. KeyMissing when none can be made; the other program's
// key file's cause when it made one first that is not usable.
Cause createKey(const QString &path, Key &key)
{
    const QFileInfo info(path);
    QDir folder = info.absoluteDir();
    if (!folder.exists()) {
        if (!folder.mkpath(QStringLiteral(".")))
            return Cause::KeyMissing;
        ::chmod(QFile::encodeName(folder.absolutePath()).constData(), S_IRWXU);
    }
    QByteArray temporary = QFile::encodeName(path + QStringLiteral(".XXXXXX"));
    Descriptor file { ::mkstemp(temporary.data()) };
    if (file.fd < 0)
        return Cause::KeyMissing;
    randombytes_buf(key.data(), key.size());
    const bool written = ::fchmod(file.fd, S_IRUSR | S_IWUSR) == 0
        && writeAll(file.fd, key.data(), key.size()) && ::fsync(file.fd) == 0;
    const QByteArray target = QFile::encodeName(path);
    const bool linked = written && ::link(temporary.constData(), target.constData()) == 0;
    const int linkError = errno;
    ::unlink(temporary.constData());
    if (linked)
        return Cause::Done;
    if (written && linkError == EEXIST)
        return readKey(target, key);
    return Cause::KeyMissing;
}

// The program's own key file, left readable by others (by a copy, a backup
// or a careless mode), is made readable by its owner only again, as it was
// made. Only a plain file of this user and of a key's length, the very file
// examined, is changed; true when it is now usable.
bool mendExposedKey(const QByteArray &path)
{
    Descriptor file { ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC) };
    struct stat opened
    {
    };
    if (file.fd < 0 || ::fstat(file.fd, &opened) != 0 || !S_ISREG(opened.st_mode)
        || opened.st_uid != ::geteuid() || opened.st_size != off_t(crypto_secretbox_KEYBYTES))
        return false;
    if (::fchmod(file.fd, S_IRUSR | S_IWUSR) != 0)
        return false;
    qCWarning(platformLog).noquote() << "The key file" << QFile::decodeName(path)
                                     << "could be read by other users; it is now readable by its owner only.";
    return true;
}

// The user's key into `key`, made first when there is no key file and
// `create` says so: Done, or why there is none.
Cause userKey(Key &key, bool create)
{
    if (!sodiumReady())
        return Cause::Failed;
    const QMutexLocker locker(&keyLock);
    const QString path = overriddenKeyFile().isEmpty() ? SecretSeal::defaultKeyFile() : overriddenKeyFile();
    const QByteArray encoded = QFile::encodeName(path);
    Cause cause = readKey(encoded, key);
    if (cause == Cause::KeyExposed && mendExposedKey(encoded))
        cause = readKey(encoded, key);
    if (create && cause == Cause::KeyMissing)
        return createKey(path, key);
    return cause;
}

// The detail of a failure: the key file's problem, or what else went wrong.
QString failureDetail(Cause cause)
{
    switch (cause) {
    case Cause::Failed:
        return QStringLiteral("the cryptography library does not start");
    case Cause::NotSealed:
        return QStringLiteral("the text is not sealed");
    case Cause::DoesNotOpen:
        return QStringLiteral("the sealed text does not open under the key");
    default:
        break;
    }
    return SecretSeal::keyProblem(cause);
}

using Text = Result<QString, Cause>;

Text failure(Cause cause)
{
    return { cause, failureDetail(cause) };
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

QString SecretSeal::keyProblem(Cause cause)
{
    const QString file = QDir::toNativeSeparators(keyFile());
    const QString moveAside = QStringLiteral(
        " Move it aside and save again: a new key is made, and the web-account passwords sealed with the "
        "old one must then be typed again.");
    switch (cause) {
    case Cause::Done:
    case Cause::Failed:
    case Cause::NotSealed:
    case Cause::DoesNotOpen:
        return QString();
    case Cause::KeyMissing:
        return QStringLiteral(
            "There is no key file %1 to seal the web-account passwords, and none can be made "
            "there. Check that its folder can be written to.")
            .arg(file);
    case Cause::KeyNotAFile:
        return QStringLiteral("The key file %1 that seals the web-account passwords is not a file.").arg(file)
            + moveAside;
    case Cause::KeyLink:
        return QStringLiteral("The key file %1 that seals the web-account passwords is a link, which is not "
                              "followed.")
                   .arg(file)
            + moveAside;
    case Cause::KeyOtherOwner:
        return QStringLiteral("The key file %1 that seals the web-account passwords belongs to another user.")
                   .arg(file)
            + moveAside;
    case Cause::KeyWrongLength:
        return QStringLiteral("The key file %1 that seals the web-account passwords is damaged: it holds no "
                              "key.")
                   .arg(file)
            + moveAside;
    case Cause::KeyExposed:
        return QStringLiteral("The key file %1 that seals the web-account passwords can be read by other "
                              "users and cannot be made private, so the passwords sealed with it may be "
                              "known.")
                   .arg(file)
            + moveAside + QStringLiteral(" Change those passwords at the web host too.");
    case Cause::KeyUnreadable:
        return QStringLiteral("The key file %1 that seals the web-account passwords cannot be read.")
                   .arg(file)
            + moveAside;
    }
    return QString();
}

bool SecretSeal::isSealed(const QString &text)
{
    return text.startsWith(Prefix);
}

Result<QString, Cause> SecretSeal::seal(const QString &clear)
{
    KeyBuffer key;
    if (const Cause cause = userKey(key.bytes, true); cause != Cause::Done)
        return failure(cause);
    const QByteArray message = clear.toUtf8();
    QByteArray box(qsizetype(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + message.size(), '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(box.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
        reinterpret_cast<const unsigned char *>(message.constData()), std::size_t(message.size()), nonce,
        key.bytes.data());
    return Prefix + QString::fromLatin1(box.toBase64());
}

Result<QString, Cause> SecretSeal::unseal(const QString &sealed)
{
    if (!isSealed(sealed))
        return failure(Cause::NotSealed);
    KeyBuffer key;
    if (const Cause cause = userKey(key.bytes, false); cause != Cause::Done)
        return failure(cause);
    const auto decoded = QByteArray::fromBase64Encoding(
        sealed.mid(Prefix.size()).toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    constexpr qsizetype overhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    if (!decoded || decoded.decoded.size() < overhead)
        return failure(Cause::DoesNotOpen);
    const QByteArray &box = decoded.decoded;
    const auto *nonce = reinterpret_cast<const unsigned char *>(box.constData());
    QByteArray message(box.size() - overhead, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(message.data()),
            nonce + crypto_secretbox_NONCEBYTES, std::size_t(box.size() - crypto_secretbox_NONCEBYTES), nonce,
            key.bytes.data())
        != 0)
        return failure(Cause::DoesNotOpen);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString clear = utf8(message);
    sodium_memzero(message.data(), std::size_t(message.size()));
    if (utf8.hasError())
        return failure(Cause::DoesNotOpen);
    return clear;
}

} // namespace platform
