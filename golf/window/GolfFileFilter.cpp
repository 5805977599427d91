/*
 * Decides which files a chooser lists and builds two texts for it, one for reading and one in the
 * toolkit's pattern form. The constructors all end in the one that takes a list and a text, which
 * goes through addExtension and setDescription. The reading text is built when first asked for and
 * kept until a setter clears it.
 */
#include "golf/window/GolfFileFilter.h"

namespace golf {

GolfFileFilter::GolfFileFilter(const QString &extension)
    : GolfFileFilter(QStringList { extension }, QString())
{
}

GolfFileFilter::GolfFileFilter(const QString &extension, const QString &text)
    : GolfFileFilter(QStringList { extension }, text)
{
}

GolfFileFilter::GolfFileFilter(const QStringList &extensions)
    : GolfFileFilter(extensions, QString())
{
}

GolfFileFilter::GolfFileFilter(const QStringList &extensions, const QString &text)
{
    for (const QString &extension : extensions)
        addExtension(extension);
    if (!text.isNull())
        setDescription(text);
}

QString GolfFileFilter::getDescription() const
{
    if (fullDescription.isNull()) {
        if (description.isNull() || useExtensionsInDescription) {
            // The set keeps extensions sorted, whatever the order of adding: "glf" then "csv"
            // under "Data" gives "Data (.csv, .glf)".
            QString text = description.isNull() ? QStringLiteral("(") : description + QStringLiteral(" (");
            QStringList shown;
            for (const QString &extension : filters)
                shown.append(QLatin1Char('.') + extension);
            fullDescription = text + shown.join(QStringLiteral(", ")) + QLatin1Char(')');
        } else {
            fullDescription = description;
        }
    }
    return fullDescription;
}

bool GolfFileFilter::accept(const QFileInfo &file) const
{
    if (file.filePath().isEmpty())
        return false;
    if (file.isDir())
        return true;
    const QString extension = getExtension(file);
    // A null text equals an empty one in the set, so the null check keeps files without an
    // extension out even if an empty extension was added.
    return !extension.isNull() && filters.count(extension) > 0;
}

void GolfFileFilter::setExtensionListInDescription(bool useExtensions)
{
    useExtensionsInDescription = useExtensions;
    fullDescription = QString();
}

void GolfFileFilter::setDescription(const QString &text)
{
    description = text;
    fullDescription = QString();
}

QString GolfFileFilter::getExtension(const QFileInfo &file)
{
    const QString name = file.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot > 0 && dot < name.size() - 1)
        return name.mid(dot + 1).toLower();
    return QString();
}

void GolfFileFilter::addExtension(const QString &extension)
{
    // Lowered to match getExtension; "GLF" kept as it is would match no file.
    filters.insert(extension.toLower());
    fullDescription = QString();
}

QString GolfFileFilter::nameFilter() const
{
    QStringList patterns;
    for (const QString &extension : filters)
        patterns.append(QStringLiteral("*.") + extension);
    const QString text = description.isNull() ? QString() : description + QLatin1Char(' ');
    return text + QLatin1Char('(') + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

} // namespace golf
