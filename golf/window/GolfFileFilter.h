#pragma once

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <set>

namespace golf {

// Which files a file chooser lists: folders, and files whose extension (in
// small letters) is one of the filter's. Its description names the kind of
// file and, unless told otherwise, lists the extensions: "Fairvale File
// (.glf)".
class GolfFileFilter
{
public:
    GolfFileFilter() = default;
    explicit GolfFileFilter(const QString &extension);
    GolfFileFilter(const QString &extension, const QString &description);
    explicit GolfFileFilter(const QStringList &extensions);
    GolfFileFilter(const QStringList &extensions, const QString &description);

    QString getDescription() const;
    bool accept(const QFileInfo &file) const;
    void setExtensionListInDescription(bool useExtensions);
    void setDescription(const QString &text);
    bool isExtensionListInDescription() const { return useExtensionsInDescription; }
    // The text after the last '.' of the file's own name, in small letters;
    // a null text when that '.' is the first or the last character or there
    // is none.
    static QString getExtension(const QFileInfo &file);
    void addExtension(const QString &extension);

    // The filter as the toolkit's chooser takes it: "Fairvale File (*.glf)".
    QString nameFilter() const;

private:
    std::set<QString> filters;
    QString description;
    mutable QString fullDescription;
    bool useExtensionsInDescription = true;
};

} // namespace golf
