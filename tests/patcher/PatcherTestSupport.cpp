#include "PatcherTestSupport.h"

#include "platform/InstallFolder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <sodium.h>

#include <sys/stat.h>

namespace patchertest {

namespace {

void copyTree(const QString &from, const QString &to)
{
    ASSERT_TRUE(QDir().mkpath(to));
    QDirIterator it(
        from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(source);
        if (it.fileInfo().isDir())
            ASSERT_TRUE(QDir().mkpath(target)) << target.toStdString();
        else
            ASSERT_TRUE(QFile::copy(source, target)) << target.toStdString();
    }
}

} // namespace

SigningKey::SigningKey()
{
    EXPECT_GE(sodium_init(), 0);
    crypto_sign_keypair(publicKey, secretKey);
}

QString SigningKey::publicKeyHex() const
{
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(publicKey), sizeof publicKey).toHex());
}

QByteArray SigningKey::sign(const QByteArray &bytes) const
{
    QByteArray signature(crypto_sign_BYTES, Qt::Uninitialized);
    crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr,
        reinterpret_cast<const unsigned char *>(bytes.constData()), quint64(bytes.size()), secretKey);
    return signature;
}

Installation::Installation(const SigningKey &key, Folders folders)
    : key(key)
{
    EXPECT_TRUE(dir.isValid());
    for (const char *name : { "Default", "Config", "Logs", "Updates" }) {
        const QString folder = QString::fromLatin1(name);
        if (folders == Folders::Staged)
            copyTree(QStringLiteral(FV_STAGE_DIR "/") + folder, path(folder));
        else
            EXPECT_TRUE(QDir(dir.path()).mkpath(folder));
    }
    platform::InstallFolder::setRoot(dir.path());
    writeSettings({});
}

Installation::~Installation()
{
    platform::InstallFolder::setRoot(QString());
}

QString Installation::path(const QString &relative) const
{
    return dir.filePath(relative);
}

void Installation::writeSettings(const QByteArray &more) const
{
    writeFile(path(QStringLiteral("Config/installation.ini")),
        "[Updates]\npublicKey=" + key.publicKeyHex().toLatin1() + "\n" + more);
}

void Installation::putSigned(const QString &name, const QByteArray &bytes) const
{
    writeFile(path(QStringLiteral("Updates/") + name), bytes);
    writeFile(path(QStringLiteral("Updates/") + name + QStringLiteral(".sig")), key.sign(bytes));
}

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(FV_PATCHER_FIXTURE_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing reference file " << file.fileName().toStdString();
        return {};
    }
    return file.readAll();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return file.readAll();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList listing(const QString &root)
{
    QStringList lines;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        struct stat status;
        EXPECT_EQ(::lstat(QFile::encodeName(entry).constData(), &status), 0);
        QString kind = QStringLiteral("other");
        QByteArray hash;
        if (S_ISDIR(status.st_mode)) {
            kind = QStringLiteral("folder");
        } else if (S_ISLNK(status.st_mode)) {
            kind = QStringLiteral("link");
        } else if (S_ISREG(status.st_mode)) {
            kind = QStringLiteral("file");
            hash = QCryptographicHash::hash(readFile(entry), QCryptographicHash::Sha256).toHex();
        }
        lines.append(QStringLiteral("%1 %2 %3 %4")
                         .arg(QDir(root).relativeFilePath(entry), kind)
                         .arg(status.st_mode & 07777, 4, 8, QLatin1Char('0'))
                         .arg(QString::fromLatin1(hash)));
    }
    lines.sort();
    return lines;
}

} // namespace patchertest
