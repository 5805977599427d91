#pragma once

#include <QList>
#include <QString>
#include <QUrl>

namespace golf {

// The help pages a user keeps as favourites: each page's title and
// address, in the order they were added. They are the user's own, kept in
// the program's settings for that user, never in a society's data file.
class HelpFavourites
{
public:
    struct Page
    {
        QString title;
        QUrl url;
    };

    // The saved favourites.
    static QList<Page> load();
    static void save(const QList<Page> &pages);

    // The settings file they are kept in: the user's own Fairvale settings,
    // or `path` once set (empty goes back to the user's own).
    static void setSettingsFile(const QString &path);
};

} // namespace golf
