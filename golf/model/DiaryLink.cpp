/*
 * Builds the relative links of diary events and reads parameter values back out of them. The
 * builders percent-encode the competition name and queryValue decodes it, so a name comes back as
 * it went in.
 */
#include "golf/model/DiaryLink.h"

#include <QByteArray>
#include <QStringList>
#include <QUrl>

namespace golf {

namespace {

QString encoded(const QString &value)
{
    // The encoded text is plain ASCII, so fromLatin1 loses nothing: "A&B" becomes "A%26B".
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

QString DiaryLink::competitionRound(const QString &competitionName, int round)
{
    return QStringLiteral("competitionround.php?COMPNAME=") + encoded(competitionName)
        + QStringLiteral("&ROUND=") + QString::number(round);
}

QString DiaryLink::matchPlayCompetition(const QString &competitionName)
{
    return QStringLiteral("matchplaycompetition.php?COMPNAME=") + encoded(competitionName);
}

QString DiaryLink::queryValue(const QString &link, const QString &key)
{
    const qsizetype query = link.indexOf(u'?');
    if (query < 0)
        return QString();
    const QStringList items = link.mid(query + 1).split(u'&');
    for (const QString &item : items) {
        // Splits at the first "=", so further ones stay in the value.
        const qsizetype equals = item.indexOf(u'=');
        const QString name = equals < 0 ? item : item.left(equals);
        if (name != key)
            continue;
        // A parameter without "=" gives an empty text that is not null, which tells it from a
        // missing one.
        return equals < 0 ? QStringLiteral("") : QUrl::fromPercentEncoding(item.mid(equals + 1).toUtf8());
    }
    return QString();
}

} // namespace golf
