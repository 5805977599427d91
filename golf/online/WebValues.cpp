/*
 * Turns floats, flags, integers and times into the text or number stored in the web tables; the
 * functions share no state.
 */
#include "golf/online/WebValues.h"

#include "platform/JavaText.h"

#include <QDateTime>

namespace golf {

QString WebValues::realText(float value)
{
    return platform::floatToString(value);
}

double WebValues::realNumber(float value)
{
    bool ok = false;
    // Goes through the text so that the double is the nearest to the printed decimal.
    const double decimal = realText(value).toDouble(&ok);
    return ok ? decimal : double(value);
}

QString WebValues::yesNo(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString WebValues::intText(int value)
{
    return QString::number(value);
}

QString WebValues::timestamp(qint64 msecsSinceEpoch)
{
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(msecsSinceEpoch);
    // Padding comes before trimming: 5 ms gives "005", not "5", which would read as half a second;
    // 250 gives "25" and 0 gives "0".
    QString fraction = QStringLiteral("%1").arg(local.time().msec(), 3, 10, QLatin1Char('0'));
    while (fraction.size() > 1 && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    return local.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.")) + fraction;
}

QString WebValues::included(bool value)
{
    return value ? QStringLiteral("Y") : QStringLiteral("N");
}

} // namespace golf
