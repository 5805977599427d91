/*
 * Turns a package entry's location into a "/"-separated path below the installation folder and
 * checks such a path against the disk. The first step works on text alone and opens nothing; the
 * second walks the real folders one component at a time and looks for links. Both hand back either
 * the path or a cause with a printable reason. The text step comes first, because the disk step
 * refuses ".." instead of resolving it.
 */
#include "patcher/InstallPath.h"

#include "patcher/Config.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace patcher {

namespace {

InstallPathResult outside(const QString &reason)
{
    return { InstallPathCause::Outside, reason };
}

// The location with its control characters written out, for a message
// that is printed whole.
QString printable(const QString &location)
{
    QString text;
    for (const QChar c : location) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            text += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            text += c;
    }
    return text;
}

// A name the launcher keeps for itself: its journal and lock, and the
// temporaries its installing and its own writes use.
bool launcherOwn(const QStringList &kept)
{
    // The fixed files are compared by whole path, the temporaries by their last component in
    // whatever folder they lie, so "Extra/.fv1" is refused too. `kept` must not be empty, which
    // the caller has tested.
    static const QStringList ownFiles { QStringLiteral("Config/install.journal"),
        QStringLiteral("Config/launcher.lock"), QStringLiteral("Config/launcher.lock.rmlock") };
    const QString &name = kept.last();
    return ownFiles.contains(kept.join(QLatin1Char('/'))) || name.startsWith(QLatin1String(".fv"))
        || name.endsWith(QLatin1String(".fvnew"));
}

} // namespace

InstallPathResult InstallPath::relative(const QString &location)
{
    const QString prefix = Config::InstallationLocation;
    if (!location.startsWith(prefix, Qt::CaseSensitive))
        return outside(QStringLiteral("%1 does not begin with %2").arg(printable(location), prefix));
    QStringList kept;
    const QString rest = location.mid(prefix.size());
    // Doubled or trailing separators give empty components, which are skipped. After the prefix,
    // "a\b/../c.txt" keeps a and b, drops b again and ends as "a/c.txt".
    for (const QString &component : rest.split(QRegularExpression(QStringLiteral("[\\\\/]")))) {
        if (component.isEmpty() || component == QLatin1String("."))
            continue;
        if (component.contains(QLatin1Char(':')) || component.contains(QChar(u'\0')))
            return outside(QStringLiteral("%1 holds a component with \":\" or NUL").arg(printable(location)));
        if (component == QLatin1String("..")) {
            if (kept.isEmpty())
                return outside(QStringLiteral("%1 leaves the installation folder").arg(printable(location)));
            kept.removeLast();
            continue;
        }
        kept.append(component);
    }
    if (kept.isEmpty())
        return outside(QStringLiteral("%1 names the installation folder itself").arg(printable(location)));
    if (launcherOwn(kept))
        return outside(QStringLiteral("%1 names a file of the launcher's own").arg(printable(location)));
    return kept.join(QLatin1Char('/'));
}

InstallPathResult InstallPath::onDisk(const QString &root, const QString &relative)
{
    QString path = root;
    for (const QString &component : relative.split(QLatin1Char('/'))) {
        if (component.isEmpty() || component == QLatin1String(".") || component == QLatin1String(".."))
            return outside(QStringLiteral("%1 is not a plain path below the folder").arg(relative));
        path += QLatin1Char('/') + component;
        const QFileInfo info(path);
        // Tested before exists(), which follows links and would report a dangling link as missing.
        if (info.isSymLink())
            return { InstallPathCause::Linked, QStringLiteral("%1 is a link").arg(path) };
        if (!info.exists())
            break;
    }
    return root + QLatin1Char('/') + relative;
}

} // namespace patcher
