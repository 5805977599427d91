#include "golf/window/HelpFavourites.h"

#include <QSettings>

#include <memory>

namespace golf {

namespace {

QString &settingsFile()
{
    static QString path;
    return path;
}

std::unique_ptr<QSettings> openSettings()
{
    if (!settingsFile().isEmpty())
        return std::make_unique<QSettings>(settingsFile(), QSettings::IniFormat);
    return std::make_unique<QSettings>(
        QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Fairvale"), QStringLiteral("Fairvale"));
}

const QString group = QStringLiteral("HelpFavourites");
const QString titleKey = QStringLiteral("title");
const QString pageKey = QStringLiteral("page");

} // namespace

QList<HelpFavourites::Page> HelpFavourites::load()
{
    const std::unique_ptr<QSettings> settings = openSettings();
    QList<Page> pages;
    const int count = settings->beginReadArray(group);
    for (int i = 0; i < count; ++i) {
        settings->setArrayIndex(i);
        const QUrl url(settings->value(pageKey).toString());
        if (url.isValid() && !url.isEmpty())
            pages.append({ settings->value(titleKey).toString(), url });
    }
    settings->endArray();
    return pages;
}

void HelpFavourites::save(const QList<Page> &pages)
{
    const std::unique_ptr<QSettings> settings = openSettings();
    settings->remove(group);
    settings->beginWriteArray(group, int(pages.size()));
    for (int i = 0; i < pages.size(); ++i) {
        settings->setArrayIndex(i);
        settings->setValue(titleKey, pages.at(i).title);
        settings->setValue(pageKey, pages.at(i).url.toString());
    }
    settings->endArray();
    settings->sync();
}

void HelpFavourites::setSettingsFile(const QString &path)
{
    settingsFile() = path;
}

} // namespace golf
