#include "platform/InstallationSettings.h"

#include "platform/InstallFolder.h"
#include "platform/PlainFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>

#include <unistd.h>

namespace platform {

namespace {

constexpr int MaxTimeoutSeconds = 300;
constexpr int MaxTotalTimeoutSeconds = 3600;

QString textOr(const QSettings &ini, const char *key, const QString &fallback)
{
    const QVariant value = ini.value(QString::fromLatin1(key));
    if (!value.isValid())
        return fallback;
    // An unquoted comma makes QSettings split the value into a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

// A time-out outside 1 .. 300 seconds would make an offline save hang or
// never connect; such a value keeps the default.
int secondsOr(const QSettings &ini, const char *key, int fallback)
{
    bool ok = false;
    const int seconds = ini.value(QString::fromLatin1(key)).toInt(&ok);
    return ok && seconds >= 1 && seconds <= MaxTimeoutSeconds ? seconds : fallback;
}

// A host that does not read as "host" or "host:port" (one with a path,
// a user or a second address in it) keeps the default.
QString hostOr(const QSettings &ini, const char *key, const QString &fallback)
{
    const QString text = textOr(ini, key, fallback).trimmed();
    const HostAndPort parsed = HostAndPort::parse(text, 80);
    if (parsed.host.isEmpty())
        return fallback;
    for (const QChar c : parsed.host) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('.') && c != QLatin1Char('-')
            && c != QLatin1Char(':'))
            return fallback;
    }
    return text;
}

int numberOr(const QSettings &ini, const char *key, int lowest, int highest, int fallback)
{
    bool ok = false;
    const int number = ini.value(QString::fromLatin1(key)).toInt(&ok);
    return ok && number >= lowest && number <= highest ? number : fallback;
}

// A file named by the settings: empty for none, relative to the settings
// file's folder.
QString pathOr(const QSettings &ini, const char *key, const QDir &base)
{
    const QString text = textOr(ini, key, QString()).trimmed();
    if (text.isEmpty())
        return QString();
    return QDir::cleanPath(base.absoluteFilePath(text));
}

QByteArray keyOf(const QSettings &ini, const char *key)
{
    const QString text = textOr(ini, key, QString()).trimmed();
    if (text.size() != 64)
        return {};
    for (const QChar c : text) {
        if (!c.isDigit() && !(c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f')))
            return {};
    }
    return QByteArray::fromHex(text.toLatin1());
}

} // namespace

HostAndPort HostAndPort::parse(const QString &text, int defaultPort)
{
    const QString trimmed = text.trimmed();
    QString host = trimmed;
    QString port;
    if (trimmed.startsWith(QLatin1Char('['))) {
        const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
        if (close < 0)
            return {};
        host = trimmed.mid(1, close - 1);
        const QString rest = trimmed.mid(close + 1);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(QLatin1Char(':')))
                return {};
            port = rest.mid(1);
        }
    } else if (trimmed.count(QLatin1Char(':')) == 1) {
        const qsizetype colon = trimmed.indexOf(QLatin1Char(':'));
        host = trimmed.left(colon);
        port = trimmed.mid(colon + 1);
    }
    if (port.isNull())
        return { host, defaultPort };
    bool ok = false;
    const int number = port.toInt(&ok);
    if (!ok || number < 1 || number > 65535)
        return {};
    return { host, number };
}

QString InstallationSettings::defaultFile()
{
    return InstallFolder::configFile(QStringLiteral("installation.ini"));
}

namespace {

// The installation's own file, not through a linked Config folder.
QString linkedFolderRefusal(const QString &iniFile)
{
    if (iniFile == InstallationSettings::defaultFile()) {
        if (const QString refused = PlainFile::refusal(InstallFolder::configFolder());
            refused.contains(QLatin1String(" is a link")))
            return refused;
    }
    return {};
}

} // namespace

QString InstallationSettings::unreadReason(const QString &iniFile)
{
    if (const QString refused = linkedFolderRefusal(iniFile); !refused.isEmpty())
        return refused;
    const PlainFileResult<OpenPlainFile> opened = PlainFile::open(iniFile, MaxFileBytes);
    if (opened)
        ::close(opened->fd);
    return opened.cause() == PlainFileCause::Missing ? QString() : opened.detail();
}

InstallationSettings InstallationSettings::load()
{
    return load(defaultFile());
}

InstallationSettings InstallationSettings::load(const QString &iniFile)
{
    InstallationSettings settings;
    // Only a plain file at the name itself, taken as missing otherwise: a
    // link would bring the signing key from elsewhere, a pipe would block.
    if (!linkedFolderRefusal(iniFile).isEmpty())
        return settings;
    // The file is opened once, and only here: QSettings parses a private
    // copy of its bytes, so that nothing swapped in after the look is opened.
    const PlainFileResult<QByteArray> bytes = PlainFile::read(iniFile, MaxFileBytes);
    if (!bytes)
        return settings;
    QTemporaryFile copy;
    if (!copy.open() || copy.write(*bytes) != bytes->size() || !copy.flush())
        return settings;
    const QSettings ini(copy.fileName(), QSettings::IniFormat);
    settings.databaseHost = textOr(ini, "CourseDatabase/host", settings.databaseHost);
    settings.databaseName = textOr(ini, "CourseDatabase/database", settings.databaseName);
    settings.databaseUser = textOr(ini, "CourseDatabase/user", settings.databaseUser);
    settings.databasePassword = textOr(ini, "CourseDatabase/password", settings.databasePassword);
    const QDir base = QFileInfo(iniFile).absoluteDir();
    settings.databaseTlsCa = pathOr(ini, "CourseDatabase/tlsCa", base);
    settings.webTlsCa = pathOr(ini, "WebAccount/tlsCa", base);
    settings.connectTimeout = secondsOr(ini, "Timeouts/connect", settings.connectTimeout);
    settings.readTimeout = secondsOr(ini, "Timeouts/read", settings.readTimeout);
    settings.writeTimeout = secondsOr(ini, "Timeouts/write", settings.writeTimeout);
    settings.totalTimeout = numberOr(ini, "Timeouts/total", 1, MaxTotalTimeoutSeconds, settings.totalTimeout);
    settings.webAddress = textOr(ini, "Printing/webAddress", settings.webAddress);
    settings.updateHost = hostOr(ini, "Updates/host", settings.updateHost);
    settings.maxPackageSize
        = numberOr(ini, "Updates/maxPackageMegabytes", 1, MaxPackageMegabytesLimit, settings.maxPackageSize);
    settings.updateKey = keyOf(ini, "Updates/publicKey");
    return settings;
}

} // namespace platform
