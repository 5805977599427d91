#include "golf/window/HelpFavourites.h"

#include "golf/window/WindowLog.h"
#include "platform/FileReplacement.h"
#include "platform/PlainFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <optional>

namespace golf {

namespace {

constexpr qint64 MaxSettingsBytes = 1 << 20;

QString &settingsFile()
{
    static QString path;
    return path;
}

// Where QSettings keeps the user's own Fairvale settings.
QString settingsPath()
{
    if (!settingsFile().isEmpty())
        return settingsFile();
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Fairvale/Fairvale.ini"));
}

// The settings file's bytes, empty where there is none; none where
// something other than a plain file stands there or at the end of its
// links. Opening never blocks: a pipe there is refused, not waited for.
std::optional<QByteArray> settingsBytes(const QString &path)
{
    const QString file = platform::linkedFile(path);
    if (file.isEmpty()) {
        qCWarning(windowLog).noquote() << path << "leads through too many links: the favourites are not kept";
        return std::nullopt;
    }
    // A device is never opened: the system looks first.
    if (const platform::FileKind kind = platform::fileKindAt(file);
        kind != platform::FileKind::PlainFile && kind != platform::FileKind::Nothing) {
        qCWarning(windowLog).noquote() << path << "is" << platform::fileKindName(kind)
                                       << "and no settings file: the favourites are not kept";
        return std::nullopt;
    }
    platform::PlainFileResult<QByteArray> bytes = platform::PlainFile::read(file, MaxSettingsBytes);
    if (bytes)
        return std::move(bytes).value();
    if (bytes.cause() == platform::PlainFileCause::Missing)
        return QByteArray();
    qCWarning(windowLog).noquote() << bytes.detail();
    return std::nullopt;
}

// QSettings parses and writes only a private copy of the user's settings,
// so that it never opens what stands at their name.
class PrivateCopy
{
public:
    explicit PrivateCopy(const QByteArray &bytes)
    {
        QFile file(path());
        ready = dir.isValid() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
            && file.flush();
    }

    bool isReady() const { return ready; }
    QString path() const { return dir.filePath(QStringLiteral("Fairvale.ini")); }

    // The copy as QSettings left it.
    std::optional<QByteArray> bytes() const
    {
        QFile file(path());
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    }

private:
    QTemporaryDir dir;
    bool ready = false;
};

const QString group = QStringLiteral("HelpFavourites");
const QString titleKey = QStringLiteral("title");
const QString pageKey = QStringLiteral("page");

} // namespace

QList<HelpFavourites::Page> HelpFavourites::load()
{
    const std::optional<QByteArray> bytes = settingsBytes(settingsPath());
    if (!bytes || bytes->isEmpty())
        return {};
    const PrivateCopy copy(*bytes);
    if (!copy.isReady())
        return {};
    QSettings settings(copy.path(), QSettings::IniFormat);
    QList<Page> pages;
    const int count = settings.beginReadArray(group);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        const QUrl url(settings.value(pageKey).toString());
        if (url.isValid() && !url.isEmpty())
            pages.append({ settings.value(titleKey).toString(), url });
    }
    settings.endArray();
    return pages;
}

void HelpFavourites::save(const QList<Page> &pages)
{
    const QString path = settingsPath();
    // Only a plain file is replaced, or a new one made; the user's other
    // settings in it stay.
    const std::optional<QByteArray> bytes = settingsBytes(path);
    if (!bytes)
        return;
    const PrivateCopy copy(*bytes);
    if (!copy.isReady())
        return;
    {
        QSettings settings(copy.path(), QSettings::IniFormat);
        settings.remove(group);
        settings.beginWriteArray(group, int(pages.size()));
        for (int i = 0; i < pages.size(); ++i) {
            settings.setArrayIndex(i);
            settings.setValue(titleKey, pages.at(i).title);
            settings.setValue(pageKey, pages.at(i).url.toString());
        }
        settings.endArray();
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return;
    }
    const std::optional<QByteArray> written = copy.bytes();
    if (!written)
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    const platform::ReplacementOutcome outcome
        = platform::replaceFile(path, [&](QFileDevice &file) { file.write(*written); });
    if (!outcome)
        qCWarning(windowLog).noquote() << "The help favourites are not kept:" << outcome.detail();
}

void HelpFavourites::setSettingsFile(const QString &path)
{
    settingsFile() = path;
}

} // namespace golf
